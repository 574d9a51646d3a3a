// USB stick answers of any length and content: path and entry answers (their text after its
// length byte and the six words behind it), name answers and status answers of both families.
// Nothing is read past the answer, texts are never longer than the answer holds, and the
// report's fields stay in their ranges.

#include "FuzzSupport.h"

#include "state/Windows1252.h"
#include "usb/logic/UsbAnswers.h"
#include "usb/logic/UsbListing.h"

#include <algorithm>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    // Choice byte, then the answer.
    std::vector<uint8_t> path{0, 0xF0, 0x16, 1, 48, 1, 0, 3, '0', ':', '\\', 0, 0, 0xF7};
    std::vector<uint8_t> entry{1, 0xF0, 0x16, 1, 48, 1, 1, 4, 'a', '.', 'w', 'v', 0, 6, 0, 0, 0xC4, 0x73, 0x6F, 0x58, 10, 0, 0, 0, 0xF7};
    std::vector<uint8_t> status(1 + 36, 0x81);
    status[0] = 3;
    std::vector<uint8_t> name{2, 0xF0, 0x16, 1, 50, 200, 'R', 'E', 'C'};
    return {path, entry, status, name};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    using namespace qz::usb;
    qz::fuzz::FuzzInput input(data, size);
    const uint8_t choice = input.Byte();
    const qz::fuzz::ExactBytes answer(input.Rest());
    const std::span<const uint8_t> bytes = answer.View();
    const auto available = [&](std::size_t from) { return bytes.size() > from ? bytes.size() - from : 0; };

    const std::string text = AnswerText(bytes);
    QZ_FUZZ_CHECK(Utf8ToWindows1252(text).size() == std::min<std::size_t>(AnswerByte(bytes, 6), available(7)));
    const UsbEntryWords words = AnswerEntryWords(bytes);
    const UsbEntry entry = MakeUsbEntry(text, AnswerByte(bytes, 5), words);
    QZ_FUZZ_CHECK(entry.DateText.size() == 16);
    QZ_FUZZ_CHECK(entry.SizeText.empty() || entry.SizeText.back() == 'K');

    const std::string name = NameAnswerText(bytes);
    QZ_FUZZ_CHECK(Utf8ToWindows1252(name).size() == std::min<std::size_t>(AnswerByte(bytes, 4), available(5)));

    const int family = choice & 1;
    UsbStatusReport report;
    report.PlayTotalLo = 7;
    DecodeStatusAnswer(bytes, family, (choice & 2) != 0, (choice & 4) != 0, report);
    for (int flag : {report.Recording, report.Playing, report.Loop, report.RecNameChanged, report.PlayNameChanged,
                     report.FolderChanged})
        QZ_FUZZ_CHECK(flag == 0 || flag == 1);
    QZ_FUZZ_CHECK(report.FrpMode >= 0 && report.FrpMode <= 3);
    QZ_FUZZ_CHECK(report.FileSpan == AnswerByte(bytes, family == 1 ? 34 : 30));
    if ((choice & 2) == 0)
        QZ_FUZZ_CHECK(report.PlayTotalLo == 7);
    if (family == 0)
        QZ_FUZZ_CHECK(report.InMask[0][2] == 0 && report.InMask[1][3] == 0);
    return 0;
}
