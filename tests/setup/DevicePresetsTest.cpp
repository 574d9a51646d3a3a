// Storing and recalling the presets kept in the mixer through the preset dialog.

#include "SetupFixture.h"

#include "platform/ui/UpDownArrows.h"
#include "setup/FrmStore.h"
#include "state/StatePacking.h"
#include "ui/TextArrival.h"

#include <QCoreApplication>
#include <QLabel>
#include <cstring>
#include <QLineEdit>
#include <QListWidget>

namespace qz::test {
namespace {

// Where the mixer keeps the name of preset n (16 bytes).
int PresetNameAddress(int family, int n)
{
    // Each preset takes 4096 or 2048 bytes and the first begins one such block in. For preset 3
    // the name is at 4096 * 4 + 2987 = 19371 in family 28 and at 2048 * 4 + 1623 = 9815 in family
    // 16.
    return family == 28 ? 4096 * (n + 1) + 2987 : 2048 * (n + 1) + 1623;
}

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class DevicePresetsTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam(); }
    bool Is28() const { return GetParam() == 28; }
    uint8_t PresetNumber() const
    {
        return Is28() ? image.DeviceSetup28[0].PresetNumber : image.DeviceSetup16[0].PresetNumber;
    }
    // Returns the whole field with its padding blanks, as the mixer keeps it. The names in
    // PresetNames are compared without padding.
    std::string CurPresetName() const
    {
        const auto& field = Is28() ? image.DeviceState28[0].CurPresetName : image.DeviceState16[0].CurPresetName;
        return {field.begin(), field.end()};
    }

    // Stores through the dialog as a user would. The mode is set before the dialog is built, and
    // the position counts from 0, so 3 is the preset shown as P04.
    void Store(int position, const QString& name)
    {
        ctx.PresetRecallMode = 0;
        FrmStore dialog(ctx);
        dialog.UpDownPos()->setValue(position);
        dialog.Text1()->setText(name);
        dialog.RunStoreRecall(0);
    }
    // Selects the preset by a click in the list, in contrast to Store, which moves the position
    // control.
    void Recall(int position)
    {
        ctx.PresetRecallMode = 1;
        FrmStore dialog(ctx);
        dialog.List1Click(position);
        dialog.RunStoreRecall(0);
    }
};

TEST_P(DevicePresetsTest, StoreIntoPositionThreePutsTheNameInTheMixerAndTheCaption)
{
    ConnectMixer(Family());
    Store(3, QStringLiteral("Live Show"));

    EXPECT_EQ(Text(sim->ReadMemory(PresetNameAddress(Family(), 3), 16)), "Live Show       ");
    ASSERT_EQ(FramesOf(56), 1);
    // The fifth byte of the store frame carries the position counted from 0, while the caption
    // counts from 1: 3 is sent and P04 is shown.
    EXPECT_EQ(sim->FramesWithCode(56)[0].bytes[4], 3);
    EXPECT_EQ(screens.caption, "QZ Test - P04:Live Show");
    EXPECT_EQ(PresetNumber(), 3);
    EXPECT_EQ(image.PresetNames[0].Stored[3], "Live Show");
    EXPECT_EQ(image.PresetNames[0].Current, "Live Show");
    EXPECT_EQ(CurPresetName(), "Live Show       ");
}

TEST_P(DevicePresetsTest, NamesAreCutToSixteenCharactersAndKeepLeadingBlanks)
{
    ConnectMixer(Family());
    Store(0, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Text(sim->ReadMemory(PresetNameAddress(Family(), 0), 16)), "ABCDEFGHIJKLMNOP");
    Store(1, QStringLiteral("  AB"));
    EXPECT_EQ(Text(sim->ReadMemory(PresetNameAddress(Family(), 1), 16)), "  AB            ");
    // The mixer receives the leading blanks, but the list keeps the trimmed name, so the two must
    // not be compared byte for byte.
    EXPECT_EQ(image.PresetNames[0].Stored[1], "AB");
}

TEST_P(DevicePresetsTest, AnEmptyOrSingleBlankNameIsAskedForAndNothingIsSent)
{
    ConnectMixer(Family());
    for (const QString& name : {QString(), QStringLiteral(" ")}) {
        ui::PromptService::instance().clearHistory();
        Store(2, name);
        EXPECT_TRUE(Prompted(QStringLiteral("Please input the Name")));
    }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_P(DevicePresetsTest, AFailedStoreCommandKeepsTheOldNameEverywhere)
{
    ConnectMixer(Family());
    const std::string caption = screens.caption;
    const std::string curName = CurPresetName();
    const uint8_t number = PresetNumber();
    // The link is lost on the store and cannot be opened again.
    link.IsAltKeyDown = [] { return true; };
    // Both settings are needed: the fault drops the link on the store command, and the refusal
    // keeps a new link from being opened to finish it.
    sim->SetRefuseConnections(true);
    sim->SetFault(56, {qzsim::FaultKind::CloseConnection});
    Store(3, QStringLiteral("Never"));

    // The command went out once and was not repeated. Since it failed, the list, the state record,
    // the preset number and the caption must all stay as they were.
    EXPECT_EQ(FramesOf(56), 1);
    EXPECT_EQ(image.PresetNames[0].Stored[3], "");
    EXPECT_NE(image.PresetNames[0].Current, "Never");
    EXPECT_EQ(CurPresetName(), curName);
    EXPECT_EQ(PresetNumber(), number);
    EXPECT_EQ(screens.caption, caption);
}

TEST_P(DevicePresetsTest, RecallOfAnEmptyPresetChangesNothing)
{
    ConnectMixer(Family());
    const std::string caption = screens.caption;
    // Both families' records are copied, so the test also notices a recall that writes into the
    // record of the family not in use.
    const auto state16 = image.DeviceState16[0];
    const auto state28 = image.DeviceState28[0];
    const uint8_t number = PresetNumber();
    Recall(2);

    EXPECT_TRUE(Prompted(QStringLiteral("Preset empty")));
    // The mixer is asked once, and its answer that the preset is empty ends the recall before any
    // block is read.
    EXPECT_EQ(FramesOf(55), 1);
    EXPECT_EQ(FramesOf(16), 0);
    EXPECT_EQ(screens.caption, caption);
    EXPECT_EQ(PresetNumber(), number);
    EXPECT_EQ(0, std::memcmp(&state16, &image.DeviceState16[0], sizeof state16));
    EXPECT_EQ(0, std::memcmp(&state28, &image.DeviceState28[0], sizeof state28));
}

TEST_P(DevicePresetsTest, RecallReadsTheRecalledSettingsBack)
{
    ConnectMixer(Family());
    Store(1, QStringLiteral("Band"));
    sim->WriteMemory(256, {'X'});  // the mixer's mix changes after the store
    Recall(1);

    // Address 256 is the first byte of the mix and matches the first name byte in the state. It
    // must have lost the 'X' in the mixer, and the application must have read the restored value.
    EXPECT_NE(sim->MemoryAt(256), 'X');
    const uint8_t first = Is28() ? image.DeviceState28[0].InName(0, 0) : image.DeviceState16[0].InName(0, 0);
    EXPECT_EQ(first, sim->MemoryAt(256));
    EXPECT_EQ(PresetNumber(), 1);
    EXPECT_EQ(screens.caption, "QZ Test - P02:Band");
    EXPECT_FALSE(link.SyncPaused);
}

// The mixer stored the preset though its answer came without the end byte.
TEST_P(DevicePresetsTest, AGarbledStoreAnswerStillNamesThePreset)
{
    ConnectMixer(Family());
    sim->SetFault(56, {qzsim::FaultKind::NoEndByte, 1});
    Store(3, QStringLiteral("Encore"));

    // A garbled answer must not lead to a second store command. The preset is named as after a
    // clean answer, and only GarbledReply records the difference.
    EXPECT_EQ(FramesOf(56), 1);
    EXPECT_EQ(Text(sim->ReadMemory(PresetNameAddress(Family(), 3), 16)), "Encore          ");
    EXPECT_EQ(image.PresetNames[0].Stored[3], "Encore");
    EXPECT_EQ(image.PresetNames[0].Current, "Encore");
    EXPECT_EQ(CurPresetName(), "Encore          ");
    EXPECT_EQ(PresetNumber(), 3);
    EXPECT_EQ(screens.caption, "QZ Test - P04:Encore");
    EXPECT_TRUE(link.GarbledReply);
    EXPECT_FALSE(Prompted(QStringLiteral("Connection lost.")));
}

// The mixer recalled the preset though its answer came without the end byte: the screens must
// not keep showing the old settings.
TEST_P(DevicePresetsTest, AGarbledRecallAnswerStillReadsTheRecalledSettings)
{
    ConnectMixer(Family());
    Store(1, QStringLiteral("Band"));
    // Taken after the store and before the change below, so it is the content the recall has to
    // bring back. The mix block is 3104 bytes in family 28 and 1792 in family 16, from address
    // 256.
    const auto recalled = sim->ReadMemory(256, Is28() ? 3104 : 1792);
    sim->WriteMemory(256, {'X'});  // the mixer's mix changes after the store
    // Drops the frames logged so far, so the counts below belong to the recall alone.
    sim->ClearLog();
    sim->SetFault(55, {qzsim::FaultKind::NoEndByte, 1});
    Recall(1);

    EXPECT_EQ(FramesOf(55), 1);
    EXPECT_GT(FramesOf(16), 0);
    ASSERT_EQ(sim->ReadMemory(256, Is28() ? 3104 : 1792), recalled);
    if (Is28())
        PackState28(image, 0);
    else
        PackState16(image, 0);
    // The state was packed into the buffer in device order just before, so the whole mix can be
    // compared byte by byte with the mixer's memory, not only its first name.
    EXPECT_TRUE(std::equal(recalled.begin(), recalled.end(), image.MemoryBuffer.begin() + 256));
    EXPECT_EQ(PresetNumber(), 1);
    EXPECT_EQ(screens.caption, "QZ Test - P02:Band");
    EXPECT_FALSE(Prompted(QStringLiteral("Preset empty")));
    EXPECT_FALSE(Prompted(QStringLiteral("Connection lost.")));
}

TEST_P(DevicePresetsTest, AForeignNameIsRefusedByEveryWayAndAWindows1252NameIsStoredAsItsBytes)
{
    ConnectMixer(Family());
    ctx.PresetRecallMode = 0;
    FrmStore dialog(ctx);
    // Shown, so that a drop lands.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QLineEdit* name = dialog.Text1();
    // The first starts with characters the mixer stores: the whole text is refused all the same.
    for (TextWay way : kTextWays)
        for (const char* text : {"Live Вокал", "ボーカル"}) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + text);
            // The field starts with a good name, so finding it empty afterwards shows that a
            // refusal clears the old text too and does not merely drop the new one.
            name->setText(QStringLiteral("Live"));
            ui::PromptService::instance().clearHistory();
            BringText(name, way, QString::fromUtf8(text));
            // Lets events queued by the way the text arrived run before the field and the prompts
            // are read.
            QCoreApplication::processEvents();
            EXPECT_EQ(name->text(), QString());
            EXPECT_EQ(PromptTexts(), std::vector<QString>{kNameRefusal});
        }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);

    name->clear();
    // The euro sign is the single byte 0x80 in Windows-1252. "Bass " gives five bytes, the sign
    // one, and ten blanks fill the field to sixteen.
    BringText(name, TextWay::Typed, QString::fromUtf8("Bass €"));
    dialog.List1Click(2);
    dialog.RunStoreRecall(0);
    EXPECT_EQ(sim->ReadMemory(PresetNameAddress(Family(), 2), 16),
              (std::vector<uint8_t>{'B', 'a', 's', 's', ' ', 0x80, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    // The list keeps the readable text, not the mixer's single byte encoding.
    EXPECT_EQ(image.PresetNames[0].Stored[2], "Bass €");
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, DevicePresetsTest, testing::Values(16, 28));

TEST_F(SetupTest, StoreModeKeepsListAndPositionTogether)
{
    image.PresetNames[0].Stored = {"A", "B", "Crowd", "D", "E"};
    ctx.PresetRecallMode = 0;
    FrmStore dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Store Preset"));
    EXPECT_EQ(dialog.List1()->item(2)->text(), QStringLiteral("03: Crowd"));
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("A"));

    dialog.Text1()->setText(QStringLiteral("Typed"));
    // A single click only moves the position, so a name already typed survives the choice of a
    // target. A double click also copies the preset's name into the field.
    dialog.List1Click(2);
    EXPECT_EQ(dialog.UpDownPos()->value(), 2);
    EXPECT_EQ(dialog.LabelPos1()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("Typed"));

    dialog.List1DblClick(2);
    EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("Crowd"));

    dialog.UpDownPos()->setValue(4);
    EXPECT_EQ(dialog.List1()->currentRow(), 4);
    EXPECT_EQ(dialog.LabelPos1()->text(), QStringLiteral("5"));
    // The list and the position set each other. The flag must be down again afterwards, or later
    // changes would still count as made by the program.
    EXPECT_FALSE(link.ControlsBeingSet);
}

TEST_F(SetupTest, ANameStartingWithAWideCharacterIsRefusedAndEmptied)
{
    ctx.PresetRecallMode = 0;
    FrmStore dialog(ctx);
    // The escape takes exactly four hex digits, so the text is one wide character followed by the
    // letter A. The refusal clears both.
    dialog.Text1()->setText(QStringLiteral("\u6F22A"));
    EXPECT_TRUE(dialog.Text1()->text().isEmpty());
    ASSERT_FALSE(ui::PromptService::instance().history().empty());
    EXPECT_EQ(ui::PromptService::instance().history().back().title, QStringLiteral("QZ Test"));
}

}  // namespace
}  // namespace qz::test
