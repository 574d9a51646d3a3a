/*
 * Maps each network page onto a fixed byte range of the setup record and moves data between that
 * range, the page's boxes and the payload for the mixer. LayoutOf hands out one of three constant
 * layouts; the other functions take a layout and a working copy and keep no state. LoadPageRange
 * fills the copy, ViewOf turns it into display values, ApplyRefusal checks what was typed,
 * StorePageInput writes it into the copy and PagePayload cuts out the bytes to send.
 * StorePageInput has to follow a passed ApplyRefusal, because it cannot report bad input itself.
 */
#include "setup/NetworkPages.h"

#include "setup/OctetCorrection.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cstddef>

namespace qz {

namespace {

// Offsets are taken from SetupRecord16 and used for both families, so both structs must agree over
// the pages' range; the asserts pin its first and last field.
#define QZ_AT(Field) static_cast<int>(offsetof(SetupRecord16, Field))
#define QZ_SAME_IN_BOTH(Field) static_assert(offsetof(SetupRecord16, Field) == offsetof(SetupRecord28, Field));
QZ_SAME_IN_BOTH(LanMode)
QZ_SAME_IN_BOTH(ApChannel)

constexpr NetworkPageLayout kAccessPoint{
    NetworkPageKind::AccessPoint, "AP", "Access Point", "Access Point Address",
    QZ_AT(ApOn), QZ_AT(ApChannel) + 1 - QZ_AT(ApOn),
    QZ_AT(ApOn), kNoField, QZ_AT(ApIp), QZ_AT(ApMask), QZ_AT(ApGateway),
    QZ_AT(ApSsidLen), QZ_AT(ApSsid), QZ_AT(ApSecurity), QZ_AT(ApKeyLen), QZ_AT(ApKey), QZ_AT(ApChannel),
    {true, false, true, true}};

// Length is the offset behind the last field minus the first offset, so the key's full 32 bytes
// are included.
constexpr NetworkPageLayout kWlan{
    NetworkPageKind::Wlan, "WLAN", "WLAN ", "WLAN Address",
    QZ_AT(WlanOn), QZ_AT(WlanKey) + kTextFieldWidth - QZ_AT(WlanOn),
    QZ_AT(WlanOn), QZ_AT(WlanMode), QZ_AT(WlanIp), QZ_AT(WlanMask), QZ_AT(WlanGateway),
    QZ_AT(WlanSsidLen), QZ_AT(WlanSsid), QZ_AT(WlanSecurity), QZ_AT(WlanKeyLen), QZ_AT(WlanKey), kNoField,
    {true, true, true, true}};

// Without an SSID address HasWireless is false, which keeps the other wireless addresses, all -1,
// from being used as indexes.
constexpr NetworkPageLayout kLan{
    NetworkPageKind::Lan, "LAN", "LAN ", "LAN Address",
    QZ_AT(LanMode), QZ_AT(LanGateway) + 4 - QZ_AT(LanMode),
    kNoField, QZ_AT(LanMode), QZ_AT(LanIp), QZ_AT(LanMask), QZ_AT(LanGateway),
    kNoField, kNoField, kNoField, kNoField, kNoField, kNoField,
    {false, false, false, false}};
#undef QZ_AT
#undef QZ_SAME_IN_BOTH

// The ranges touch without overlapping: 28 + 13 = 41, 41 + 81 = 122, and the last byte is 122 + 81
// - 1 = 202. Applying one page therefore cannot overwrite another's fields.
static_assert(kLan.first == 28 && kLan.length == 13);
static_assert(kWlan.first == 41 && kWlan.length == 81);
static_assert(kAccessPoint.first == 122 && kAccessPoint.length == 81);

constexpr int kModeButtons = 2;
constexpr std::size_t kMinWpaKey = 8;
constexpr std::size_t kShortWepKey = 5;
constexpr std::size_t kLongWepKey = 13;

std::size_t At(int address) { return static_cast<std::size_t>(address); }

std::string OctetText(uint8_t value) { return std::to_string(value); }

// Typed text as the mixer's single-byte characters, at most one field wide.
std::string FieldBytes(const std::string& utf8)
{
    // Converted before it is cut, so the limit counts stored bytes: an "é" takes two bytes in
    // UTF-8 but one here.
    std::string bytes = Utf8ToWindows1252(utf8);
    if (bytes.size() > kTextFieldWidth)
        bytes.resize(kTextFieldWidth);
    return bytes;
}

// A length byte and its 32-byte field: the text, then spaces.
void StoreText(SetupBytes edit, int lengthAt, int fieldAt, const std::string& bytes)
{
    // FieldBytes has limited the text to 32, so the length fits its byte. "ab" gives length 2, the
    // two letters and 30 spaces, which wipe the rest of a longer former text.
    edit[At(lengthAt)] = static_cast<uint8_t>(bytes.size());
    for (std::size_t k = 0; k < kTextFieldWidth; ++k)
        edit[At(fieldAt) + k] = k < bytes.size() ? static_cast<uint8_t>(bytes[k]) : uint8_t{' '};
}

std::optional<std::string> KeyRefusal(int security, std::size_t keyLength)
{
    if (security == kSecurityWep) {
        if (keyLength != kShortWepKey && keyLength != kLongWepKey)
            return "Key has to be 5 or 13 digits";
        return std::nullopt;
    }
    // The upper bound matters too: FieldBytes would cut a longer key to 32 bytes and store a
    // different key.
    if (keyLength < kMinWpaKey || keyLength > kTextFieldWidth)
        return "Key has to be min 8 digits";
    return std::nullopt;
}

}  // namespace

const NetworkPageLayout& LayoutOf(NetworkPageKind kind)
{
    switch (kind) {
    case NetworkPageKind::AccessPoint: return kAccessPoint;
    case NetworkPageKind::Wlan: return kWlan;
    case NetworkPageKind::Lan: break;
    }
    return kLan;
}

void LoadPageRange(const NetworkPageLayout& page, ConstSetupBytes from, SetupBytes to)
{
    std::copy_n(from.begin() + page.first, page.length, to.begin() + page.first);
    if (page.channel != kNoField) {
        // A reference into the copy, so the record it was loaded from keeps its own value.
        uint8_t& channel = to[At(page.channel)];
        if (channel < kFirstApChannel || channel > kLastApChannel)
            channel = kFirstApChannel;
    }
}

std::optional<int> LitMode(const NetworkPageLayout& page, ConstSetupBytes edit)
{
    if (page.mode == kNoField || edit[At(page.mode)] >= kModeButtons)
        return std::nullopt;
    return edit[At(page.mode)];
}

std::optional<int> LitSecurity(const NetworkPageLayout& page, ConstSetupBytes edit)
{
    if (page.security == kNoField)
        return std::nullopt;
    const int value = edit[At(page.security)];
    // The range test must come first, since the value indexes securityOffered. On the access point
    // a stored 1 lights nothing, because that entry is false.
    if (value >= kSecurityButtons || !page.securityOffered[static_cast<std::size_t>(value)])
        return std::nullopt;
    return value;
}

bool KeyWanted(const NetworkPageLayout& page, ConstSetupBytes edit)
{
    // A security without a lit button counts as wanting no key, so Apply then neither asks for one
    // nor replaces the stored one.
    const auto security = LitSecurity(page, edit);
    return security && *security != kSecurityOpen;
}

PageView ViewOf(const NetworkPageLayout& page, ConstSetupBytes edit)
{
    PageView view;
    for (std::size_t j = 0; j < 4; ++j) {
        view.ip[j] = OctetText(edit[At(page.ip) + j]);
        view.mask[j] = OctetText(edit[At(page.mask) + j]);
        view.gateway[j] = OctetText(edit[At(page.gateway) + j]);
    }
    view.enabled = page.enable != kNoField && edit[At(page.enable)] != 0;
    view.mode = LitMode(page, edit);
    view.security = LitSecurity(page, edit);
    view.keyVisible = KeyWanted(page, edit);
    if (page.HasWireless()) {
        // The length byte can hold up to 255; the limit of 32 keeps the text from running into the
        // fields behind the SSID.
        const std::size_t length = std::min<std::size_t>(edit[At(page.ssidLength)], kTextFieldWidth);
        view.ssid = Windows1252ToUtf8(edit.subspan(At(page.ssid), length));
    }
    if (page.channel != kNoField)
        view.channel = edit[At(page.channel)];
    return view;
}

std::optional<std::string> ApplyRefusal(const NetworkPageLayout& page, ConstSetupBytes edit,
                                        const PageInput& input)
{
    // One octet position is checked across all three addresses before the next, so a bad
    // gateway[0] is reported ahead of a bad ip[1].
    for (std::size_t j = 0; j < 4; ++j) {
        if (!OctetByte(input.ip[j]))
            return "Please insert a correct IP Address";
        if (!OctetByte(input.mask[j]))
            return "Please insert a correct Subnet Mask";
        if (!OctetByte(input.gateway[j]))
            return "Please insert a correct Gateway";
    }
    if (!page.HasWireless())
        return std::nullopt;
    if (input.ssid.empty())
        return "Please insert a SSID";
    // The security comes from the working copy, the key from the box, and its length is counted in
    // the bytes that would be stored.
    if (KeyWanted(page, edit))
        return KeyRefusal(edit[At(page.security)], Utf8ToWindows1252(input.key).size());
    return std::nullopt;
}

void StorePageInput(const NetworkPageLayout& page, const PageInput& input, SetupBytes edit)
{
    for (std::size_t j = 0; j < 4; ++j) {
        // The fallback 0 applies only to text that ApplyRefusal would have refused.
        edit[At(page.ip) + j] = OctetByte(input.ip[j]).value_or(0);
        edit[At(page.mask) + j] = OctetByte(input.mask[j]).value_or(0);
        edit[At(page.gateway) + j] = OctetByte(input.gateway[j]).value_or(0);
    }
    if (!page.HasWireless())
        return;
    StoreText(edit, page.ssidLength, page.ssid, FieldBytes(input.ssid));
    // The same test as in ApplyRefusal, so an unchecked key box is not stored over the existing
    // key.
    if (KeyWanted(page, edit))
        StoreText(edit, page.keyLength, page.key, FieldBytes(input.key));
}

std::vector<uint8_t> PagePayload(const NetworkPageLayout& page, ConstSetupBytes edit)
{
    return {edit.begin() + page.first, edit.begin() + page.first + page.length};
}

}  // namespace qz
