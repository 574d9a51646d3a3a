// The simulator's boot-loader personality: what it checks in each message, how it restarts,
// how it identifies and announces itself, its image files and its options.

#include "platform/net/LinkClient.h"
#include "qzsim/BootLoader.h"
#include "qzsim/FirmwareImage.h"
#include "qzsim/SimOptions.h"
#include "qzsim/Simulator.h"
#include "support/LoopbackSim.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <string_view>

namespace qzsim {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds a whole message independently of the loader's own code. The length has two bytes, so a
// payload must stay below 65536, and the CRC covers type, length and payload but not the magic.
Bytes Message(uint8_t type, const Bytes& payload)
{
    Bytes m{'Q', 'Z', 'F', 'W', type, uint8_t(payload.size() >> 8), uint8_t(payload.size())};
    m.insert(m.end(), payload.begin(), payload.end());
    const uint32_t crc = BootLoader::Crc32(m.data() + 4, m.size() - 4);
    m.insert(m.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    return m;
}

// Big-endian, as sizes, offsets and CRCs go on the wire: 1024 becomes 00 00 04 00.
Bytes Word(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Model code 17 is what the mixer must report once it has left the boot loader; until then it
// reports 255.
SimConfig LoaderConfig()
{
    SimConfig config;
    config.family = 28;
    config.modelCode = 17;
    config.bootloader = true;
    return config;
}

class BootLoaderTest : public testing::Test {
protected:

    uint8_t Send(const Bytes& message)
    {
        const BootLoader::Outcome out = loader.Handle(message);
        // Gives the answer's code, at byte 7. An answer of another size, such as an empty one,
        // becomes 0xEE, which no test expects, so nothing is read past its end.
        return out.answer.size() == 12 ? out.answer[7] : 0xEE;
    }

    // HELLO and ERASE for `file`, announcing `crc` as its CRC.
    void Begin(const Bytes& file, uint32_t crc)
    {
        // HELLO must come before ERASE, which is refused without it. The CRC is the caller's, so a
        // test can announce a wrong one. A failed ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_EQ(Send(Message(1, Concat(Word(static_cast<uint32_t>(file.size())), Word(crc)))), 0);
        ASSERT_EQ(Send(Message(2, {})), 0);
    }

    // The order matters: memory is built from config, and loader from both.
    SimConfig config = LoaderConfig();
    DeviceMemory memory{config};
    BootLoader loader{config, memory};
};

TEST_F(BootLoaderTest, CrcAndAnswersAreTheLoaderMessageForm)
{
    constexpr std::string_view check = "123456789";
    // The simulator has a CRC function of its own. These literals also appear in the tests of the
    // loader's messages, which keeps the two sides in agreement.
    EXPECT_EQ(BootLoader::Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    EXPECT_EQ(BootLoader::Answer(0), (Bytes{'Q', 'Z', 'F', 'W', 0x81, 0, 1, 0, 0x6D, 0xBA, 0x3F, 0x03}));
}

TEST_F(BootLoaderTest, TakesItsOwnImageAndRestartsAsItsModelWithTheImagesVersion)
{
    EXPECT_EQ(memory.ModelCode(), 255);
    // 1500 bytes go in two messages, 1024 at offset 0 and 476 at offset 1024.
    const Bytes file = BuildFirmwareImage(28, {4, 5, 6}, 1500);
    Begin(file, BootLoader::Crc32(file.data(), file.size()));
    EXPECT_EQ(Send(Message(3, Concat(Word(0), Bytes(file.begin(), file.begin() + 1024)))), 0);
    EXPECT_EQ(Send(Message(3, Concat(Word(1024), Bytes(file.begin() + 1024, file.end())))), 0);
    // Handled directly and not through Send, because the restart flag is needed along with the
    // answer.
    const BootLoader::Outcome finish = loader.Handle(Message(4, {}));
    EXPECT_EQ(finish.answer, BootLoader::Answer(0));
    EXPECT_TRUE(finish.restarted);
    EXPECT_FALSE(loader.Active());
    EXPECT_EQ(memory.ModelCode(), 17);
    EXPECT_EQ(memory.Read(1, 3), (Bytes{4, 5, 6}));
}

TEST_F(BootLoaderTest, RefusesWhatIsNotWholeOrNotItsOwn)
{
    const Bytes file = BuildFirmwareImage(28, {4, 5, 6}, 100);
    Bytes corrupt = Message(1, Concat(Word(100), Word(0)));
    // Changes a byte of the size after the CRC has been computed, so the CRC no longer fits.
    corrupt[8] ^= 1;
    EXPECT_EQ(Send(corrupt), 7);
    // Type 9 is unknown. Its CRC is right, yet it gets the same answer as a corrupt message.
    EXPECT_EQ(Send(Message(9, {})), 7);
    EXPECT_EQ(Send(Message(2, {})), 3);  // erase before HELLO

    // A new HELLO and ERASE start the sequence again, so each part below begins from a clean state
    // whatever was refused before it.
    Begin(file, BootLoader::Crc32(file.data(), file.size()));
    EXPECT_EQ(Send(Message(3, Concat(Word(10), file))), 4);  // not in order
    // The data message was refused, so none of the 100 announced bytes has been stored.
    EXPECT_EQ(Send(Message(4, {})), 1);                     // incomplete

    Begin(file, 0x12345678);
    EXPECT_EQ(Send(Message(3, Concat(Word(0), file))), 0);
    EXPECT_EQ(Send(Message(4, {})), 7);  // the file's CRC differs from HELLO's

    // Size, CRC and order are right for this image, which leaves the family as the reason for the
    // refusal.
    const Bytes other = BuildFirmwareImage(16, {4, 5, 6}, 100);
    Begin(other, BootLoader::Crc32(other.data(), other.size()));
    EXPECT_EQ(Send(Message(3, Concat(Word(0), other))), 0);
    EXPECT_EQ(Send(Message(4, {})), 1);  // another family's image
    // None of the refusals restarts the mixer: it stays in the boot loader and still reports 255.
    EXPECT_TRUE(loader.Active());
    EXPECT_EQ(memory.ModelCode(), 255);
}

TEST(LoaderStreamTest, SplitsIdentifyAckMessagesAndNoise)
{
    LoaderStream stream(16);
    const Bytes identify = testsupport::Frame(0, 0, {0, 0, 0, 0, 0, 0, 0, 1});
    const Bytes erase = Concat({'Q', 'Z', 'F', 'W', 2, 0, 0}, Word(0xFCC50D7C));
    // The stream holds an identify frame, a 0 byte, a noise byte, a whole erase message and the
    // first two bytes of another message.
    const Bytes input = Concat(Concat(Concat(identify, {0x00, 0x55}), erase), {'Q', 'Z'});
    for (const uint8_t b : input)
        stream.Append(&b, 1);
    std::vector<LoaderStream::ItemKind> kinds;
    // The argument is true only once the frame has been read, when an ack is due. The 0 byte then
    // counts as the ack and 0x55 is skipped. The unfinished message at the end gives no item,
    // which ends the loop.
    while (auto item = stream.Next(kinds.size() == 1))
        kinds.push_back(item->kind);
    EXPECT_EQ(kinds, (std::vector<LoaderStream::ItemKind>{LoaderStream::ItemKind::Frame, LoaderStream::ItemKind::Ack,
                                                          LoaderStream::ItemKind::Skipped, LoaderStream::ItemKind::Message}));
}

TEST(SimBootLoaderTest, IdentifiesAndAnnouncesModel255)
{
    QUdpSocket listener;
    // Bound before the simulator is set up, because the port that the system picks goes into the
    // announce targets.
    ASSERT_TRUE(listener.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    SimConfig config = testsupport::SimAt("127.0.0.5", 16);
    config.bootloader = true;
    config.announceTargets = {{QStringLiteral("127.0.0.1"), listener.localPort()}};
    Simulator sim(config);
    ASSERT_TRUE(sim.Start());

    qz::net::LinkClient client;
    // The slot has to exist before a link can be opened in it.
    ASSERT_EQ(client.InitSlots(1), 0);
    ASSERT_EQ(client.OpenLink(0, QStringLiteral("127.0.0.5"), sim.Port(), 2000), 0);
    ASSERT_EQ(client.SendBytes(0, testsupport::Frame(0, 0, {0, 0, 0, 0, 0, 0, 0, 1})), 0);
    Bytes answer(30);
    ASSERT_EQ(client.ReceiveBytes(0, answer, testsupport::kAnswerWaitMs), 0);
    // Byte 12 of the identify answer is the model code, and 255 marks a mixer in its boot loader.
    EXPECT_EQ(answer[12], 255);

    sim.AnnounceNow();
    ASSERT_TRUE(listener.waitForReadyRead(testsupport::kAnswerWaitMs));
    const QByteArray datagram = listener.receiveDatagram().data();
    // The model code is byte 2 of the announcement, so there must be at least 3 bytes before it is
    // read.
    ASSERT_GE(datagram.size(), 3);
    EXPECT_EQ(static_cast<uint8_t>(datagram[2]), 255);
}

TEST(SimBootLoaderTest, ImageFilesAndOptions)
{
    // The size is that of the whole file: 7 letters, the family and 3 version bytes make 11, and 9
    // more fill it up to 20.
    const Bytes image = BuildFirmwareImage(16, {1, 2, 3}, 20);
    ASSERT_EQ(image.size(), 20u);
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 11), (Bytes{'Q', 'Z', 'S', 'I', 'M', 'F', 'W', 16, 1, 2, 3}));
    EXPECT_EQ(ImageVersion(image, 16), (std::array<uint8_t, 3>{1, 2, 3}));
    // The version is given only when the file's family is the one asked for.
    EXPECT_EQ(ImageVersion(image, 28), std::nullopt);

    // An empty environment keeps variables set on the test machine from changing the options.
    const QProcessEnvironment none;
    const SimOptions loader = ParseSimOptions({QStringLiteral("--bootloader"), QStringLiteral("--model"), QStringLiteral("QZ28D")}, none);
    EXPECT_TRUE(loader.error.isEmpty());
    EXPECT_TRUE(loader.config.bootloader);
    // The model name alone sets the code, 17 for QZ28D; no family option is given.
    EXPECT_EQ(loader.config.modelCode, 17);
    const SimOptions writer = ParseSimOptions(
        {QStringLiteral("--write-image"), QStringLiteral("fw.sfu"), QStringLiteral("--image-size"), QStringLiteral("3000"),
         QStringLiteral("--family"), QStringLiteral("28"), QStringLiteral("--fw"), QStringLiteral("2.0.1")},
        none);
    EXPECT_TRUE(writer.error.isEmpty());
    EXPECT_EQ(writer.writeImage, QStringLiteral("fw.sfu"));
    EXPECT_EQ(writer.imageSize, 3000);
    // A size of 5 is given without --write-image and is also shorter than the 11 bytes at the head
    // of an image.
    EXPECT_FALSE(ParseSimOptions({QStringLiteral("--image-size"), QStringLiteral("5")}, none).error.isEmpty());
}

}  // namespace
}  // namespace qzsim
