/*
 * Turns the mixer's 16-bit word pairs and packed FAT stamps into the texts of the window, and
 * packs a local time into such a stamp. The functions are independent of one another apart from
 * TwoDigits, which pads but does not cut, so larger numbers keep their digits.
 */
#include "usb/logic/UsbFormats.h"

#include <algorithm>

namespace qz::usb {

namespace {
constexpr int kFatFirstYear = 1980;
constexpr int kFatLastYear = kFatFirstYear + 127;
}  // namespace

std::string TwoDigits(uint32_t n)
{
    std::string text = std::to_string(n);
    if (n < 10)
        text.insert(text.begin(), '0');
    return text;
}

// Words 1 and 0 make 65536 seconds, shown as "18h.12m.16s".
std::string FormatDuration(uint16_t hi, uint16_t lo)
{
    const uint32_t s = uint32_t{hi} * 65536u + lo;
    return TwoDigits(s / 3600) + "h." + TwoDigits(s % 3600 / 60) + "m." + TwoDigits(s % 60) + "s";
}

std::string FormatFatDateTime(uint16_t fatDate, uint16_t fatTime)
{
    const uint32_t day = fatDate & 0x1Fu;
    const uint32_t month = (fatDate >> 5) & 0x0Fu;
    const uint32_t year = (fatDate >> 9) + kFatFirstYear;
    const uint32_t hour = fatTime >> 11;
    const uint32_t minute = (fatTime >> 5) & 0x3Fu;
    return TwoDigits(day) + "/" + TwoDigits(month) + "/" + TwoDigits(year) + " " + TwoDigits(hour) + ":" +
           TwoDigits(minute);
}

std::string SizeText(uint16_t hi, uint16_t lo)
{
    const uint32_t bytes = uint32_t{hi} * 65536u + lo;
    uint32_t kilobytes = bytes / 1024;
    const uint32_t rest = bytes % 1024;
    // An exact half goes to the even number: 1536 bytes give 2K, and 2560 bytes give 2K as well.
    if (rest > 512 || (rest == 512 && kilobytes % 2 == 1))
        ++kilobytes;
    return std::to_string(kilobytes) + "K";
}

uint32_t FatDateTimeOf(const LocalTime& t)
{
    // The year has seven bits, so it is held within 1980 to 2107; an earlier one would turn into a
    // huge unsigned number. The other fields are taken as given.
    const auto year = static_cast<uint32_t>(std::clamp(t.Year, kFatFirstYear, kFatLastYear) - kFatFirstYear);
    const auto date = static_cast<uint32_t>(t.Day) + 32u * static_cast<uint32_t>(t.Month) + 512u * year;
    // FAT counts seconds in steps of two, so 59 is stored as 29.
    const auto time = static_cast<uint32_t>(t.Second / 2) + 32u * static_cast<uint32_t>(t.Minute) +
                      2048u * static_cast<uint32_t>(t.Hour);
    return (date << 16) | (time & 0xFFFFu);
}

}  // namespace qz::usb
