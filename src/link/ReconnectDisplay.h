#pragma once
// The small window that counts reconnection attempts. Never modal: showing it must not run an
// event loop, because the send routine is in the middle of an exchange.

#include <string>

namespace qz {

class ReconnectDisplay {
public:
    virtual ~ReconnectDisplay() = default;
    // Shows the window without modality, brings it to the front and repaints it.
    virtual void ShowRetryWindow() = 0;
    virtual void SetRetryText(const std::string& text) = 0;
    // Raises the window over the others; a hidden window stays hidden.
    virtual void BringToFront() = 0;
    virtual void HideRetryWindow() = 0;
};

}  // namespace qz
