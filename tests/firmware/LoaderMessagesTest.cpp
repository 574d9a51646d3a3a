// The loader's messages on the wire and how it reads the boot loader's answers.

#include "platform/firmware/LoaderMessages.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qz::firmware {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds an answer by hand: four bytes of magic, type 0x81, a length of 1, the code and a
// big-endian CRC. The caller gives the CRC as a literal, so the tests do not rely on the CRC
// function they check.
Bytes Answer(uint8_t code, uint32_t crc)
{
    return {'Q', 'Z', 'F', 'W', 0x81, 0x00, 0x01, code,
            uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
}

TEST(LoaderMessagesTest, CrcIsTheIeeeCrc32)
{
    constexpr std::string_view check = "123456789";
    // This is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    Bytes longer(1037);
    // Multiplying by 7 runs through all 256 byte values before the pattern repeats. The length,
    // 1037, is not a multiple of 4, so a CRC that works on whole words must also handle the bytes
    // left over.
    for (std::size_t i = 0; i < longer.size(); ++i)
        longer[i] = static_cast<uint8_t>(i * 7 % 256);
    EXPECT_EQ(Crc32(longer), 0xE8F37990u);
}

TEST(LoaderMessagesTest, RequestsAsTheyGoOnTheWire)
{
    EXPECT_EQ(BuildLoaderMessage(LoaderErase, {}), (Bytes{0x51, 0x5A, 0x46, 0x57, 0x02, 0x00, 0x00, 0xFC, 0xC5, 0x0D, 0x7C}));
    // The payload is the file size, then its CRC, both big-endian: 3000 is 0x0BB8. Its 8 bytes
    // give the length 00 08.
    EXPECT_EQ(BuildLoaderMessage(LoaderHello, HelloPayload(3000, 0xCAFEBABE)),
              (Bytes{'Q', 'Z', 'F', 'W', 0x01, 0x00, 0x08, 0x00, 0x00, 0x0B, 0xB8, 0xCA, 0xFE, 0xBA, 0xBE, 0xCF, 0xF8,
                     0xF7, 0x23}));
    // The length counts the offset as well: 4 + 1024 is 1028, or 0x0404. An offset of 0x00010400
    // is above 65535, so it needs more than its two lower bytes.
    const Bytes chunk(1024, 0xAB);
    const Bytes data = BuildLoaderMessage(LoaderData, DataPayload(0x00010400, chunk));
    ASSERT_EQ(data.size(), 7u + 4 + 1024 + 4);
    EXPECT_EQ(Bytes(data.begin() + 4, data.begin() + 11), (Bytes{0x03, 0x04, 0x04, 0x00, 0x01, 0x04, 0x00}));
}

struct AnswerCase {
    const char* name;
    Bytes answer;
    int event;
};

class LoaderAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(LoaderAnswerTest, AnswerGivesItsEvent)
{
    const AnswerCase& c = GetParam();
    EXPECT_EQ(LoaderAnswerEvent(c.answer), c.event);
}

// Works on its own copy and leaves the CRC as it was, so the changed byte is the only difference
// from a valid answer.
Bytes WithByte(Bytes bytes, std::size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// Codes 0 to 4 and 7 each have an event. The CRC starts after the magic, so BadMagic passes it and
// must be caught by comparing the magic itself. BadCrc is the right value plus one. Short ends
// before the 7-byte head is complete, so reading its length would run past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderAnswerTest,
    testing::Values(AnswerCase{"Done", Answer(0, 0x6DBA3F03), EventProgress},
                    AnswerCase{"WrongFile", Answer(1, 0x1ABD0F95), EventWrongFile},
                    AnswerCase{"Protected", Answer(2, 0x83B45E2F), EventFlashProtected},
                    AnswerCase{"EraseFailed", Answer(3, 0xF4B36EB9), EventEraseFailed},
                    AnswerCase{"WriteFailed", Answer(4, 0x6AD7FB1A), EventWriteFailed},
                    AnswerCase{"Checksum", Answer(7, 0xF3DEAAA0), EventChecksum},
                    // A code no event stands for, a wrong CRC, magic, type or length: checksum.
                    AnswerCase{"UnknownCode", Answer(5, 0x1DD0CB8C), EventChecksum},
                    AnswerCase{"BadCrc", Answer(0, 0x6DBA3F04), EventChecksum},
                    AnswerCase{"BadMagic", WithByte(Answer(0, 0x6DBA3F03), 0, 'X'), EventChecksum},
                    AnswerCase{"BadType", WithByte(Answer(0, 0x6DBA3F03), 4, 0x01), EventChecksum},
                    AnswerCase{"BadLength", WithByte(Answer(0, 0x6DBA3F03), 6, 0x02), EventChecksum},
                    AnswerCase{"Short", Bytes{'Q', 'Z', 'F', 'W', 0x81, 0x00}, EventChecksum}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoaderMessagesTest, AnswerLengthComesFromItsHead)
{
    const Bytes done = Answer(0, 0x6DBA3F03);
    // The head alone is enough: 7 bytes of head, 1 of payload and 4 of CRC give 12. This tells a
    // reader how many bytes are still to come.
    EXPECT_EQ(LoaderAnswerLength({done.data(), 7}), 12u);
    // No length is given for a wrong magic or for fewer than 7 bytes, so a reader does not wait
    // for bytes on the word of a broken head.
    EXPECT_EQ(LoaderAnswerLength(WithByte(done, 1, 'z')), std::nullopt);
    EXPECT_EQ(LoaderAnswerLength({done.data(), 6}), std::nullopt);
}

}  // namespace
}  // namespace qz::firmware
