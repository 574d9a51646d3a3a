// A reconnection inside either send routine, against a mixer that gives the reopened link a new
// client id and against one that keeps the old: the program identifies once on the new link and
// takes its id, reads the whole memory once (what changed while the link was down was not
// forwarded), then its re-read poll idles while the mixer is quiet; another client's edit that
// arrives afterwards reaches the record and the strips. The poll is driven tick by tick.

#include "FaultRig.h"
#include "RigScreens.h"

#include "faultkit/FaultColumns.h"

#include "link/ReceiveDispatch.h"
#include "link/SyncPoll.h"
#include "link/UsbSendCommand.h"
#include "screens/strips/StripConsole.h"

namespace qz::test {
namespace {

struct ReconnectionCase {
    const char* name;
    int family;
    bool keepsClientIds;
    bool usb;  // the USB exchange (status read) instead of the send routine (meter poll)
};

void PrintTo(const ReconnectionCase& c, std::ostream* out) { *out << c.name; }

class Reconnection : public testing::TestWithParam<ReconnectionCase> {};

constexpr int kQuietTicks = 10;  // 10 s of the poll's 1000-ms ticks

// An exchange that changes nothing in the mixer.
SendResult QuietExchange(FaultRig& rig, bool usb)
{
    return usb ? ExchangeUsbCommand(rig.ctx.Link, FaultRig::kSlot, 50, {0})
               : ExchangeCommand(rig.ctx.Link, FaultRig::kSlot, CmdMeterPoll, {});
}

// Block reads the poll makes in `ticks` ticks; every tick keeps the 1000-ms interval.
int ReadsInTicks(FaultRig& rig, int ticks)
{
    const int before = rig.FramesOf(CmdMemRead);
    for (int tick = 0; tick < ticks; ++tick)
        EXPECT_EQ(TimerUdpSync(rig.ctx.Link), MemoryPoll::kPollIntervalMs);
    return rig.FramesOf(CmdMemRead) - before;
}

TEST_P(Reconnection, IdentifiesOnceRereadsOnceThenIdlesAndShowsTheNextEdit)
{
    const ReconnectionCase& c = GetParam();
    FaultRig rig(c.family);
    ASSERT_NO_FATAL_FAILURE(rig.StartMixer(c.keepsClientIds));
    OwnedScreens owned;
    const ScreensForgotten forget{rig.ctx};
    strips::InputStripScreen& strips = ShownStrips(rig, owned);
    rig.ctx.Link.Poll.SyncIndex = rig.MemoryBlocks() - 1;  // idle
    ASSERT_EQ(ReadsInTicks(rig, 1), 0);
    const uint8_t oldId = rig.ctx.Link.ClientId;
    rig.sim->ClearLog();

    // The answer is lost once: the link is reopened and the exchange made again.
    rig.sim->SetFault(c.usb ? 50 : CmdMeterPoll, {qzsim::FaultKind::NoAnswer, 1});
    ASSERT_EQ(QuietExchange(rig, c.usb), SendResult::Done);
    ASSERT_EQ(rig.ctx.Link.RetryCount, 1);

    std::vector<std::vector<uint8_t>> identifies;
    int identifiedLink = -1;
    for (const qzsim::LogEntry& entry : rig.sim->FramesWithCode(CmdIdentify)) {
        identifies.push_back(entry.bytes);
        identifiedLink = entry.client;
    }
    EXPECT_EQ(identifies, std::vector<std::vector<uint8_t>>{testsupport::Frame(0, CmdIdentify, kIdentifyArgs)}) << "one identify";
    const uint8_t newId = rig.ctx.Link.ClientId;
    EXPECT_EQ(newId, rig.sim->ClientIds().back()) << "the new link's id taken";
    EXPECT_EQ(newId == oldId, c.keepsClientIds);
    const std::vector<qzsim::LogEntry> sent = rig.sim->FramesWithCode(c.usb ? 50 : CmdMeterPoll);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].bytes[2], newId) << "the exchange made again under the new id";
    EXPECT_EQ(sent[1].client, identifiedLink) << "on the identified link";
    EXPECT_TRUE(rig.ctx.Link.ResyncRequested) << "changes may have been missed while the link was down";

    EXPECT_EQ(ReadsInTicks(rig, rig.MemoryBlocks()), rig.MemoryBlocks()) << "one whole re-read";
    EXPECT_FALSE(rig.ctx.Link.ResyncRequested);
    EXPECT_EQ(ReadsInTicks(rig, kQuietTicks), 0) << "no re-read while the mixer is quiet";
    EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{});
    EXPECT_EQ(rig.FramesOf(CmdIdentify), 1);

    // Another client moves fader 3: a client that now holds the program's old id, or any other
    // when the mixer kept the id.
    const uint8_t sender = c.keepsClientIds ? kOtherClientId : oldId;
    const std::vector<uint8_t> edit = testsupport::Frame(sender, 1, {1, 50, 2});
    rig.sim->InjectFrame(edit);
    std::vector<uint8_t> forwarded{0xFF, 0, 0, 0, 0};
    forwarded.insert(forwarded.end(), edit.begin(), edit.end());
    UDP_MsgReceived(rig.ctx.Link, rig.host, forwarded);

    const uint8_t fader = rig.Big() ? rig.ctx.Image.DeviceState28[FaultRig::kSlot].InFader[2]
                                    : rig.ctx.Image.DeviceState16[FaultRig::kSlot].InFader[2];
    EXPECT_EQ(fader, 50);
    EXPECT_EQ(strips.Console().Look(2).sliderPosition, strips.FaderRange() - 50) << "shown";
    EXPECT_EQ(rig.RecordAgainstMixer(), std::vector<int>{});
    EXPECT_EQ(ReadsInTicks(rig, kQuietTicks), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothRoutines, Reconnection,
    testing::Values(ReconnectionCase{"newId16", 16, false, false}, ReconnectionCase{"keptId16", 16, true, false},
                    ReconnectionCase{"newId28", 28, false, false}, ReconnectionCase{"keptId28", 28, true, false},
                    ReconnectionCase{"usbNewId16", 16, false, true}, ReconnectionCase{"usbKeptId16", 16, true, true},
                    ReconnectionCase{"usbNewId28", 28, false, true}, ReconnectionCase{"usbKeptId28", 28, true, true}),
    [](const testing::TestParamInfo<ReconnectionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qz::test
