// A second client makes random edits on a simulated mixer; the program, hearing them only
// through the forwarded messages, ends with the mixer's own memory and sends nothing back.

#include "ForwardedSimFixture.h"
#include "ShownScreens.h"

#include "faultkit/AdversarialMemory.h"
#include "faultkit/RecordCompare.h"
#include "qzsim/RandomClient.h"
#include "state/SetupPacking.h"

#include <map>
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"

namespace {

class ConvergenceTest : public ForwardedSimTest {
protected:
    // Injects the frames of `edits` random edits one edit at a time, each once the program
    // has handled the previous one.
    void RunEdits(int family, uint32_t seed, int edits)
    {
        qzsim::RandomClient other(family == 1 ? 28 : 16, seed, 9);
        int sent = 0;
        for (int i = 0; i < edits; ++i) {
            for (const std::vector<uint8_t>& frame : other.NextEdit()) {
                sim->InjectFrame(frame);
                ++sent;
            }
            WaitForReceived(sent);
            ASSERT_EQ(received, sent) << "edit " << i;
        }
    }

    int PresetNumber() const
    {
        return family_ == 1 ? ctx.Image.DeviceSetup28[kSlot].PresetNumber : ctx.Image.DeviceSetup16[kSlot].PresetNumber;
    }
    int RtaSamples() const
    {
        return family_ == 1 ? ctx.Image.DeviceSetup28[kSlot].RtaSamples : ctx.Image.DeviceSetup16[kSlot].RtaSamples;
    }

    void Start(int family)
    {
        Listen();
        StartMixer(family);
        ctx.Image.DeviceSetup16[kSlot].PresetNumber = sim->MemoryAt(218);
        ctx.Image.DeviceSetup28[kSlot].PresetNumber = sim->MemoryAt(222);
    }

    void Stop()
    {
        StopMixer();
        listener.reset();
    }

    qz::MixerFamily FamilyId() const { return family_ == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16; }

    // Both records, setup included, take what the mixer holds.
    void AdoptWholeMemory()
    {
        const auto memory = sim->MemorySnapshot();
        std::copy(memory.begin(), memory.end(), ctx.Image.MemoryBuffer.begin());
        if (family_ == 1)
            qz::UnpackSetup28(ctx.Image, kSlot, ctx);
        else
            qz::UnpackSetup16(ctx.Image, kSlot, ctx);
        AdoptMixerMemory();
    }

    // Edits of another client among which preset recalls, factory recalls and stores come often;
    // after each edit, those included, the whole record is compared with the mixer's memory.
    void RunRecallsAndEdits(uint32_t seed, int edits)
    {
        qzsim::RandomClient other(family_ == 1 ? 28 : 16, seed, 9);
        other.SetRecallOneIn(1);
        int sent = received;
        std::map<int, int> recalls;
        for (int i = 0; i < edits; ++i) {
            const std::vector<std::vector<uint8_t>> frames = other.NextEdit();
            for (const std::vector<uint8_t>& frame : frames) {
                sim->InjectFrame(frame);
                ++sent;
            }
            ASSERT_TRUE(WaitForReceived(sent)) << "edit " << i;
            const int code = frames.front()[3];
            ++recalls[code];
            ASSERT_EQ(qz::faults::RecordMismatch(ctx.Image, kSlot, FamilyId(), sim->MemorySnapshot(), 8), "")
                << "family " << family_ << " edit " << i << " code " << code;
        }
        for (int code : {23, 55, 56})
            EXPECT_GT(recalls[code], 0) << "code " << code;
    }

    void ExpectConverged(int family)
    {
        const std::vector<uint8_t> copy = RecordInDeviceOrder();
        const std::vector<uint8_t> mixer = MixerMixBlock();
        ASSERT_EQ(copy.size(), mixer.size());
        for (std::size_t k = 0; k < copy.size(); ++k)
            EXPECT_EQ(copy[k], mixer[k]) << "family " << family << " address " << k + 256;
        EXPECT_EQ(RtaSamples(), sim->MemoryAt(204)) << family;
        EXPECT_EQ(PresetNumber(), sim->MemoryAt(family == 1 ? 222 : 218)) << family;
        // The program's client (the first connected) only read memory.
        for (const qzsim::LogEntry& entry : sim->Log()) {
            if (entry.kind == qzsim::LogEntry::Kind::Frame && entry.client == 1) {
                EXPECT_EQ(entry.bytes[3], 16) << family;
            }
        }
    }
};

TEST_F(ConvergenceTest, TheRecordEndsAsTheMixersMemoryAndNothingIsSentBack)
{
    for (int family : {0, 1}) {
        Start(family);
        RunEdits(family, 2024u + static_cast<uint32_t>(family), 2000);
        ExpectConverged(family);
        Stop();
    }
}

// With the output pages shown the equaliser, filter and switch handlers also run the pages'
// own apply operations, which take what their controls show back into the record.
TEST_F(ConvergenceTest, TheOutputPagesShownKeepTheBytesAsReceived)
{
    for (int family : {0, 1}) {
        Start(family);
        qz::outputs::FrmMaster master(ctx.Outputs);
        qz::outputs::FrmAux aux(ctx.Outputs);
        ctx.Screens.FrmMaster = &master;
        ctx.Screens.FrmAux = &aux;
        ctx.Shell.MasterShown[kSlot] = true;
        ctx.Shell.AuxShown[kSlot] = true;
        ctx.Connect.SelectedAux[kSlot] = 1;
        master.Form_Load();
        aux.Form_Load();
        master.InitFrmMaster();
        aux.InitFrmAux();
        RunEdits(family, 3024u + static_cast<uint32_t>(family), 2000);
        ExpectConverged(family);
        ctx.Screens = {};
        Stop();
    }
}

// The mixer's factory state and its presets hold the adversarial memory, and the memory itself
// starts with it; every screen of the family and both output EQ editors are shown, so every
// recall's re-read fills them all. The record equals the mixer after every edit.
TEST_F(ConvergenceTest, RecallsAndStoresOfAnAdversarialMemoryLeaveTheRecordAsTheMixer)
{
    for (int family : {0, 1}) {
        Start(family);
        synctest::ShownScreens screens(ctx);
        screens.Build(family);
        screens.OpenOutputEqEditors();
        qz::faults::MakeAdversarialMixer(*sim, FamilyId(), true);
        ASSERT_TRUE(WaitForReceived(5)) << "the five stores";
        AdoptWholeMemory();
        ASSERT_NO_FATAL_FAILURE(RunRecallsAndEdits(5024u + static_cast<uint32_t>(family), 600));
        ExpectConverged(family);
        screens.Clear();
        Stop();
    }
}

} // namespace
