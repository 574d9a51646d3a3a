#pragma once
// What the USB window shows, as its logic sets it: the transport buttons, the time frames and
// their labels, the file names, the source page and its checks, the file span and the playlist
// buttons. The window copies a field onto its widget only when the field changed.

#include <array>
#include <string>

namespace qz::usb {

inline constexpr int kInputChecks = 62;  // REC L 0..29, REC R 32..61
inline constexpr int kBusChecks = 16;    // REC L 0..7, REC R 8..15
inline constexpr const char* kZeroTime = "00h.00m.00s";

struct UsbWindowLook {
    bool PlayOn = false;
    bool RecOn = false;
    bool LoopOn = false;
    bool PauseOn = false;
    bool ForwardOn = false;
    bool RewindOn = false;
    bool TransportEnabled = false;  // pause, forward and rewind usable

    bool PlayTimeShown = false;
    bool RecTimeShown = false;
    std::string ElapsedPlay = kZeroTime;
    std::string TotalPlay = kZeroTime;
    std::string ElapsedRec = kZeroTime;
    std::string RemainRec = kZeroTime;
    std::string PlayName;
    std::string RecName;

    // The source type shown as chosen (its page in front); another value lights no button.
    int SourceType = 0;
    std::array<bool, kInputChecks> InputChecks{};
    std::array<bool, kBusChecks> OutputChecks{};
    std::array<bool, kBusChecks> PreGeqChecks{};
    int FileSpanIndex = 0;  // list index, span - 1

    // "EDIT" and "VIEW"; "NEW" is always enabled.
    bool PlaylistButtonsEnabled = false;

    bool operator==(const UsbWindowLook&) const = default;
};

}  // namespace qz::usb
