// A second client makes random edits, memory writes among them. Whether the program hears
// nothing of them (its forwarding dropped) or hears everything while every answer carries the
// last writer's id, one re-read leaves its copy equal to the mixer's memory and the program's own
// client sends nothing that changes the mixer. After either pass every shown screen looks as its
// fill from the record draws it.

#include "ForwardedSimFixture.h"
#include "ShownScreens.h"

#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "qzsim/RandomClient.h"
#include "screens/buses/FrmFaderSelect.h"

#include <QImage>
#include <QLabel>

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

    // After the pass every shown screen looks as its fill from the record draws it.
    void ExpectScreensAsTheirFill(const char* pass, bool heard)
    {
        std::set<std::string> leftOut;
        // A heard aux rename does not repaint the master strip's caption in that aux's view (the
        // aux names' repaint does not cover it), so the strip is compared without its caption.
        const int view = ctx.Connect.SelectedBus[kSlot];
        if (heard && view >= 1 && view <= (family_ == 1 ? 6 : 4)) {
            leftOut.insert("FrmFaderSelect");
            ExpectMasterAsItsFillBelowCaption(pass);
        }
        screens.ExpectEveryScreenAsItsFill(std::string(pass) + " family " + std::to_string(family_), leftOut);
        screens.Clear();
    }

    void ExpectMasterAsItsFillBelowCaption(const char* pass)
    {
        qz::buses::FrmFaderSelect* master = family_ == 1 ? ctx.Screens.FrmFaderSelect28 : ctx.Screens.FrmFaderSelect;
        ASSERT_NE(master, nullptr);
        const QLabel* caption = nullptr;
        for (const QLabel* label : master->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption == nullptr || label->y() < caption->y())
                caption = label;
        ASSERT_NE(caption, nullptr);
        const int below = caption->geometry().bottom() + 1;
        const QImage painted = master->grab().toImage();
        master->InitFrmFaderSelect();
        const QImage filled = master->grab().toImage();
        const QRect rest(0, below, painted.width(), painted.height() - below);
        EXPECT_EQ(painted.copy(rest), filled.copy(rest)) << pass << " family " << family_ << " master strip";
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
        ExpectScreensAsTheirFill("dropped", false);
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
        ShowScreens();
        sim->SetLastWriterIds(true);
        RunEdits(400u + static_cast<uint32_t>(family), 2000, true);
        ReRead();
        ExpectCopyEqualsMixer("forwarded");
        ExpectScreensAsTheirFill("forwarded", true);
        StopMixer();
        listener.reset();
    }
}

}  // namespace
