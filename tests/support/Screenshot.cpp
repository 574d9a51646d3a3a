#include "support/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace qz::test {

bool SaveScreenshot(QWidget* widget, const QString& path)
{
    if (!widget)
        return false;
    if (!widget->isVisible()) {
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    }
    QCoreApplication::processEvents();
    const QPixmap picture = widget->grab();
    if (picture.isNull())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return picture.save(path, "PNG");
}

QString ScreenshotPath(const QString& name)
{
    QString folder = qEnvironmentVariable("QZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("screenshots"));
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

} // namespace qz::test
