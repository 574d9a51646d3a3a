// A second client makes random edits, memory writes among them. Whether the program hears
// nothing of them (its forwarding dropped) or hears everything while every answer carries the
// last writer's id, one re-read leaves its copy equal to the mixer's memory and the program's own
// client sends nothing that changes the mixer. After the pass the program heard nothing of, every
// shown screen looks as its fill from the record draws it.

#include "ForwardedSimFixture.h"
#include "ShownScreens.h"

#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "qzsim/RandomClient.h"

namespace {

class RefreshConvergence : public ForwardedSimTest {
protected:
    // `edits` random edits of client 9; with `heard`, each edit's forwarded frames are handled
    // by the program before the next edit.
    void RunEdits(uint32_t seed, int edits, bool heard)
    {
        qzsim::RandomClient other(family_ == 1 ? 28 : 16, seed, 9);
        other.SetMemoryWrites(true);
        other.Skip({23, 55});  // whole re-reads of their own
        int sent = 0;
        for (int i = 0; i < edits; ++i) {
            for (const std::vector<uint8_t>& frame : other.NextEdit()) {
                sim->InjectFrame(frame);
                ++sent;
            }
            if (heard) {
                ASSERT_TRUE(WaitForReceived(sent)) << "edit " << i;
            }
        }
    }

    // One exchange whose answer carries a foreign id, then the poll's pass.
    void ReRead()
    {
        ASSERT_EQ(qz::ExchangeCommand(ctx.Link, kSlot, 26, {}), qz::SendResult::Done);
        ASSERT_TRUE(ctx.Link.ResyncRequested);
        ASSERT_TRUE(qz::faults::RunWholeReRead(ctx.Link, family_));
    }

    void ExpectCopyEqualsMixer(const char* pass)
    {
        const auto family = family_ == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        EXPECT_EQ(qz::faults::RecordDifferences(ctx.Image, kSlot, family, sim->MemorySnapshot()), std::vector<int>{})
            << pass << " family " << family_;
        ExpectNothingChangedByTheProgram(pass);
    }

    // The main view of the smaller family, an aux view of the larger, drawn from the record.
    void ShowScreens()
    {
        ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(family_ == 1 ? 2 : 0);
        ctx.Connect.SelectedInput[kSlot] = 3;
        ctx.Connect.SelectedAux[kSlot] = 1;
        screens.Build(family_);
        screens.RefillAll();
    }

    // After the pass every shown screen looks as its fill from the record draws it. Left out: the
    // output page while the monitor is routed to the aux pair with its faders linked, where the
    // page's fill mirrors the pair's levels (and the copy of the second one) as its fader rule
    // says; the mixer's memory may hold two levels there.
    void ExpectScreensAsTheirFill(const char* pass)
    {
        const auto routing = [](const auto& record) { return (record.MonToAux & 0x7F) == 1 && record.MonLink == 1; };
        const bool mirrored = family_ == 1 ? routing(ctx.Image.DeviceState28[kSlot]) : routing(ctx.Image.DeviceState16[kSlot]);
        std::set<std::string> leftOut;
        if (mirrored)
            leftOut.insert("FrmOutput28");
        screens.ExpectEveryScreenAsItsFill(std::string(pass) + " family " + std::to_string(family_), leftOut);
        screens.Clear();
    }

    synctest::ShownScreens screens{ctx};
};

TEST_F(RefreshConvergence, ForwardingDroppedThenOneReRead)
{
    for (int family : {0, 1}) {
        Listen();
        StartMixer(family);
        ShowScreens();
        sim->SetForwardingDropped(1, true);
        RunEdits(300u + static_cast<uint32_t>(family), 2000, false);
        sim->SetForeignClientId(1, 9);
        ReRead();
        ExpectCopyEqualsMixer("dropped");
        ExpectScreensAsTheirFill("dropped");
        EXPECT_EQ(received, 0);
        StopMixer();
        listener.reset();
    }
}

TEST_F(RefreshConvergence, ForwardedWithLastWriterIds)
{
    for (int family : {0, 1}) {
        Listen();
        StartMixer(family);
        sim->SetLastWriterIds(true);
        RunEdits(400u + static_cast<uint32_t>(family), 2000, true);
        ReRead();
        ExpectCopyEqualsMixer("forwarded");
        StopMixer();
        listener.reset();
    }
}

}  // namespace
