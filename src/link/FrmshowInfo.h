#pragma once
// The "Reconnect" window: tells the user how many reconnection attempts have failed and that
// Alt aborts them. Shown without modality; repaints at once since no event loop runs meanwhile.

#include "link/ReconnectDisplay.h"

#include <QWidget>

class QLabel;

namespace qz {

class FrmshowInfo : public QWidget, public ReconnectDisplay {
    Q_OBJECT
public:
    explicit FrmshowInfo(QWidget* parent = nullptr);

    void ShowRetryWindow() override;
    void SetRetryText(const std::string& text) override;
    void BringToFront() override;
    void HideRetryWindow() override;

    QString RetryText() const;

private:
    QLabel* Label1;
    QLabel* LabelRetry;
};

}  // namespace qz
