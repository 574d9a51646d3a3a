// Another client changes the output equalisers and filters on a simulated mixer while both
// output EQ editors are open: the editor of the changed bus shows the new values, the other
// one stays as it was, the record keeps the mixer's bytes and the program sends nothing.

#include "link/ReceiveDispatch.h"
#include "platform/ui/GraphHandle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "platform/ui/VerticalFader.h"
#include "screens/SimStripFixture.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "state/LookupTables.h"

#include <QComboBox>
#include <QImage>

#include <functional>
#include <string>

namespace {

using qz::output_eq::OutputEqEditor;
using Bus = qz::outputs::OutputBus;

// Not 0, so that a handler or an address that ignores the aux index would hit the wrong bus. The
// cases use kShownAux + 1 for an aux that no editor shows.
constexpr int kShownAux = 1;
constexpr uint8_t kOtherClient = 2;

// Names the one editor that is allowed to change. The other must keep its exact picture, and with
// Neither both must.
enum class Changes { Main, Aux, Neither };

// One frame from the other client and what it should leave on screen. args starts at frame byte 4
// and may hold at most eight bytes, because FromOtherClient cuts the frame to twelve before the
// end byte. shows is empty where there is no field to read.
struct Case {
    const char* name;
    uint8_t code;
    std::vector<uint8_t> args;
    Changes changes;
    std::function<void(const OutputEqEditor& main, const OutputEqEditor& aux)> shows;
};

// Keeps both output pages and both EQ editors alive over one simulated mixer. The fixture owns the
// windows while ctx.Screens holds plain pointers to them, so each Open needs its Close before the
// next round of a loop.
class ReceivedOutputEqEditorTest : public SimStripTest {
protected:
    void Open(int family)
    {
        StartMixer(family);
        ctx.Tables = qz::BuildLookupTables();
        // The selected aux and the shown flags are in place before any page or editor loads.
        ctx.Connect.SelectedAux[kSlot] = kShownAux;
        ctx.Shell.MasterShown[kSlot] = true;
        ctx.Shell.AuxShown[kSlot] = true;
        master = std::make_unique<qz::outputs::FrmMaster>(ctx.Outputs);
        ctx.Screens.FrmMaster = master.get();
        master->Form_Load();
        auxPage = std::make_unique<qz::outputs::FrmAux>(ctx.Outputs);
        ctx.Screens.FrmAux = auxPage.get();
        auxPage->Form_Load();
        mainEditor = OpenEditor(Bus::Main, ctx.Screens.FrmEditOut, ctx.OutputEq.EditOutWindowOpen);
        auxEditor = OpenEditor(Bus::Aux, ctx.Screens.FrmEditAuxGraph, ctx.OutputEq.EditAuxGraphWindowOpen);
        // Comes last, so that whatever the pages and editors sent while loading is not counted
        // against the received frames.
        sim->ClearLog();
    }

    // As the page's "EDIT" leaves it: the open flag raised, the editor loaded and reachable.
    std::unique_ptr<OutputEqEditor> OpenEditor(Bus bus, OutputEqEditor*& shown, bool& openFlag)
    {
        auto editor = std::make_unique<OutputEqEditor>(ctx.EqEditors, qz::output_eq::EditorInstanceOf(bus));
        openFlag = true;
        // shown refers to the pointer in ctx.Screens. It stays valid when the unique_ptr is
        // returned, since moving ownership does not move the editor.
        shown = editor.get();
        editor->Form_Load();
        return editor;
    }

    void Close()
    {
        // The plain pointers and open flags go first, so nothing in ctx leads to a window that is
        // already destroyed. The mixer stops only after the windows are gone.
        ctx.Screens = {};
        ctx.OutputEq.EditOutWindowOpen = false;
        ctx.OutputEq.EditAuxGraphWindowOpen = false;
        mainEditor.reset();
        auxEditor.reset();
        master.reset();
        auxPage.reset();
        StopMixer();
    }

    // The mixer applies the other client's frame; the program handles it as forwarded.
    void FromOtherClient(uint8_t code, const std::vector<uint8_t>& args)
    {
        std::vector<uint8_t> frame{0xF0, 0x16, kOtherClient, code};
        frame.insert(frame.end(), args.begin(), args.end());
        // Pads short arguments with zeros to twelve bytes, and the end byte makes thirteen. The
        // longest cases, with eight arguments, fill it exactly: 4 + 8 = 12.
        frame.resize(12, 0);
        frame.push_back(0xF7);
        sim->InjectFrame(frame);
        qz::RC_CommandHandler(ctx.Link, kSlot, frame);
    }

    std::unique_ptr<qz::outputs::FrmMaster> master;
    std::unique_ptr<qz::outputs::FrmAux> auxPage;
    std::unique_ptr<OutputEqEditor> mainEditor;
    std::unique_ptr<OutputEqEditor> auxEditor;
};

QString Text(const qz::ui::ValueField* field) { return field->text(); }

const std::vector<Case>& Cases()
{
    // The order matters, because all cases run on the same open editors and each starts from what
    // the earlier ones left. The flat cases need the gains set before them, and "on again" needs
    // the bypass.
    static const std::vector<Case> cases = {
        {"main band 2: peak, +8 dB, 1000 Hz, Q 2.3", 10, {1, 0, 2, 2, 40, 0x03, 0xE8, 20}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             // Frequencies travel high byte first: 0x03, 0xE8 is 1000.
             EXPECT_EQ(Text(main.TxtEqFreq(2)), "1000");
             // Gain codes count half decibels around 24, so 40 gives (40 - 24) / 2 = 8.
             EXPECT_EQ(Text(main.TxtEqGain(2)), "8");
             EXPECT_EQ(Text(main.TxtEqQ(2)), "2.3");
             EXPECT_FALSE(main.Label5(2)->isHidden());
         }},
        // Below the editor's range: shown at its 20 Hz end, the record keeps 10.
        {"main band 0 at 10 Hz", 10, {1, 0, 0, 1, 24, 0, 10, 5}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) { EXPECT_EQ(Text(main.TxtEqFreq(0)), "20"); }},
        {"aux band 1 bypassed at -8 dB", 10, {2, kShownAux, 1, 0, 0x80 | 8, 0x01, 0xF4, 7}, Changes::Aux,
         [](const OutputEqEditor&, const OutputEqEditor& aux) {
             // Apart from its 0x80 bit the gain byte is 8, and (8 - 24) / 2 = -8. A bypassed band
             // still shows its gain and frequency; only its label is hidden.
             EXPECT_EQ(Text(aux.TxtEqGain(1)), "-8");
             EXPECT_EQ(Text(aux.TxtEqFreq(1)), "500");
             EXPECT_TRUE(aux.Label5(1)->isHidden());
         }},
        {"another aux's band", 10, {2, kShownAux + 1, 0, 2, 44, 0x10, 0x00, 9}, Changes::Neither, nullptr},
        {"main GEQ band 30 at +12 dB", 13, {0, 0, 30, 48}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             // The knob runs against the gain: its position is 48 minus the code, so the top gain,
             // code 48, is position 0.
             EXPECT_EQ(main.Knob(30)->position(), 0);
             EXPECT_EQ(Text(main.TxtGeqGain(30)), "12");
         }},
        {"aux GEQ band 5 at -7 dB", 13, {1, kShownAux, 5, 10}, Changes::Aux,
         [](const OutputEqEditor&, const OutputEqEditor& aux) {
             // Code 10 gives position 48 - 10 = 38 and (10 - 24) / 2 = -7 dB.
             EXPECT_EQ(aux.Knob(5)->position(), 38);
             EXPECT_EQ(Text(aux.TxtGeqGain(5)), "-7");
         }},
        {"another aux's GEQ band", 13, {1, kShownAux + 1, 5, 40}, Changes::Neither, nullptr},
        {"aux GEQ flat", 12, {1, kShownAux}, Changes::Aux,
         [](const OutputEqEditor&, const OutputEqEditor& aux) {
             // Flat is code 24, where the knob position is also 24. Band 5 was at -7 dB until now,
             // so the loop sees a real reset.
             for (int band = 0; band < 31; ++band) {
                 EXPECT_EQ(aux.Knob(band)->position(), 24) << band;
                 EXPECT_EQ(Text(aux.TxtGeqGain(band)), "0") << band;
             }
             EXPECT_FALSE(aux.LabelGEqFlat()->isActive());
         }},
        {"main GEQ bypassed", 11, {0, 0, 1}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             // The caption names the state of the equaliser, not of the bypass: a bypass argument
             // of 1 reads "OFF" and also disables the frame.
             EXPECT_EQ(main.LabelCheckGeqByp()->caption(), "OFF");
             EXPECT_FALSE(main.FrameInput(0)->isEnabled());
             EXPECT_TRUE(main.Label5G(0)->isHidden());
         }},
        {"main GEQ on again", 11, {0, 0, 0}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             EXPECT_EQ(main.LabelCheckGeqByp()->caption(), "ON");
             EXPECT_TRUE(main.FrameInput(0)->isEnabled());
         }},
        {"main PEQ flat", 9, {1, 0}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             // Band 2 still had its +8 dB from the first case, so this cannot pass on untouched
             // fields alone.
             for (int band = 0; band < 8; ++band)
                 EXPECT_EQ(Text(main.TxtEqGain(band)), "0") << band;
             EXPECT_FALSE(main.LabelEqFlat()->isActive());
         }},
        {"aux PEQ off", 8, {2, kShownAux, 1}, Changes::Aux,
         [](const OutputEqEditor&, const OutputEqEditor& aux) {
             EXPECT_EQ(aux.LabelCheckEqByp()->caption(), "OFF");
             EXPECT_FALSE(aux.FrameEq4(0)->isEnabled());
         }},
        {"main high-pass, slope 2 at 120 Hz", 36, {1, 0, 0, 2, 0, 120}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             // The combo index is the slope number itself, and slope 0 stands for bypass, as the
             // next case shows.
             EXPECT_EQ(main.ComboHpLP(0)->currentIndex(), 2);
             EXPECT_EQ(Text(main.TxtHpLpF(0)), "120");
             // Labels 0 to 7 belong to the eight bands; index 8 is the high-pass filter.
             EXPECT_FALSE(main.Label5(8)->isHidden());
         }},
        {"main high-pass bypassed", 36, {1, 0, 0, 0, 0, 120}, Changes::Main,
         [](const OutputEqEditor& main, const OutputEqEditor&) {
             EXPECT_EQ(main.ComboHpLP(0)->currentIndex(), 0);
             EXPECT_TRUE(main.Label5(8)->isHidden());
         }},
        {"aux low-pass, slope 3 at 8000 Hz", 36, {2, kShownAux, 1, 3, 0x1F, 0x40}, Changes::Aux,
         [](const OutputEqEditor&, const OutputEqEditor& aux) {
             EXPECT_EQ(aux.ComboHpLP(1)->currentIndex(), 3);
             EXPECT_EQ(Text(aux.TxtHpLpF(1)), "8000");
         }},
        {"another aux's low-pass", 36, {2, kShownAux + 1, 1, 1, 0x03, 0x00}, Changes::Neither, nullptr},
    };
    return cases;
}

TEST_F(ReceivedOutputEqEditorTest, TheOpenEditorOfTheChangedBusShowsItAndNothingIsSent)
{
    for (int family : {0, 1}) {
        Open(family);
        for (const Case& c : Cases()) {
            SCOPED_TRACE(testing::Message() << "family " << family << ": " << c.name);
            // Taken anew for every case, since earlier cases have already changed the editors. The
            // comparison is of whole pictures, so a repaint of any other control would be noticed
            // too.
            const QImage mainBefore = mainEditor->grab().toImage();
            const QImage auxBefore = auxEditor->grab().toImage();
            FromOtherClient(c.code, c.args);
            if (c.shows)
                c.shows(*mainEditor, *auxEditor);
            if (c.changes != Changes::Main) {
                EXPECT_TRUE(mainEditor->grab().toImage() == mainBefore);
            }
            if (c.changes != Changes::Aux) {
                EXPECT_TRUE(auxEditor->grab().toImage() == auxBefore);
            }
            // Checked after every case, so that a flag left raised is reported with the frame that
            // caused it.
            EXPECT_EQ(ctx.OutputEq.EqSendEnabled, 0);
            EXPECT_FALSE(ctx.Link.ControlsBeingSet);
        }
        // Compared once all cases have run: the program's record and the mixer's memory must have
        // taken the same bytes, including those for the aux that no editor shows.
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock()) << family;
        // The injected frames carry the other client's number, so a logged frame with any
        // different number was sent by the program.
        for (const qzsim::LogEntry& entry : sim->Log())
            EXPECT_FALSE(entry.kind == qzsim::LogEntry::Kind::Frame && entry.client != kOtherClient) << family;
        Close();
    }
}

// A memory block over a bus's graphic EQ reaches its open editor through the section refresh.
TEST_F(ReceivedOutputEqEditorTest, AMemoryBlockOverAGraphicEqMovesTheOpenEditorsKnobs)
{
    for (int family : {0, 1}) {
        for (const bool main : {true, false}) {
            SCOPED_TRACE(testing::Message() << "family " << family << (main ? " main" : " aux"));
            Open(family);
            // The two references let one body serve both directions: the block goes to one bus and
            // the other editor must stay still.
            OutputEqEditor& changed = main ? *mainEditor : *auxEditor;
            OutputEqEditor& other = main ? *auxEditor : *mainEditor;
            const QImage otherBefore = other.grab().toImage();
            // The gains sit at 256 + their record offset, aux by aux.
            const int mainGeq = family == 1 ? 2176 : 1077;
            const int auxGeq = family == 1 ? 2382 : 1233;
            // Each aux takes 31 bytes, one per band. For aux 1 of family 0 this is 256 + 1233 + 31
            // = 1520, sent as 0x05, 0xF0.
            const int address = 256 + (main ? mainGeq : auxGeq + 31 * kShownAux);
            std::vector<uint8_t> frame{0xF0, 0x16, kOtherClient, 17, static_cast<uint8_t>(address >> 8),
                                       static_cast<uint8_t>(address), 0, 31};
            // Each band gets its own code, 10 to 40, so gains shifted by a band would show.
            // Position 48 - (band + 10) is the 38 - band expected below.
            for (int band = 0; band < 31; ++band)
                frame.push_back(static_cast<uint8_t>(band + 10));
            frame.push_back(0xF7);
            sim->InjectFrame(frame);
            qz::RC_CommandHandler(ctx.Link, kSlot, frame);

            for (int band = 0; band < 31; ++band)
                EXPECT_EQ(changed.Knob(band)->position(), 38 - band) << band;
            EXPECT_EQ(Text(changed.TxtGeqGain(0)), "-7");
            EXPECT_TRUE(other.grab().toImage() == otherBefore);
            EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
            for (const qzsim::LogEntry& entry : sim->Log())
                EXPECT_FALSE(entry.kind == qzsim::LogEntry::Kind::Frame && entry.client != kOtherClient);
            Close();
        }
    }
}

// A closed editor is not touched: the change reaches the record and the page only.
TEST_F(ReceivedOutputEqEditorTest, AClosedEditorIsNotRepainted)
{
    Open(0);
    const QImage before = mainEditor->grab().toImage();
    // Only the flag is lowered; the editor and its pointer in ctx.Screens remain, so the flag
    // alone has to keep the handler away from it.
    ctx.OutputEq.EditOutWindowOpen = false;
    FromOtherClient(13, {0, 0, 3, 40});
    FromOtherClient(11, {0, 0, 1});
    EXPECT_TRUE(mainEditor->grab().toImage() == before);
    EXPECT_EQ(ctx.Image.DeviceState16[kSlot].MainGeq[3], 40);
    // The frame carries 1 while the record is expected to hold 3, so this field is not a plain
    // copy of the argument.
    EXPECT_EQ(ctx.Image.DeviceState16[kSlot].MainGeqByp, 3);
    Close();
}

} // namespace
