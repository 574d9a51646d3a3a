// The output EQ editors' close handling runs however the editor closes: the analyser it switched
// on goes off with its command 33, and the main editor leaves the main-bus screen showing the
// record, so the screen's next edits send what the record holds.

#include "EditorFixture.h"

#include "platform/ui/ShapeSwitch.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"

#include <QComboBox>
#include <QTimer>

#include <functional>

using Frames = std::vector<std::vector<uint8_t>>;

namespace {

struct CloseWay {
    const char* name;
    std::function<void(QDialog&)> close;
};

const CloseWay kWays[] = {
    {"close box", [](QDialog& d) { qz::test::CloseBox(&d); }},
    {"Escape", [](QDialog& d) { qz::test::SendKey(&d, Qt::Key_Escape); }},
    {"reject, as a Cancel does", [](QDialog& d) { d.reject(); }},
    {"closed by the program", [](QDialog& d) { d.close(); }},
};

struct MainFields {
    int hpType, hpFreqHi, hpFreqLo, eqByp, eqType0, eqGain0;
};
MainFields MainFieldsOf(int family)
{
    return family == 1 ? MainFields{2207, 2208, 2209, 2134, 2135, 2167} : MainFields{1108, 1109, 1110, 1035, 1036, 1068};
}

// The user picks an entry of a slope list.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace

class EditorCloseTest : public SimEditorTest, public testing::WithParamInterface<int> {
protected:
    // Opens the bus's editor through its screen's EDIT, switches the analyser on from the editor,
    // runs `edit` and closes the editor the given way; returns when the modal show has returned.
    void OpenEditAndClose(qz::ui::ShapeSwitch* edit, Bus bus, const CloseWay& way,
                          const std::function<void(qz::output_eq::OutputEqEditor&)>& editInside = {})
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            qz::output_eq::OutputEqEditor* editor =
                bus == Bus::Main ? ctx.Screens.FrmEditOut : ctx.Screens.FrmEditAuxGraph;
            if (editor == nullptr)
                return;
            opened = true;
            Click(editor->findChild<qz::ui::ShapeSwitch*>(QStringLiteral("ImageRTAEn")));
            if (editInside)
                editInside(*editor);
            way.close(*editor);
        });
        Click(edit);
        EXPECT_TRUE(opened);
        EXPECT_EQ(ctx.Screens.FrmEditOut, nullptr);
        EXPECT_EQ(ctx.Screens.FrmEditAuxGraph, nullptr);
    }

    // Command 33 went out twice from the editor, on then off, with the editor's source byte.
    void ExpectAnalyserOnThenOff(uint8_t source)
    {
        EXPECT_FALSE(ctx.Analyser.RtaOn);
        const Frames frames = FramesOf(33);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0][5], 1);
        EXPECT_EQ(frames[1][5], 0);
        for (const auto& frame : frames) {
            EXPECT_EQ(frame[4], 1);
            EXPECT_EQ(frame[6], source);
        }
    }
};

TEST_P(EditorCloseTest, MainEditorSwitchesTheAnalyserOffAndLeavesTheMainScreenOnTheRecord)
{
    const int family = GetParam();
    const MainFields f = MainFieldsOf(family);
    StartMixer(family);
    ctx.Tables = qz::BuildLookupTables();
    qz::outputs::FrmMaster master(ctx.Outputs);
    master.Form_Load();
    ctx.Screens.FrmMaster = &master;
    for (const CloseWay& way : kWays) {
        SCOPED_TRACE(way.name);
        // The screen shows a high-pass at 20 Hz and band 1 at 0 dB.
        Byte(f.hpType) = 2;
        Byte(f.hpFreqHi) = 0;
        Byte(f.hpFreqLo) = 20;
        Byte(f.eqByp) = 0;
        Byte(f.eqType0) = 1;
        Byte(f.eqGain0) = 24;
        master.InitFrmMaster();
        sim->ClearLog();

        OpenEditAndClose(master.LabelGeqEdit(), Bus::Main, way, [](qz::output_eq::OutputEqEditor& editor) {
            Enter(editor.TxtHpLpF(0), QStringLiteral("123"));
            Enter(editor.TxtEqGain(0), QStringLiteral("6"));
        });
        ExpectAnalyserOnThenOff(0);
        ASSERT_EQ(Byte(f.hpFreqLo), 123);
        ASSERT_EQ(Byte(f.eqGain0), 36);

        // The screen's next edits carry the record's frequency and gain.
        Choose(master.ComboHpLP(0), 4);
        EXPECT_EQ(FramesOf(36).back(), Expected(36, {1, 0, 0, 4, 0, 123, 0, 0}));
        master.UDEqType(0)->stepUp();
        const auto band = FramesOf(10).back();
        EXPECT_EQ(band[7], 2);
        EXPECT_EQ(band[8], Byte(f.eqGain0));
        EXPECT_EQ(band[8] & 0x7F, 36);
    }
    ctx.Screens.FrmMaster = nullptr;
    StopMixer();
}

TEST_P(EditorCloseTest, AuxEditorSwitchesTheAnalyserOff)
{
    const int family = GetParam();
    StartMixer(family);
    ctx.Tables = qz::BuildLookupTables();
    const int aux = family == 1 ? 5 : 3;
    ctx.Connect.SelectedAux[kSlot] = static_cast<int16_t>(aux);
    qz::outputs::FrmAux screen(ctx.Outputs);
    screen.Form_Load();
    for (const CloseWay& way : kWays) {
        SCOPED_TRACE(way.name);
        sim->ClearLog();
        OpenEditAndClose(screen.LabelGeqEdit(), Bus::Aux, way);
        ExpectAnalyserOnThenOff(static_cast<uint8_t>(aux + 2));
        EXPECT_FALSE(ctx.OutputEq.EditAuxGraphWindowOpen);
    }
    StopMixer();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorCloseTest, testing::Values(0, 1));
