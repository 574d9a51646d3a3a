/*
 * Pins the texts made from the mixer's raw words and the order in which a folder's entries are
 * shown. Durations, sizes and FAT stamps are checked against worked values, and the packing of a
 * clock time is checked in the other direction. The sort is compared with a plain exchange sort
 * kept here as the reference, because names equal but for case end in an order that a stable sort
 * would not give.
 */
#include "usb/logic/UsbFormats.h"
#include "usb/logic/UsbListing.h"

#include <gtest/gtest.h>

using namespace qz::usb;

TEST(UsbFormats, DurationsDatesAndSizes)
{
    struct Duration {
        uint16_t hi, lo;
        const char* text;
    };
    // Hi and lo form one 32-bit count of seconds: {1, 0} is 65536 s, which is 18 h (64800) + 12
    // min (720) + 16 s. Hours run past 99 without wrapping.
    for (const Duration& d : {Duration{0, 3725, "01h.02m.05s"}, Duration{1, 0, "18h.12m.16s"},
                              Duration{5, 32320, "100h.00m.00s"}, Duration{0, 0, "00h.00m.00s"}})
        EXPECT_EQ(FormatDuration(d.hi, d.lo), d.text) << d.hi << " " << d.lo;

    // 0x586F holds year 44 (1980 + 44), month 3 and day 15; 0x73C4 holds hour 14, minute 30 and a
    // seconds field of 4, which the text leaves out.
    EXPECT_EQ(FormatFatDateTime(0x586F, 0x73C4), "15/03/2024 14:30");
    EXPECT_EQ(FormatFatDateTime(0, 0), "00/00/1980 00:00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(10), "10");

    struct Size {
        uint32_t bytes;
        const char* text;
    };
    // Exact halves go to the even number: 2560 bytes are 2.5K and show 2K, 3584 are 3.5K and show
    // 4K. One byte past a half rounds up, so 513 gives 1K.
    for (const Size& s : {Size{1536, "2K"}, Size{2560, "2K"}, Size{3584, "4K"}, Size{511, "0K"}, Size{512, "0K"},
                          Size{513, "1K"}, Size{0, "0K"}, Size{5 * 65536 + 512, "320K"}})
        EXPECT_EQ(SizeText(static_cast<uint16_t>(s.bytes >> 16), static_cast<uint16_t>(s.bytes)), s.text) << s.bytes;
}

TEST(UsbFormats, FatStampOfTheClock)
{
    struct Case {
        LocalTime time;
        uint16_t date, fatTime;
    };
    // FAT time counts seconds in steps of two, so 8 is stored as 4 and an odd 59 as 29.
    const Case cases[] = {
        {{2024, 3, 15, 14, 30, 8}, 0x586F, 0x73C4},
        // Hour 23, minute 59, seconds field 29.
        {{2024, 3, 15, 23, 59, 59}, 0x586F, (23 << 11) | (59 << 5) | 29},
        // The date word holds the years 1980..2107 only.
        {{1975, 6, 1, 0, 0, 0}, (0 << 9) | (6 << 5) | 1, 0},
        {{2107, 12, 31, 0, 0, 0}, (127 << 9) | (12 << 5) | 31, 0},
        {{2150, 12, 31, 0, 0, 0}, (127 << 9) | (12 << 5) | 31, 0},
    };
    for (const Case& c : cases) {
        const uint32_t stamp = FatDateTimeOf(c.time);
        EXPECT_EQ(stamp >> 16, c.date) << c.time.Year;
        EXPECT_EQ(stamp & 0xFFFF, c.fatTime) << c.time.Year;
    }
}

namespace {

UsbEntry Named(const std::string& name, int type) { return UsbEntry{name, {}, {}, {}, type}; }

std::vector<std::string> Names(const std::vector<UsbEntry>& entries)
{
    std::vector<std::string> names;
    for (const UsbEntry& e : entries)
        names.push_back(e.Name);
    return names;
}

// The exchange sort as written, on upper-cased ASCII names, then the three groups.
std::vector<std::string> ExchangeSortAsWritten(std::vector<UsbEntry> e)
{
    const auto upper = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    // Not stable: a swap can carry an entry past its equal, so B, b, A becomes A, b, B.
    // ShownUsbOrder has to give this same order.
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
        for (std::size_t j = i; j < e.size(); ++j)
            if (upper(e[i].Name) > upper(e[j].Name))
                std::swap(e[i], e[j]);
    std::vector<std::string> shown;
    for (int type : {0, 2, 1})
        for (const UsbEntry& x : e)
            if (x.EntryType == type)
                shown.push_back(x.Name);
    return shown;
}

}  // namespace

TEST(UsbListing, ShownOrderIsTheExchangeSortThenFoldersPlaylistsFiles)
{
    EXPECT_EQ(Names(ShownUsbOrder(std::vector<UsbEntry>{Named("b.wav", 1), Named("A", 0), Named("list.lst", 2),
                                                         Named("a.wav", 1)})),
              (std::vector<std::string>{"A", "list.lst", "a.wav", "b.wav"}));
    EXPECT_EQ(Names(ShownUsbOrder(std::vector<UsbEntry>{Named("B", 1), Named("b", 1), Named("A", 1)})),
              (std::vector<std::string>{"A", "b", "B"}));

    // Many names equal but for case, against the procedure run as written.
    std::vector<UsbEntry> many;
    uint32_t seed = 7;
    // The fixed seed gives the same 300 names on each run. One to three letters out of "aAbB" plus
    // a digit from 0 to 2 make many names collide once upper-cased.
    for (int k = 0; k < 300; ++k) {
        seed = seed * 1103515245u + 12345u;
        std::string name(1 + (seed >> 16) % 3, 'a');
        for (char& c : name) {
            seed = seed * 1103515245u + 12345u;
            c = "aAbB"[(seed >> 16) % 4];
        }
        many.push_back(Named(name + std::to_string(k % 3), static_cast<int>((seed >> 20) % 3)));
    }
    EXPECT_EQ(Names(ShownUsbOrder(many)), ExchangeSortAsWritten(many));
}

TEST(UsbListing, EntriesGetTheirTextsAndTheListingItsBounds)
{
    // Each low word comes before its high word: 1536, 0 is the size and 3725, 0 the duration. The
    // time word stands before the date word.
    const UsbEntryWords words{1536, 0, 0x73C4, 0x586F, 3725, 0};
    EXPECT_EQ(MakeUsbEntry("Song.wav", kUsbAudioFile, words), (UsbEntry{"Song.wav", "2K", "01h.02m.05s", "15/03/2024 14:30", 1}));
    for (int type : {kUsbFolder, kUsbPlaylistFile})
        EXPECT_EQ(MakeUsbEntry("X", type, words), (UsbEntry{"X", "", "", "15/03/2024 14:30", type}));

    UsbListing listing;
    EXPECT_TRUE(listing.First(3).empty());
    // Entries are numbered from 1, so 0 and kCapacity + 1 are refused, while First(2)[1] below is
    // entry 2.
    EXPECT_FALSE(listing.StoreUsbEntry(0, "zero", 1, words));
    EXPECT_FALSE(listing.StoreUsbEntry(UsbListing::kCapacity + 1, "past", 1, words));
    EXPECT_TRUE(listing.StoreUsbEntry(UsbListing::kCapacity, "last", 1, words));
    EXPECT_TRUE(listing.StoreUsbEntry(2, "two", 0, words));
    listing.Blank(2);
    EXPECT_EQ(listing.First(2)[1], UsbEntry{});
    EXPECT_EQ(listing.First(UsbListing::kCapacity + 5).size(), static_cast<std::size_t>(UsbListing::kCapacity));
}
