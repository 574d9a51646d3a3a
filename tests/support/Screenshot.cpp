/*
 * Shows a widget without a window if need be, paints it into a transparent image and saves that as
 * a PNG.
 */
#include "support/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

namespace qz::test {

bool SaveScreenshot(QWidget* widget, const QString& path, double scale)
{
    if (!widget || scale <= 0.0)
        return false;
    if (!widget->isVisible()) {
        // Must be set before show(), which would otherwise open a window. The widget stays shown
        // afterwards.
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    }
    QCoreApplication::processEvents();
    QImage picture((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return false;
    // Lets painting go on in widget pixels: 100 x 50 at scale 2 fills a 200 x 100 image.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    widget->render(&picture);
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
