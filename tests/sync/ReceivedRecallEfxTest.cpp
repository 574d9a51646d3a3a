// Another client recalls a preset while the effects editor is open: the editor's fill after the
// re-read shows the mixer's values and leaves them in the record as read, an FX1 low-pass the
// editor would repair on opening among them.

#include "ForwardedSimFixture.h"

#include "link/ReceiveDispatch.h"
#include "screens/effects/EfxRecordMap.h"
#include "screens/effects/FrmEditEfx.h"
#include "state/LookupTables.h"
#include "sync/SyncFixture.h"

namespace {

class ReceivedRecallEfxTest : public ForwardedSimTest {
protected:
    std::span<uint8_t> Record()
    {
        if (family_ == 1)
            return qz::RecordBytes(ctx.Image.DeviceState28[kSlot]);
        return qz::RecordBytes(ctx.Image.DeviceState16[kSlot]);
    }

    // The mixer and the record hold an FX1 low-pass of 0 Hz.
    void LowPassAtZeroHz()
    {
        AdoptMixerMemory();
        const qz::effects::EfxFilterFields& lowPass = qz::effects::EfxRecordMapFor(family_).filters[5];
        Record()[static_cast<std::size_t>(lowPass.freqHi)] = 0;
        Record()[static_cast<std::size_t>(lowPass.freqLo)] = 0;
        sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder());
    }

    void OpenEditor()
    {
        ctx.Tables = qz::BuildLookupTables();
        ctx.Shell.EditEfxShown[kSlot] = true;
        editor = std::make_unique<qz::effects::FrmEditEfx>(ctx.Efx);
        ctx.Screens.FrmEditEfx = editor.get();
        editor->Form_Load();
    }

    void CloseEditor()
    {
        ctx.Screens = {};
        editor.reset();
    }

    std::unique_ptr<qz::effects::FrmEditEfx> editor;
};

TEST_F(ReceivedRecallEfxTest, TheEditorsFillAfterAReceivedRecallLeavesTheRecordAsRead)
{
    for (int family : {0, 1}) {
        for (const char* recall : {"F0 16 02 17 00 00 00 00 00 00 00 00 F7", "F0 16 02 37 00 00 00 00 00 00 00 00 F7"}) {
            family_ = family;
            StartMixer(family);
            LowPassAtZeroHz();
            OpenEditor();
            sim->ClearLog();

            qz::RC_CommandHandler(ctx.Link, kSlot, qz::sync::test::Frame(recall));

            const auto copy = RecordInDeviceOrder();
            const auto mixer = MixerMixBlock();
            for (std::size_t k = 0; k < copy.size() && k < mixer.size(); ++k)
                EXPECT_EQ(copy[k], mixer[k]) << "family " << family << " " << recall << " address " << k + qz::kSetupBlockSize;
            ExpectNothingChangedByTheProgram(recall);
            CloseEditor();
            StopMixer();
        }
    }
}

}  // namespace
