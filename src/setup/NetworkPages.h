#pragma once
// What the LAN, WLAN and access-point pages share, without widgets: where each page's fields lie
// in the setup record, what a page shows of a setup record, the checks of Apply and the bytes
// Apply writes. Setup bytes 28..202 have the same layout in both families.

#include "state/SetupRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qz {

using SetupBytes = std::span<uint8_t, kSetupRecordSize>;
using ConstSetupBytes = std::span<const uint8_t, kSetupRecordSize>;

enum class NetworkPageKind { AccessPoint, Wlan, Lan };

inline constexpr int kNoField = -1;
inline constexpr int kSecurityOpen = 0;
inline constexpr int kSecurityWep = 1;
inline constexpr int kSecurityButtons = 4;
inline constexpr int kTextFieldWidth = 32;  // SSID and key boxes, and their byte fields
inline constexpr int kFirstApChannel = 1;
inline constexpr int kLastApChannel = 11;

// One page: its range and the address of each of its fields (kNoField where it has none).
struct NetworkPageLayout {
    NetworkPageKind kind;
    const char* name;            // control-name infix: "LAN", "WLAN", "AP"
    const char* title;
    const char* addressCaption;
    int first;
    int length;
    int enable;
    int mode;
    int ip;
    int mask;
    int gateway;
    int ssidLength;
    int ssid;
    int security;
    int keyLength;
    int key;
    int channel;
    std::array<bool, kSecurityButtons> securityOffered;

    bool HasWireless() const { return ssid != kNoField; }
};

const NetworkPageLayout& LayoutOf(NetworkPageKind kind);

// The page's range of one setup record copied into the same range of another; an access
// point's channel outside 1..11 becomes 1 in the copy.
void LoadPageRange(const NetworkPageLayout& page, ConstSetupBytes from, SetupBytes to);

// The lit button of a choice byte: none for a value without a button.
std::optional<int> LitMode(const NetworkPageLayout& page, ConstSetupBytes edit);
std::optional<int> LitSecurity(const NetworkPageLayout& page, ConstSetupBytes edit);
// The key box is shown, and a key asked for, only for a security with a button other than OPEN.
bool KeyWanted(const NetworkPageLayout& page, ConstSetupBytes edit);

// What the page shows of its working copy.
struct PageView {
    std::array<std::string, 4> ip;
    std::array<std::string, 4> mask;
    std::array<std::string, 4> gateway;
    std::string ssid;  // UTF-8
    bool enabled = false;
    std::optional<int> mode;
    std::optional<int> security;
    bool keyVisible = false;
    int channel = 0;
};
PageView ViewOf(const NetworkPageLayout& page, ConstSetupBytes edit);

// What the user typed into the page's boxes (UTF-8).
struct PageInput {
    std::array<std::string, 4> ip;
    std::array<std::string, 4> mask;
    std::array<std::string, 4> gateway;
    std::string ssid;
    std::string key;
};

// The first check of Apply that fails, as its message text (title "Apply"); empty when the
// page may be written. Checks run in order: each address box j = 0..3 (IP, mask, gateway),
// the SSID, the key.
std::optional<std::string> ApplyRefusal(const NetworkPageLayout& page, ConstSetupBytes edit,
                                        const PageInput& input);

// Takes the checked boxes into the working copy: address octets, SSID, and the key when the
// security wants one (otherwise the stored key stays).
void StorePageInput(const NetworkPageLayout& page, const PageInput& input, SetupBytes edit);

// The page's range in address order: the payload of its memory write.
std::vector<uint8_t> PagePayload(const NetworkPageLayout& page, ConstSetupBytes edit);

}  // namespace qz
