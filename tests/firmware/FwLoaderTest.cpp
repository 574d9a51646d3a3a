// The firmware loader against the simulated boot loader: what goes on the wire, the progress it
// reports, and each way an update fails.

#include "LoaderFixture.h"

#include "platform/firmware/LoaderMessages.h"
#include "support/FifoGuard.h"

#include <functional>

namespace qz::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The parameter is the mixer family, 16 or 28. It sets both the simulator and the image built for
// it, so the two agree in this suite.
class FwLoaderFamilyTest : public LoaderTest, public testing::WithParamInterface<int> {};

TEST_P(FwLoaderFamilyTest, ImageOfThreeThousandBytesGoesInThreeChunksAndTheMixerRestartsWithItsVersion)
{
    const int family = GetParam();
    StartMixer(family);
    const QString image = Image(family, {2, 4, 1}, 3000);
    firmware::FwLoader loader;
    RecordEvents(loader);

    // By the time Load returns the events must be complete, since they are compared below without
    // waiting.
    ASSERT_EQ(loader.Load(image, QString::fromLatin1(kLoaderHost)), 0);

    // One frame with code 0, the identify, goes out before the loader messages. The Ack entry
    // counted next belongs to the same exchange.
    const auto frames = sim->FramesWithCode(0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bytes, (Bytes{0xF0, 0x16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xF7}));
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Ack), 1);
    // Six messages make up an update: hello (type 1), erase (2), three data messages (3) and the
    // closing one (4). Byte 4 of a message is its type.
    const auto messages = LoaderMessages();
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[0][4], 1);
    // The erase message has no payload, so its bytes are the same for both families and can be
    // compared whole, CRC included.
    EXPECT_EQ(messages[1], (Bytes{0x51, 0x5A, 0x46, 0x57, 0x02, 0x00, 0x00, 0xFC, 0xC5, 0x0D, 0x7C}));
    const std::size_t chunks[] = {1024, 1024, 952};
    std::size_t offset = 0;
    for (int i = 0; i < 3; ++i) {
        const Bytes& data = messages[static_cast<std::size_t>(2 + i)];
        // A data message is 7 bytes of head, 4 of offset, the chunk and 4 of CRC: 1039 bytes for a
        // full chunk and 967 for the last one of 952.
        ASSERT_EQ(data.size(), 7 + 4 + chunks[i] + 4) << i;
        EXPECT_EQ(data[4], 3);
        // The offset is big-endian: 0, 1024 (00 00 04 00), then 2048 (00 00 08 00). The upper two
        // bytes stay 0 because the image is shorter than 65536 bytes.
        EXPECT_EQ(Bytes(data.begin() + 7, data.begin() + 11),
                  (Bytes{0, 0, uint8_t(offset >> 8), uint8_t(offset)})) << i;
        offset += chunks[i];
    }
    EXPECT_EQ(messages[5][4], 4);

    std::vector<std::string> statuses;
    std::vector<int> writing;
    for (const LoaderEvent& e : events) {
        EXPECT_EQ(e.code, 0);
        statuses.push_back(e.status);
        if (e.status == "Writing")
            writing.push_back(e.progress);
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"Connecting", "Erasing", "Writing", "Writing", "Writing", "Verifying"}));
    // Progress is the part of the file sent so far: 1024 of 3000 gives 34, 2048 gives 68 and the
    // last chunk gives 100.
    EXPECT_EQ(writing, (std::vector<int>{34, 68, 100}));

    // The restart is waited for, because the simulator may still be in its boot loader when Load
    // returns.
    EXPECT_TRUE(sim->WaitFor([&] { return !sim->InBootLoader(); }));
    EXPECT_EQ(sim->ReadMemory(1, 3), (Bytes{2, 4, 1}));
    EXPECT_EQ(sim->MemoryAt(207), family == 28 ? 16 : 0);
}

INSTANTIATE_TEST_SUITE_P(Families, FwLoaderFamilyTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

// One way for an update to fail. The defaults describe a family 16 image and a mixer not in WLAN
// mode, so a case names these only when they are what goes wrong.
struct FaultCase {
    const char* name;
    std::function<void(LoaderTest&, qzsim::Simulator&)> arrange;
    // Serves as both the expected result of Load and the code of the single failure event.
    int event;
    bool wlan = false;
    int imageFamily = 16;
};

class FwLoaderFaultTest : public LoaderTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FwLoaderFaultTest, EachFaultRaisesItsEventOnceAndIsTheResult)
{
    const FaultCase& c = GetParam();
    StartMixer(16, true, c.wlan ? 1 : 0);
    // The version 1.3.0 differs from the 1.2.0 the simulator starts with, so the memory check at
    // the end shows that the image was not taken.
    const QString image = Image(c.imageFamily, {1, 3, 0}, 2500);
    c.arrange(*this, *sim);
    firmware::FwLoader loader;
    // The Silence and IdentifyUnanswered cases run until a wait for an answer ends, so the waits
    // are set here, before Load. The end condition takes sim, which StartMixer must have created
    // by then.
    loader.SetAnswerTimeouts(testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs);
    loader.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    RecordEvents(loader);

    EXPECT_EQ(loader.Load(image, QString::fromLatin1(kLoaderHost)), c.event);
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, c.event);
    // A failed update leaves the mixer in its boot loader with its old version, ready for another
    // try.
    EXPECT_TRUE(sim->InBootLoader());
    EXPECT_EQ(sim->ReadMemory(1, 3), (Bytes{1, 2, 0}));
}

// For cases whose fault lies in the image or the connection mode, which the test body sets from
// the case itself.
void NoFault(LoaderTest&, qzsim::Simulator&) {}
// The fault is captured by value, since the returned function runs long after this call has ended.
std::function<void(LoaderTest&, qzsim::Simulator&)> LoaderFault(qzsim::LoaderFault fault)
{
    return [fault](LoaderTest&, qzsim::Simulator& sim) { sim.SetLoaderFault(fault); };
}

// The fields are given by position, so OtherFamilysImage has to spell out wlan as false to reach
// imageFamily. The names become part of the test names, where GoogleTest allows only letters and
// digits and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Faults, FwLoaderFaultTest,
    testing::Values(FaultCase{"OtherFamilysImage", NoFault, firmware::EventWrongFile, false, 28},
                    FaultCase{"FlashProtected", LoaderFault(qzsim::LoaderFault::FlashProtected), firmware::EventFlashProtected},
                    FaultCase{"EraseFails", LoaderFault(qzsim::LoaderFault::EraseFails), firmware::EventEraseFailed},
                    FaultCase{"WriteFails", LoaderFault(qzsim::LoaderFault::WriteFails), firmware::EventWriteFailed},
                    FaultCase{"RefusedConnections",
                              [](LoaderTest&, qzsim::Simulator& sim) { sim.SetRefuseConnections(true); },
                              firmware::EventNoHost},
                    FaultCase{"Silence", LoaderFault(qzsim::LoaderFault::Silent), firmware::EventTimeout},
                    FaultCase{"IdentifyUnanswered",
                              [](LoaderTest&, qzsim::Simulator& sim) { sim.SetFault(0, {qzsim::FaultKind::NoAnswer}); },
                              firmware::EventTimeout},
                    FaultCase{"CorruptAnswerCrc", LoaderFault(qzsim::LoaderFault::BadAnswerCrc), firmware::EventChecksum},
                    FaultCase{"WlanMode", NoFault, firmware::EventWlanMode, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, MixerNotInItsBootLoaderGetsNothingAfterTheIdentify)
{
    StartMixer(28, false);
    const QString image = Image(28, {1, 3, 0}, 3000);
    firmware::FwLoader loader;
    RecordEvents(loader);

    // This result comes without a failure event: the reason is told in the last status, raised
    // with code 0. A caller that listens only for failures must check the result too.
    EXPECT_EQ(loader.Load(image, QString::fromLatin1(kLoaderHost)), firmware::FwLoader::kNotBootLoader);
    EXPECT_TRUE(Failures().empty());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().status, "not in firmware-update mode");
    EXPECT_TRUE(sim->WaitFor([&] { return sim->CountOf(qzsim::LogEntry::Kind::Closed) == 1; }));
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 1);
    EXPECT_TRUE(LoaderMessages().empty());
}

TEST_F(LoaderTest, FileThatCannotBeLoadedIsRefusedBeforeAnyLink)
{
    StartMixer(16);
    const QString empty = FileOfSize(folder, "empty.sfu", 0);
    // One byte over the limit is the smallest size that must be refused for being too large.
    const QString tooBig = FileOfSize(folder, "big.sfu", firmware::FwLoader::kMaxFileSize + 1);
    // FileOfSize gives an empty path on failure, which Load might refuse for another reason than
    // the one meant here.
    ASSERT_FALSE(empty.isEmpty() || tooBig.isEmpty());
    const QString fifoPath = folder.filePath(QStringLiteral("fifo.sfu"));
    // A plain open of a FIFO for reading blocks until a writer comes, so Load has to refuse this
    // path without waiting for one.
    FifoGuard fifo(fifoPath.toStdString());
    ASSERT_TRUE(fifo.Made());
    for (const QString& path :
         {empty, tooBig, folder.filePath(QStringLiteral("missing.sfu")), folder.path(), fifoPath}) {
        events.clear();
        firmware::FwLoader loader;
        RecordEvents(loader);
        EXPECT_EQ(loader.Load(path, QString::fromLatin1(kLoaderHost)), firmware::EventWrongFile) << path.toStdString();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, firmware::EventWrongFile);
    }
    // The mixer was started just for this check: it would have logged a connection had Load opened
    // a link for one of the five paths.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Connected), 0);
    EXPECT_FALSE(fifo.Released());
}

}  // namespace
}  // namespace qz::test
