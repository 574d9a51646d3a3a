/*
 * Shows reconnect progress in a small window that stays on top, driven through the
 * ReconnectDisplay interface. ShowRetryWindow and SetRetryText paint before they return, so the
 * text is visible even while the caller blocks.
 */
#include "link/FrmshowInfo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qz {

FrmshowInfo::FrmshowInfo(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      Label1(new QLabel(QStringLiteral("Press \"ALT\" to abort"), this)),
      LabelRetry(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Reconnect"));
    // Plain text keeps Qt from interpreting anything in the labels as rich text.
    Label1->setTextFormat(Qt::PlainText);
    LabelRetry->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(LabelRetry);
}

void FrmshowInfo::ShowRetryWindow()
{
    setWindowModality(Qt::NonModal);
    show();
    raise();
    repaint();
}

void FrmshowInfo::SetRetryText(const std::string& text)
{
    LabelRetry->setText(QString::fromStdString(text));
    // setText only schedules a paint for the event loop; repaint draws it now.
    LabelRetry->repaint();
}

void FrmshowInfo::BringToFront()
{
    raise();
}

void FrmshowInfo::HideRetryWindow()
{
    hide();
}

QString FrmshowInfo::RetryText() const
{
    return LabelRetry->text();
}

}  // namespace qz
