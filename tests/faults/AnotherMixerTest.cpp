// Another mixer takes the slot's address while the program is connected (another unit, or one of
// the other family with the same unique id): the link the send routine reopens reaches it. Its
// identify answer ends the link as a lost one, before anything is read from it, and the slot's
// records stay exactly as they were.

#include "FaultRig.h"

#include "link/SyncPoll.h"
#include "link/UsbSendCommand.h"
#include "state/RecordField.h"

namespace qz::test {
namespace {

struct AnotherMixerCase {
    const char* name;
    int slotFamily;      // the connected mixer's family, 16 or 28
    int otherFamily;     // the family of the mixer that takes its address
    bool otherUniqueId;  // a unique id of its own, or the connected mixer's
};

void PrintTo(const AnotherMixerCase& c, std::ostream* out) { *out << c.name; }

class AnotherMixer : public testing::TestWithParam<AnotherMixerCase> {
public:
    // The slot's records: state and setup.
    static std::vector<uint8_t> Records(const FaultRig& rig)
    {
        const DeviceImage& image = rig.ctx.Image;
        std::vector<uint8_t> bytes;
        const auto add = [&bytes](std::span<const uint8_t> record) { bytes.insert(bytes.end(), record.begin(), record.end()); };
        if (rig.Big()) {
            add(RecordBytes(image.DeviceState28[FaultRig::kSlot]));
            add(RecordBytes(image.DeviceSetup28[FaultRig::kSlot]));
        } else {
            add(RecordBytes(image.DeviceState16[FaultRig::kSlot]));
            add(RecordBytes(image.DeviceSetup16[FaultRig::kSlot]));
        }
        return bytes;
    }

    // Stops the connected mixer and starts another at its address and port: of the family, with
    // the connected one's unique id or one of its own. Past the setup block (which holds its model
    // code) its memory is unlike the first's everywhere.
    static void ReplaceMixer(FaultRig& rig, int family, bool otherUniqueId)
    {
        qzsim::SimConfig config = testsupport::SimAt(rig.host, family);
        config.port = rig.sim->Port();
        if (otherUniqueId)
            config.uniqueId[5] ^= 0x5A;
        const std::vector<uint8_t> first = rig.sim->MemorySnapshot();
        rig.sim->Stop();
        rig.sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(rig.sim->Start());
        std::vector<uint8_t> mix(static_cast<std::size_t>(rig.sim->ImageSize() - kSetupBlockSize));
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] = static_cast<uint8_t>(~(kSetupBlockSize + i < first.size() ? first[kSetupBlockSize + i] : 0));
        rig.sim->WriteMemory(kSetupBlockSize, mix);
        rig.sim->ClearLog();
    }

    // The messages shown, each as its title and text.
    static std::vector<std::string> Prompts()
    {
        std::vector<std::string> texts;
        for (const ui::PromptRecord& record : ui::PromptService::instance().history())
            texts.push_back(record.title.toStdString() + ": " + record.text.toStdString());
        return texts;
    }
};

const std::string kConnectionLost = "Communication Error: Connection lost.";
const std::string kUsbConnectionLost = "Communication Error: Command Timeout Expired.\r\nConnection will be closed.";

int ChangedBytes(const std::vector<uint8_t>& now, const std::vector<uint8_t>& before)
{
    int changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        changed += now[i] != before[i] ? 1 : 0;
    return changed;
}

// Every frame the other mixer received, by code: the reopened link's identify alone.
std::vector<int> CodesReceived(const qzsim::Simulator& sim)
{
    std::vector<int> codes;
    for (const qzsim::LogEntry& entry : sim.Log())
        if (entry.kind == qzsim::LogEntry::Kind::Frame)
            codes.push_back(entry.bytes[3]);
    return codes;
}

TEST_P(AnotherMixer, TheMemoryReReadEndsAsALostLinkAndTheRecordsStay)
{
    const AnotherMixerCase& c = GetParam();
    FaultRig rig(c.slotFamily);
    ASSERT_NO_FATAL_FAILURE(rig.StartMixer());
    const uint8_t clientId = rig.ctx.Link.ClientId;
    const std::vector<uint8_t> records = Records(rig);
    ASSERT_NO_FATAL_FAILURE(ReplaceMixer(rig, c.otherFamily, c.otherUniqueId));
    ui::PromptService::instance().clearHistory();

    // The poll's next read is the mix block's first 256 bytes.
    rig.ctx.Link.Poll.SyncIndex = 0;
    TimerUdpSync(rig.ctx.Link);

    EXPECT_EQ(Prompts(), std::vector<std::string>{kConnectionLost});
    EXPECT_FALSE(rig.OnLine());
    EXPECT_EQ(CodesReceived(*rig.sim), std::vector<int>{CmdIdentify}) << "nothing read from it";
    EXPECT_EQ(rig.sim->CountOf(qzsim::LogEntry::Kind::Ack), 0) << "its identify answer not taken";
    EXPECT_EQ(rig.ctx.Link.ClientId, clientId);
    EXPECT_EQ(ChangedBytes(Records(rig), records), 0) << "the slot's records byte for byte";
}

TEST_P(AnotherMixer, AUsbExchangeEndsAsALostLink)
{
    const AnotherMixerCase& c = GetParam();
    FaultRig rig(c.slotFamily);
    ASSERT_NO_FATAL_FAILURE(rig.StartMixer());
    ASSERT_NO_FATAL_FAILURE(ReplaceMixer(rig, c.otherFamily, c.otherUniqueId));
    ui::PromptService::instance().clearHistory();

    EXPECT_EQ(ExchangeUsbCommand(rig.ctx.Link, FaultRig::kSlot, 50, {0}), SendResult::Lost);

    EXPECT_EQ(Prompts(), std::vector<std::string>{kUsbConnectionLost});
    EXPECT_FALSE(rig.OnLine());
    EXPECT_EQ(CodesReceived(*rig.sim), std::vector<int>{CmdIdentify});
}

// The control: the same mixer back at its address (restarted, its mix changed meanwhile) is
// taken back, and the re-read brings its memory into the record.
TEST(AnotherMixerControl, TheSameMixerRestartedIsTakenBack)
{
    for (const int family : {16, 28}) {
        SCOPED_TRACE(family);
        FaultRig rig(family);
        ASSERT_NO_FATAL_FAILURE(rig.StartMixer());
        ASSERT_NO_FATAL_FAILURE(AnotherMixer::ReplaceMixer(rig, family, false));
        ui::PromptService::instance().clearHistory();

        rig.ctx.Link.Poll.SyncIndex = 0;
        TimerUdpSync(rig.ctx.Link);

        EXPECT_TRUE(AnotherMixer::Prompts().empty());
        EXPECT_TRUE(rig.OnLine());
        EXPECT_EQ(CodesReceived(*rig.sim), (std::vector<int>{CmdIdentify, CmdMemRead}));
        EXPECT_TRUE(rig.ctx.Link.ResyncRequested);
        for (int tick = 0; tick < rig.MemoryBlocks(); ++tick)
            TimerUdpSync(rig.ctx.Link);
        EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothFamilies, AnotherMixer,
    testing::Values(AnotherMixerCase{"otherUnit16", 16, 16, true}, AnotherMixerCase{"otherUnit28", 28, 28, true},
                    AnotherMixerCase{"otherFamilySameId16", 16, 28, false},
                    AnotherMixerCase{"otherFamilySameId28", 28, 16, false}),
    [](const testing::TestParamInfo<AnotherMixerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz::test
