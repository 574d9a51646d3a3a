/*
 * Picks bytes, low-byte-first words and Windows-1252 texts out of raw answers and turns them into
 * numbers, UTF-8 strings and a filled report. Reads go through AnswerByte or TextAt, which check
 * the answer's size, so a short answer yields zeros and cut or empty text instead of an error. No
 * state is kept between calls.
 */
#include "usb/logic/UsbAnswers.h"

#include "state/Windows1252.h"

#include <algorithm>

namespace qz::usb {

namespace {

constexpr std::size_t kStatusByte = 4;

uint16_t WordAt(std::span<const uint8_t> answer, std::size_t k)
{
    return static_cast<uint16_t>(AnswerByte(answer, k) | (AnswerByte(answer, k + 1) << 8));
}

// `count` bytes from `first`, cut at the answer's end.
std::string TextAt(std::span<const uint8_t> answer, std::size_t first, std::size_t count)
{
    // subspan must not start past the end, so a start outside the answer gives an empty text here.
    if (first >= answer.size())
        return {};
    return Windows1252ToUtf8(answer.subspan(first, std::min(count, answer.size() - first)));
}

int Bit(uint8_t flags, int bit) { return (flags >> bit) & 1; }

}  // namespace

uint8_t AnswerByte(std::span<const uint8_t> answer, std::size_t k)
{
    return k < answer.size() ? answer[k] : 0;
}

std::string AnswerText(std::span<const uint8_t> answer)
{
    return TextAt(answer, 7, AnswerByte(answer, 6));
}

UsbEntryWords AnswerEntryWords(std::span<const uint8_t> answer)
{
    // The words have no fixed place: a length byte of 3 puts the text in bytes 7 to 9 and the
    // first word at byte 10.
    const std::size_t at = 7u + AnswerByte(answer, 6);
    return {WordAt(answer, at), WordAt(answer, at + 2), WordAt(answer, at + 4),
            WordAt(answer, at + 6), WordAt(answer, at + 8), WordAt(answer, at + 10)};
}

std::string NameAnswerText(std::span<const uint8_t> answer)
{
    return TextAt(answer, 5, AnswerByte(answer, kStatusByte));
}

void DecodeStatusAnswer(std::span<const uint8_t> answer, int family, bool takePlayTimes, bool takeRecTimes,
                        UsbStatusReport& report)
{
    const uint8_t flags = AnswerByte(answer, kStatusByte);
    report.Recording = Bit(flags, 0);
    report.Playing = Bit(flags, 1);
    report.Loop = Bit(flags, 2);
    // Bits 3 and 4 together form one number from 0 to 3.
    report.FrpMode = (flags >> 3) & 3;
    report.RecNameChanged = Bit(flags, 5);
    report.PlayNameChanged = Bit(flags, 6);
    report.FolderChanged = Bit(flags, 7);
    if (takeRecTimes) {
        report.RecElapsedLo = WordAt(answer, 13);
        report.RecElapsedHi = WordAt(answer, 15);
        report.RecRemainLo = WordAt(answer, 17);
        report.RecRemainHi = WordAt(answer, 19);
    }
    if (takePlayTimes) {
        report.PlayElapsedLo = WordAt(answer, 5);
        report.PlayElapsedHi = WordAt(answer, 7);
        report.PlayTotalLo = WordAt(answer, 9);
        report.PlayTotalHi = WordAt(answer, 11);
    }
    report.SrcType = AnswerByte(answer, 21);
    // The mask width shifts what follows, so k runs along: the file span is read from byte 30 in
    // family 0 and byte 34 in family 1. In family 0 the last two bytes of a side keep their
    // earlier values.
    const std::size_t maskBytes = family == 1 ? 4 : 2;
    std::size_t k = 22;
    for (auto& side : report.InMask)
        for (std::size_t j = 0; j < maskBytes; ++j)
            side[j] = AnswerByte(answer, k++);
    for (uint8_t& bus : report.PreGeqMask)
        bus = AnswerByte(answer, k++);
    for (uint8_t& bus : report.OutMask)
        bus = AnswerByte(answer, k++);
    report.FileSpan = AnswerByte(answer, k);
}

}  // namespace qz::usb
