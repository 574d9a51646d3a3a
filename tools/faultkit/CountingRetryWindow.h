#pragma once
// A reconnect window that counts every failed reconnection attempt (the window is brought to the
// front after each), keeps the retry texts, can act after the n-th failed attempt (have the mixer
// take connections again) and passes everything on to a real window when given one.

#include "link/ReconnectDisplay.h"

#include <functional>
#include <string>
#include <vector>

namespace qz::faults {

class CountingRetryWindow : public ReconnectDisplay {
public:
    explicit CountingRetryWindow(ReconnectDisplay* shown = nullptr) : shown_(shown) {}

    void ShowRetryWindow() override
    {
        if (shown_)
            shown_->ShowRetryWindow();
    }
    void SetRetryText(const std::string& text) override
    {
        texts.push_back(text);
        if (shown_)
            shown_->SetRetryText(text);
    }
    void BringToFront() override
    {
        ++failedOpens;
        if (shown_)
            shown_->BringToFront();
        if (afterFailedOpen)
            afterFailedOpen(failedOpens);
    }
    void HideRetryWindow() override
    {
        if (shown_)
            shown_->HideRetryWindow();
    }
    void Reset()
    {
        texts.clear();
        failedOpens = 0;
        afterFailedOpen = nullptr;
    }

    std::vector<std::string> texts;
    int failedOpens = 0;
    std::function<void(int failedOpens)> afterFailedOpen;

private:
    ReconnectDisplay* shown_;
};

}  // namespace qz::faults
