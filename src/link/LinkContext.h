#pragma once
// Everything the exchanges with the mixers share: the client id, the echo and pause flags, the
// retry counters, the answer and payload buffers, the link, the device image and the hooks to
// the screens. The application context owns one.

#include "link/CommandFrame.h"
#include "link/MemoryPoll.h"
#include "link/MixerIdentity.h"
#include "link/ReceivedHandlers.h"
#include "state/MixerFamily.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qz {

struct DeviceImage;
class LinkScreens;
class ReconnectDisplay;
namespace net {
class LinkClient;
}

inline constexpr uint8_t kNoClientId = 255;

struct LinkContext {
    LinkContext(net::LinkClient* link, DeviceImage* image);
    ~LinkContext();
    LinkContext(const LinkContext&) = delete;
    LinkContext& operator=(const LinkContext&) = delete;

    net::LinkClient* Link;
    DeviceImage* Image;

    uint8_t ClientId = kNoClientId;

    // Echo suppression and pauses; raise them with ScopedFlag.
    bool SendingSuppressed = false;
    bool EfxSendingSuppressed = false;
    bool SetupSendingSuppressed = false;
    bool ControlsBeingSet = false;
    bool SyncPaused = false;
    bool MeterPaused = false;
    // Written by the send routines.
    bool AnnounceBlocked = false;
    bool ResyncRequested = false;
    bool GarbledReply = false;
    bool RetryInfoShown = false;
    bool RetryFailed = false;
    // Raised for the whole of an exchange, message boxes included: nothing may start another
    // exchange meanwhile, since all of them share ReplyBuffer and the link.
    bool LinkBusy = false;

    int RetryTxCount = 0;
    int RetryCount = 0;
    // Per slot: links the send routines reopened inside an exchange. The mixer keeps a USB
    // listing or playlist read per link; a read that finds this changed lost its state there.
    std::array<int, kSlotCount> LinksReopened{};
    // Per slot: the mixer that answered the last identify of a connect, which a reopened link
    // must reach again. Empty before the slot's first identify.
    std::array<std::optional<MixerIdentity>, kSlotCount> SlotMixer{};
    int ReceiveTimeout = 4000;
    // The pause before each reconnection attempt; tests shorten it.
    int ReopenPauseMs = 100;

    LinkBuffer ReplyBuffer{};
    LinkBuffer SendBuffer{};

    // Raised while the trace window is loaded; the window installs TraceSink.
    bool TraceOn = false;
    std::function<void(const std::string& line)> TraceSink;

    // State of the Alt key; replaceable so tests can hold it down.
    std::function<bool()> IsAltKeyDown;

    // Screens touched when a link is given up; may be null.
    LinkScreens* Screens = nullptr;

    ReceivedHandlers Handlers;
    MemoryPoll Poll;

    // The reconnection window; the one made on first use unless another was installed.
    ReconnectDisplay& RetryWindow();
    void SetRetryWindow(ReconnectDisplay* display) { retryWindow_ = display; }

private:
    ReconnectDisplay* retryWindow_ = nullptr;
    std::unique_ptr<ReconnectDisplay> ownRetryWindow_;
};

// The Alt key's state as the window system reports it.
bool SystemAltKeyDown();

}  // namespace qz
