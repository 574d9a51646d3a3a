#pragma once
// Texts of the USB listings and the FAT time stamps the mixer's stick uses: sizes in kilobytes,
// durations as hours, minutes and seconds, FAT dates with day, month, year, hour and minute.

#include "usb/logic/UsbHost.h"

#include <cstdint>
#include <string>

namespace qz::usb {

// N with a leading "0" below 10.
std::string TwoDigits(uint32_t n);
// Seconds = hi x 65536 + lo as "00h.00m.00s"; hours above 99 take the digits they need.
std::string FormatDuration(uint16_t hi, uint16_t lo);
// "dd/mm/yyyy hh:mm" of a FAT date and time word; the seconds are not shown.
std::string FormatFatDateTime(uint16_t fatDate, uint16_t fatTime);
// Bytes = hi x 65536 + lo in kilobytes, rounded to the nearest whole number with ties to the even
// one, followed by "K".
std::string SizeText(uint16_t hi, uint16_t lo);

// The FAT time stamp (date word high, time word low) of a clock reading. Years before 1980 are
// stored as 1980 and years after 2107 as 2107: the date word holds no others.
uint32_t FatDateTimeOf(const LocalTime& t);
inline uint32_t NowAsFatDateTime(UsbHost& host) { return FatDateTimeOf(host.Now()); }

}  // namespace qz::usb
