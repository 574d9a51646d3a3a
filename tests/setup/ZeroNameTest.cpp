// A fresh or reset mixer holds 0 bytes in its name fields. Every place that shows a name shows
// the text before the first 0 byte; the records keep the bytes; what goes back to the mixer is
// what the user typed.

#include "SetupFixture.h"

#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "setup/FrmSetup.h"
#include "setup/FrmStore.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace qz::test {
namespace {

class ZeroNameTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    bool Is28() const { return GetParam() == 28; }
};

TEST_P(ZeroNameTest, ZeroFilledNamesShowAsEmptyText)
{
    StartMixer(GetParam());
    const std::vector<uint8_t> zeros(16, 0);
    sim->WriteMemory(4, zeros);                                // the device name
    sim->WriteMemory(256, {zeros.begin(), zeros.begin() + 8});  // input name 1
    sim->WriteMemory(Is28() ? 4096 + 2987 : 2048 + 1623, zeros);  // the name of stored preset 1
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    FrmSetup setup(ctx);
    LoadMixerRow(ctx, 1);
    ASSERT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    setup.ShowGrid();

    // The bytes are kept ...
    const std::string zeroName(16, '\0');
    EXPECT_EQ(image.DeviceTable[0].Name, zeroName);
    EXPECT_EQ(connect.Grid.Cell(1, connect::ColName), zeroName);
    EXPECT_EQ(Is28() ? image.InputNames28[0] : image.InputNames16[0], std::string(8, '\0'));
    // ... and shown as empty text: the grid, the bus panel's status, the preset list.
    EXPECT_EQ(setup.MSFlexGrid1()->item(1, connect::ColName)->text(), QString());
    EXPECT_EQ(connect.Bus.LabelRemoteName, "");
    EXPECT_EQ(connect.Bus.LabelRemoteInfo, "On-line");
    ctx.PresetRecallMode = 1;
    FrmStore presets(ctx);
    EXPECT_EQ(presets.List1()->item(0)->text(), QStringLiteral("01: "));

    // The name editor shows them empty, does not take them for edits, and sends what is typed.
    std::unique_ptr<NameEditor> editor;
    if (Is28())
        editor = std::make_unique<FrmLabels28>(ctx);
    else
        editor = std::make_unique<FrmLabels>(ctx);
    EXPECT_EQ(editor->Box(GroupDevice, 0)->text(), QString());
    EXPECT_EQ(editor->Box(GroupInput, 0)->text(), QString());
    editor->Timer1_Timer();
    EXPECT_FALSE(editor->GroupChanged(GroupDevice));
    EXPECT_FALSE(editor->GroupChanged(GroupInput));
    editor->Box(GroupInput, 0)->setText(QStringLiteral("Kick"));
    editor->LabelUpdateGUIClick(2 * GroupInput);
    const auto sent = sim->ReadMemory(256, 8);
    EXPECT_EQ(std::string(sent.begin(), sent.end()), "Kick    ");
    EXPECT_TRUE(PromptTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, ZeroNameTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
