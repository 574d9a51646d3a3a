/*
 * Turns the raw words of a stick entry into display texts, stores entries by 1-based number and
 * puts them into the order a window shows. A folder read stores entries one by one, then hands the
 * span from First to ShownUsbOrder, which copies them and leaves the listing as it was. That span
 * points into the listing's own storage, so later stores show through it. SameUsbName and the sort
 * share one upper-cased key, so names that match are also ties in the sort.
 */
#include "usb/logic/UsbListing.h"

#include "usb/logic/UsbFormats.h"

#include <algorithm>
#include <utility>

namespace qz::usb {

namespace {

// Code points of a UTF-8 name made from single-byte text (at most three bytes a character).
std::u32string CodePoints(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        // The lead byte tells how many bytes follow and, once masked, gives the top bits. For "š",
        // bytes 0xC5 0xA1, extra is 1, 0xC5 & 0x1F is 5, and 5 << 6 | 0x21 is 0x161.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<uint8_t>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Upper case of the letters the single-byte names can hold.
char32_t Upper(char32_t c)
{
    // 0xF7 is the division sign: shifted like a letter it would become 0xD7, the multiplication
    // sign, and the two would compare equal.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    switch (c) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return c;
    }
}

std::u32string SortKey(const std::string& name)
{
    std::u32string key = CodePoints(name);
    std::transform(key.begin(), key.end(), key.begin(), Upper);
    return key;
}

}  // namespace

bool SameUsbName(const std::string& a, const std::string& b) { return SortKey(a) == SortKey(b); }

UsbEntry MakeUsbEntry(const std::string& name, int type, const UsbEntryWords& words)
{
    UsbEntry entry;
    entry.EntryType = type;
    entry.Name = name;
    entry.DateText = FormatFatDateTime(words.FatDate, words.FatTime);
    if (type != kUsbFolder && type != kUsbPlaylistFile) {
        entry.SizeText = SizeText(words.SizeHi, words.SizeLo);
        entry.DurationText = FormatDuration(words.DurationHi, words.DurationLo);
    }
    return entry;
}

bool UsbListing::StoreUsbEntry(int index, const std::string& name, int type, const UsbEntryWords& words)
{
    if (index < 1 || index > capacity_)
        return false;
    // One element more than the capacity, so that the entry number is the index and the last
    // number still fits. Until this first store First returns an empty span and Blank does
    // nothing.
    if (entries_.empty())
        entries_.resize(static_cast<std::size_t>(capacity_) + 1);
    entries_[static_cast<std::size_t>(index)] = MakeUsbEntry(name, type, words);
    return true;
}

void UsbListing::Blank(int index)
{
    if (index >= 1 && index <= capacity_ && !entries_.empty())
        entries_[static_cast<std::size_t>(index)] = UsbEntry{};
}

std::span<const UsbEntry> UsbListing::First(int count) const
{
    if (entries_.empty() || count < 1)
        return {};
    return std::span<const UsbEntry>(entries_).subspan(1, static_cast<std::size_t>(std::min(count, capacity_)));
}

std::vector<UsbEntry> ShownUsbOrder(std::span<const UsbEntry> entries)
{
    // The exchange sort compares only keys, so it runs on the keys' ranks: the same exchanges,
    // with whole-number comparisons.
    const std::size_t n = entries.size();
    std::vector<std::u32string> keys(n);
    std::transform(entries.begin(), entries.end(), keys.begin(), [](const UsbEntry& e) { return SortKey(e.Name); });
    std::vector<std::u32string> distinct = keys;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // (rank, entry) pairs, exchanged as the sort exchanges entries.
    std::vector<std::pair<std::size_t, std::size_t>> order(n);
    for (std::size_t k = 0; k < n; ++k)
        order[k] = {static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), keys[k]) - distinct.begin()), k};
    // Not a stable sort, and it must not be replaced by one: ranks 2a, 2b, 1 exchange the outer
    // two and end as 1, 2b, 2a, with the equal names turned round. Writing i + 1 < n keeps an
    // empty listing from wrapping n - 1.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            if (order[i].first > order[j].first)
                std::swap(order[i], order[j]);

    std::vector<UsbEntry> shown;
    shown.reserve(n);
    // One pass for each type keeps the sorted order inside each group; entries of other types,
    // blank ones included, drop out here.
    for (int type : {kUsbFolder, kUsbPlaylistFile, kUsbAudioFile})
        for (const auto& item : order)
            if (entries[item.second].EntryType == type)
                shown.push_back(entries[item.second]);
    return shown;
}

}  // namespace qz::usb
