// The name editors: filling, Update and Cancel per group, and the blink of unsent edits.

#include "SetupFixture.h"

#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"

#include "platform/ui/ShapeSwitch.h"
#include "setup/FrmSetup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace qz::test {
namespace {

// Drives the two name editors through their click and timer handlers and checks both sides of an
// edit: the name tables in the image and the write frames the simulated mixer logged. The editors
// fill their boxes when constructed, so the tests set up the image first. Update stores and sends
// a whole group, Cancel loads it back from the image, and the timer tick marks groups whose boxes
// differ from the stored names. The two helpers take a logged frame apart.
class NameEditorTest : public SetupTest {
protected:
    // The data length stands in bytes 6 and 7, high byte first, and the data begins at byte 8. A
    // write of 32 bytes has 0 and 32 there. The frame must be complete, since its size is not
    // checked.
    static std::vector<uint8_t> Payload(const qzsim::LogEntry& frame)
    {
        const int count = frame.bytes[6] * 256 + frame.bytes[7];
        return {frame.bytes.begin() + 8, frame.bytes.begin() + 8 + count};
    }
    // High byte first: 5 and 103 give 5 * 256 + 103 = 1383.
    static int Address(const qzsim::LogEntry& frame) { return frame.bytes[4] * 256 + frame.bytes[5]; }
};

TEST_F(NameEditorTest, BoxesPerFamilyAreFilledFromTheNameTables)
{
    image.AuxNames16[3] = "Wedge";
    image.InputNames28[29] = "Last";
    image.DeviceName28 = "Front of House";
    FrmLabels editor16(ctx);
    FrmLabels28 editor28(ctx);
    EXPECT_EQ(editor16.windowTitle(), QStringLiteral("Edit Name"));
    EXPECT_EQ(editor16.Timer1().interval(), 1000);
    EXPECT_TRUE(editor16.Timer1().isActive());

    // Indexed by group number, so the order follows the group constants and each array needs
    // kGroupCount entries.
    const int counts16[] = {16, 4, 4, 1, 4};
    const int counts28[] = {30, 6, 8, 1, 4};
    for (int g = 0; g < NameEditor::kGroupCount; ++g) {
        EXPECT_EQ(editor16.BoxCount(g), counts16[g]);
        EXPECT_EQ(editor28.BoxCount(g), counts28[g]);
    }
    EXPECT_EQ(editor16.Box(GroupAux, 3)->text(), QStringLiteral("Wedge"));
    EXPECT_EQ(editor28.Box(GroupInput, 29)->text(), QStringLiteral("Last"));
    EXPECT_EQ(editor28.Box(GroupDevice, 0)->text(), QStringLiteral("Front of House"));
    // The limits equal the field widths in the mixer: 16 characters for the device name, 8 for the
    // others.
    EXPECT_EQ(editor28.Box(GroupDevice, 0)->maxLength(), 16);
    EXPECT_EQ(editor28.Box(GroupFx, 0)->maxLength(), 8);
}

TEST_F(NameEditorTest, UpdateStoresTheGroupAndSendsTheWholeFieldInOneWrite)
{
    ConnectMixer(16);
    FrmLabels editor(ctx);
    editor.Box(GroupAux, 1)->setText(QStringLiteral("Monitor"));
    // An emptied name is stored as an empty string but sent as eight blanks, which overwrite the
    // old name in the mixer.
    editor.Box(GroupAux, 2)->setText(QString());
    editor.LabelUpdateGUIClick(2 * GroupAux);

    // Code 17 is the write. One frame carries all four aux names, 4 * 8 = 32 bytes, including
    // those not edited; name 1 takes bytes 8 to 15.
    const auto writes = sim->FramesWithCode(17);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(Address(writes[0]), 1383);
    const auto payload = Payload(writes[0]);
    ASSERT_EQ(payload.size(), 32u);
    EXPECT_EQ(std::string(payload.begin() + 8, payload.begin() + 16), "Monitor ");
    EXPECT_EQ(std::string(payload.begin() + 16, payload.begin() + 24), "        ");
    EXPECT_EQ(image.AuxNames16[1], "Monitor");
    EXPECT_EQ(image.AuxNames16[2], "");
    EXPECT_EQ(sim->ReadMemory(1383 + 8, 7), (std::vector<uint8_t>{'M', 'o', 'n', 'i', 't', 'o', 'r'}));
}

TEST_F(NameEditorTest, InputUpdateOfThe28FamilyWritesAllThirtyTwoNames)
{
    ConnectMixer(28);
    // The editor has boxes for names 0 to 29 only. This letter goes straight into the record of a
    // name without a box, and must come back at byte 31 * 8 = 248 of the 256 sent: such names are
    // taken from the record, not blanked.
    image.DeviceState28[0].InName(31, 0) = 'Z';
    FrmLabels28 editor(ctx);
    editor.Box(GroupInput, 0)->setText(QStringLiteral("Kick"));
    editor.LabelUpdateGUIClick(2 * GroupInput);

    const auto writes = sim->FramesWithCode(17);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(Address(writes[0]), 256);
    const auto payload = Payload(writes[0]);
    ASSERT_EQ(payload.size(), 256u);
    EXPECT_EQ(std::string(payload.begin(), payload.begin() + 8), "Kick    ");
    EXPECT_EQ(payload[31 * 8], 'Z');
}

TEST_F(NameEditorTest, DeviceNameReachesTheGridOnlyWhileConnected)
{
    ConnectMixer(16);
    {
        FrmLabels editor(ctx);
        editor.Box(GroupDevice, 0)->setText(QStringLiteral("Main Hall"));
        editor.LabelUpdateGUIClick(2 * GroupDevice);
    }
    // Grid row 1 shows DeviceTable[0].
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColName), "Main Hall");
    EXPECT_EQ(image.DeviceTable[0].Name, "Main Hall");

    // With the flag down, Update still stores the name in the image, but the grid row keeps the
    // earlier one.
    image.DeviceTable[0].Connected = 0;
    FrmLabels editor(ctx);
    editor.Box(GroupDevice, 0)->setText(QStringLiteral("Side Hall"));
    editor.LabelUpdateGUIClick(2 * GroupDevice);
    EXPECT_EQ(image.DeviceName16, "Side Hall");
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColName), "Main Hall");
}

TEST_F(NameEditorTest, AnEditedGroupBlinksUntilUpdateOrCancel)
{
    FrmLabels editor(ctx);
    const auto tick = [&] { editor.Timer1_Timer(); };
    editor.Box(GroupFx, 0)->setText(QStringLiteral("Plate"));
    editor.Box(GroupDca, 0)->setText(QStringLiteral("Drums  "));  // trailing blanks never match

    // The first tick after an edit lights the frame and the next one darkens it; an unchanged
    // group stays dark throughout.
    tick();
    EXPECT_TRUE(editor.GroupChanged(GroupFx));
    EXPECT_FALSE(editor.GroupChanged(GroupAux));
    EXPECT_EQ(editor.UpdateFrameColor(GroupFx), NameEditor::BlinkOnColor());
    EXPECT_EQ(editor.UpdateFrameColor(GroupAux), NameEditor::BlinkOffColor());
    tick();
    EXPECT_EQ(editor.UpdateFrameColor(GroupFx), NameEditor::BlinkOffColor());

    editor.LabelUpdateGUIClick(2 * GroupFx);
    editor.LabelUpdateGUIClick(2 * GroupDca);
    // Two ticks, so that the checks do not depend on which half of the blink comes first.
    tick();
    tick();
    EXPECT_FALSE(editor.GroupChanged(GroupFx));
    // The name is stored without its trailing blanks while the box keeps them, so Update alone
    // does not end the blink. Cancel does, by loading the stored Drums back into the box.
    EXPECT_TRUE(editor.GroupChanged(GroupDca));

    editor.LabelUpdateGUIClick(2 * GroupDca + 1);
    EXPECT_EQ(editor.Box(GroupDca, 0)->text(), QStringLiteral("Drums"));
    tick();
    EXPECT_FALSE(editor.GroupChanged(GroupDca));
    EXPECT_EQ(editor.UpdateFrameColor(GroupDca), NameEditor::BlinkOffColor());
}

TEST_F(NameEditorTest, CancelReloadsTheGroupAndSendsNothing)
{
    ConnectMixer(16);
    // Set before the editor is built and different from the new text, so that Vox in the box can
    // only come from the reload.
    image.InputNames16[0] = "Vox";
    FrmLabels editor(ctx);
    editor.Box(GroupInput, 0)->setText(QStringLiteral("Guitar"));
    editor.LabelUpdateGUIClick(2 * GroupInput + 1);
    EXPECT_EQ(editor.Box(GroupInput, 0)->text(), QStringLiteral("Vox"));
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(NameEditorTest, NameEditOpensTheSelectedFamilysEditorWhileTheFlagIsRaised)
{
    FrmSetup setup(ctx);
    for (MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        image.SelectedFamily = family;
        bool seen = false;
        // The click below does not return while the modal dialog is open. This callback is queued
        // beforehand, runs inside the dialog's event loop, and has to close the dialog for the
        // test to go on.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = family == MixerFamily::Family28 ? qobject_cast<FrmLabels28*>(modal) != nullptr
                                                   : qobject_cast<FrmLabels*>(modal) != nullptr;
            EXPECT_TRUE(ctx.LabelsWindowOpen);
            EXPECT_EQ(static_cast<QWidget*>(ctx.LabelsWindow), modal);
            EXPECT_TRUE(setup.LblEditLabel()->isActive());
            modal->close();
        });
        setup.LblEditLabelClick();
        // Shows that the callback ran and found the right editor; without it, a click that opened
        // nothing would go unnoticed.
        EXPECT_TRUE(seen);
        EXPECT_FALSE(ctx.LabelsWindowOpen);
        EXPECT_EQ(ctx.LabelsWindow, nullptr);
        EXPECT_FALSE(setup.LblEditLabel()->isActive());
    }
}

}  // namespace
}  // namespace qz::test
