// Any 256 setup bytes through the network pages' fill: what each page shows, and Apply of the
// page untouched writes back every byte it showed (addresses as stored, choices without a button
// as loaded, the stored key while no key is asked for).

#include "FuzzSupport.h"

#include "setup/NetworkPages.h"

#include <algorithm>
#include <array>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> zeros(kSetupRecordSize, 0);
    std::vector<uint8_t> ones(kSetupRecordSize, 0xFF);
    std::vector<uint8_t> typical(kSetupRecordSize, ' ');
    typical[28] = 1;
    typical[41] = 1;
    typical[55] = 4;
    typical[88] = 1;
    typical[89] = 5;
    typical[135] = 40;
    typical[168] = 3;
    typical[202] = 12;
    return {zeros, ones, typical};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    std::array<uint8_t, kSetupRecordSize> record{};
    // A short input leaves the tail of the record zero, and bytes past the record size are
    // ignored.
    std::copy_n(data, std::min(size, record.size()), record.begin());

    for (const NetworkPageKind kind : {NetworkPageKind::AccessPoint, NetworkPageKind::Wlan, NetworkPageKind::Lan}) {
        const NetworkPageLayout& page = LayoutOf(kind);
        std::array<uint8_t, kSetupRecordSize> edit{};
        LoadPageRange(page, record, edit);
        const PageView view = ViewOf(page, edit);
        // An empty view.mode passes before page.mode is used as an index, so a page without that
        // field must give no mode.
        QZ_FUZZ_CHECK(!view.mode || *view.mode == edit[static_cast<std::size_t>(page.mode)]);
        QZ_FUZZ_CHECK(page.channel == kNoField || (view.channel >= kFirstApChannel && view.channel <= kLastApChannel));

        PageInput input{view.ip, view.mask, view.gateway, view.ssid, {}};
        // The key must be long enough not to be refused itself: 5 characters for WEP, 8 otherwise.
        // That leaves the empty network name on a wireless page as the one refusal expected below.
        if (view.keyVisible)
            input.key.assign(view.security == kSecurityWep ? 5 : 8, 'k');
        const auto refusal = ApplyRefusal(page, edit, input);
        QZ_FUZZ_CHECK(refusal.has_value() == (page.HasWireless() && view.ssid.empty()));
        if (refusal)
            continue;
        StorePageInput(page, input, edit);
        const std::vector<uint8_t> payload = PagePayload(page, edit);
        QZ_FUZZ_CHECK(payload.size() == static_cast<std::size_t>(page.length));
        // The payload starts at page.first while the record starts at 0: with first at 100,
        // address 103 is payload[3] but record[103].
        const auto sent = [&](int address) { return payload[static_cast<std::size_t>(address - page.first)]; };
        const auto stored = [&](int address) { return record[static_cast<std::size_t>(address)]; };
        for (int j = 0; j < 4; ++j)
            for (const int field : {page.ip, page.mask, page.gateway})
                QZ_FUZZ_CHECK(sent(field + j) == stored(field + j));
        for (const int field : {page.enable, page.mode, page.security})
            QZ_FUZZ_CHECK(field == kNoField || sent(field) == stored(field));
        // A visible key was replaced by the typed one, so only a hidden key can be compared with
        // the record. The inclusive bound covers the length byte and the kTextFieldWidth bytes
        // after it.
        if (page.HasWireless() && !view.keyVisible)
            for (int k = 0; k <= kTextFieldWidth; ++k)
                QZ_FUZZ_CHECK(sent(page.keyLength + k) == stored(page.keyLength + k));
    }
    return 0;
}
