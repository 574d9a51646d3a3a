// The scan range file of any length and content, the octet boxes fed with any text, and the
// reading of a typed address octet: a range never leaves one /24 network of valid addresses.

#include "FuzzSupport.h"

#include "link/connect/ScanRange.h"
#include "link/connect/TypedNumber.h"

#include <algorithm>

namespace {

void CheckHosts(const std::vector<std::string>& hosts)
{
    QZ_FUZZ_CHECK(hosts.size() <= 256);
    for (const std::string& host : hosts) {
        QZ_FUZZ_CHECK(host.size() >= 7 && host.size() <= 15);
        QZ_FUZZ_CHECK(std::count(host.begin(), host.end(), '.') == 3);
    }
}

}  // namespace

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    const connect::ScanRange range{{1, 2, 3, 4, 5, 6, 7, 8}, {192, 168, 0, 1, 192, 168, 0, 254}};
    const auto file = connect::WriteScanRange(range);
    std::vector<uint8_t> withTexts(file.begin(), file.end());
    for (const char* text : {" 12.5 ", "-0.5", "255.5", "1e3", "nan", "0x10", "+7"}) {
        // Each text follows the target's own input order: a box number, a length byte, then the
        // characters.
        withTexts.push_back(static_cast<uint8_t>(withTexts.size() % 8));
        withTexts.push_back(static_cast<uint8_t>(std::char_traits<char>::length(text)));
        withTexts.insert(withTexts.end(), text, text + std::char_traits<char>::length(text));
    }
    return {withTexts, {file.begin(), file.end()}, {file.begin(), file.begin() + 23}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::connect;
    qz::fuzz::FuzzInput input(data, size);
    // The input's size decides whether one extra byte is asked for, without using up a byte: size
    // 30 asks for the exact file size, 31 for one more. An input that ends sooner gives a short
    // file.
    const qz::fuzz::ExactBytes file(input.Bytes(kScanRangeFileSize + (size % 3 == 0 ? 0 : 1)));

    const ScanRange current{};
    const ScanRange range = ReadScanRange(file.View(), current);
    // A short file must leave the current range as it was. Otherwise the written forms are
    // compared, since the file itself may be a byte longer than what is written.
    if (file.View().size() < kScanRangeFileSize)
        QZ_FUZZ_CHECK(range.octets == current.octets && range.spare == current.spare);
    else
        QZ_FUZZ_CHECK(WriteScanRange(range) == WriteScanRange(ReadScanRange(WriteScanRange(range), current)));
    CheckHosts(ExpandScanRange(range));

    ScanRangeBoxes boxes;
    boxes.Load(range);
    // Each round uses at least the box byte, so the loop ends even when every text is empty. Texts
    // stay in their boxes, so later rounds test combinations.
    while (input.Remaining() > 0) {
        const int box = input.Byte() % ScanRangeBoxes::kBoxCount;
        const std::string text = input.Text(40);
        boxes.SetText(box, text);

        if (const auto octet = ReadAddressOctet(text))
            QZ_FUZZ_CHECK(*octet >= 0 && *octet <= 255);
        if (const auto number = ReadTypedInteger(text))
            QZ_FUZZ_CHECK(*number >= -1000000000000000LL && *number <= 1000000000000000LL);
        if (const auto typed = boxes.Range(range))
            CheckHosts(ExpandScanRange(*typed));
    }
    return 0;
}
