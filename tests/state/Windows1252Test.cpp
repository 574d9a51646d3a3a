#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <vector>

namespace qz {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

// All 256 bytes against the C library's own converter. Windows-1252 leaves five bytes undefined:
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D. The converter refuses exactly those, and ours keeps each as
// the C1 control of the same value (UTF-8 C2 xx).
TEST(Windows1252, EveryByteAgreesWithTheCLibrarysConverter)
{
    const iconv_t converter = iconv_open("UTF-8", "CP1252");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "the C library has no CP1252 converter";
    std::vector<int> refused;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char* inNext = &in;
        std::size_t inLeft = 1;
        char out[8] = {};
        char* outNext = out;
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted =
            iconv(converter, &inNext, &inLeft, &outNext, &outLeft) != static_cast<std::size_t>(-1);
        const std::string expected = converted ? std::string(out, outNext) : std::string{'\xC2', in};
        if (!converted)
            refused.push_back(b);
        EXPECT_EQ(Windows1252ToUtf8(std::string_view(&in, 1)), expected) << "byte " << b;
        EXPECT_EQ(Utf8ToWindows1252(expected), std::string(1, in)) << "byte " << b;
    }
    iconv_close(converter);
    EXPECT_EQ(refused, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

TEST(Windows1252, TableOfCharacters)
{
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"CH.1", "CH.1"},
        {"\x80", "\xE2\x82\xAC"},          // euro sign
        {"\x9F", "\xC5\xB8"},              // Y with diaeresis
        {"\xE9", "\xC3\xA9"},              // e acute
        {"\x99", "\xE2\x84\xA2"},          // trade mark
        {"\x81", "\xC2\x81"},              // undefined byte kept as its control
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(std::string_view(c.bytes)), c.utf8) << c.bytes;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.bytes;
    }
}

TEST(Windows1252, CharactersWithoutASingleByteFormBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToWindows1252("a\xE6\x97\xA5z"), "a?z");       // CJK
    EXPECT_EQ(Utf8ToWindows1252("a\xF0\x9F\x8E\xB5z"), "a?z");   // outside the BMP
    EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?");                 // cut sequence
    EXPECT_EQ(Utf8ToWindows1252("\xFF" "b"), "?b");              // not UTF-8 at all
    EXPECT_EQ(Utf8ToWindows1252("\xC3(x"), "?(x");               // bad continuation
}

}  // namespace
}  // namespace qz
