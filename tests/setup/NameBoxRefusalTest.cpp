// The name editor holds only names the mixer stores: a name with a character that has no
// Windows-1252 form is refused in every box, however it arrives, the box keeps the name it had
// and nothing reaches the mixer; a Windows-1252 name reaches it byte for byte.

#include "SetupFixture.h"

#include "link/connect/NameEdits.h"
#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "support/Screenshot.h"
#include "ui/TextArrival.h"

#include <QCoreApplication>

namespace qz::test {
namespace {

// Each case runs once for the 16 family and once for the 28 family, with the family number as the
// test parameter. The helpers turn that number into the matching editor, mixer address and name
// tables, so the test bodies are the same for both. A test brings text into a box, lets queued
// events run, and then compares the box, the recorded prompts and the simulated mixer's memory.
// Text in a box is only an edit: it reaches the name tables and the mixer when the group's Update
// is clicked.
class NameBoxRefusalTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    bool Is28() const { return GetParam() == 28; }

    std::unique_ptr<NameEditor> OpenEditor()
    {
        std::unique_ptr<NameEditor> editor;
        if (Is28())
            editor = std::make_unique<FrmLabels28>(ctx);
        else
            editor = std::make_unique<FrmLabels>(ctx);
        // Shown, so that a drop lands.
        editor->setAttribute(Qt::WA_DontShowOnScreen);
        // The attribute has to be set before this call, so that the window counts as shown without
        // appearing on the screen.
        editor->show();
        return editor;
    }

    // Where the mixer keeps the first name of a group.
    int GroupAddress(int group) const
    {
        // Input and device names start at the same address in both families; the other groups
        // move. Names of a group lie 8 bytes apart, so the second aux name of the 16 family is at
        // 1383 + 8 = 1391. The default branch serves the DCA group.
        switch (group) {
        case GroupInput: return 256;
        case GroupAux: return Is28() ? 2482 : 1383;
        case GroupFx: return Is28() ? 2229 : 1209;
        case GroupDevice: return 4;
        default: return Is28() ? 3190 : 1834;
        }
    }

    // Copies every stored name of the family under test into one flat list, so that a single
    // comparison of two such lists finds a change in any group.
    std::vector<std::string> Tables() const
    {
        std::vector<std::string> all;
        const auto add = [&](const auto& table) { all.insert(all.end(), table.begin(), table.end()); };
        if (Is28()) {
            add(image.InputNames28), add(image.AuxNames28), add(image.FxNames28), add(image.DcaNames28);
            all.push_back(image.DeviceName28);
        } else {
            add(image.InputNames16), add(image.AuxNames16), add(image.FxNames16), add(image.DcaNames16);
            all.push_back(image.DeviceName16);
        }
        return all;
    }
};

TEST_P(NameBoxRefusalTest, AForeignNameIsRefusedInEveryBoxByEveryWayTheBoxKeepsItsNameAndNothingIsSent)
{
    ConnectMixer(GetParam());
    const std::vector<std::string> tables = Tables();
    // The range reaches past the last group: four DCA names end at 3190 + 32 = 3222 of 3360 bytes,
    // or at 1834 + 32 = 1866 of 2048.
    const std::vector<uint8_t> memory = sim->ReadMemory(0, Is28() ? 3360 : 2048);
    const auto editor = OpenEditor();
    ui::PromptService& prompts = ui::PromptService::instance();
    for (int g = 0; g < NameEditor::kGroupCount; ++g)
        for (int i = 0; i < editor->BoxCount(g); ++i)
            for (TextWay way : kTextWays)
                for (const char* text : {"Вокал", "ボーカル"}) {
                    SCOPED_TRACE(testing::Message() << "group " << g << " box " << i << ", " << TextWayName(way)
                                                    << ": " << text);
                    QLineEdit* box = editor->Box(g, i);
                    // Each way starts from the same name again, whatever the round before left in
                    // the box.
                    box->setText(QStringLiteral("Kick"));
                    // Cleared for each arrival, so that the one prompt expected below can only
                    // come from this text.
                    prompts.clearHistory();
                    BringText(box, way, QString::fromUtf8(text));
                    QCoreApplication::processEvents();
                    EXPECT_EQ(box->text(), QStringLiteral("Kick"));
                    // Fatal on failure, because the next lines index the first prompt.
                    ASSERT_EQ(prompts.history().size(), 1u);
                    EXPECT_EQ(prompts.history()[0].text, kNameRefusal);
                    EXPECT_EQ(prompts.history()[0].title, QStringLiteral("QZ Test"));
                    EXPECT_EQ(prompts.history()[0].icon, ui::PromptIcon::Information);
                }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    // All boxes show Kick by now, but no Update was clicked, so neither the tables nor the memory
    // may have taken it.
    EXPECT_EQ(Tables(), tables);
    EXPECT_EQ(sim->ReadMemory(0, Is28() ? 3360 : 2048), memory);
}

// A slip on a foreign key layout costs nothing: the box keeps its name with the caret and the
// selection as they were, one message tells it, and Update sends the name the box shows.
TEST_P(NameBoxRefusalTest, ARefusedKeyOrPasteKeepsTheNameInEveryGroupAndUpdateSendsIt)
{
    ConnectMixer(GetParam());
    const auto editor = OpenEditor();
    // The second text looks Latin but holds a Cyrillic letter: one foreign character must refuse
    // the whole paste, not just drop out of it.
    const struct Slip {
        const char* name;
        TextWay way;
        const char* brought;
        bool nameSelected;  // whole, from its end back to its start: the caret stands at its start
    } slips[] = {{"Voc", TextWay::Typed, "к", false}, {"Bass", TextWay::PasteKey, "AВ", true}};
    for (int g = 0; g < NameEditor::kGroupCount; ++g)
        for (int s = 0; s < 2; ++s) {
            const Slip& slip = slips[s];
            SCOPED_TRACE(testing::Message() << "group " << g << ": " << slip.brought << " on " << slip.name);
            // The device group has a single box, so both slips go to it; in the other groups they
            // use the first and the second box.
            const int entry = g == GroupDevice ? 0 : s;
            QLineEdit* box = editor->Box(g, entry);
            const QString name = QString::fromLatin1(slip.name);
            box->clear();
            BringText(box, TextWay::Typed, name);
            // For Bass this is setSelection(4, -4). An accepted paste would replace the selected
            // name, so the unchanged text shows that the refusal comes before the replacement.
            if (slip.nameSelected)
                box->setSelection(static_cast<int>(name.size()), -static_cast<int>(name.size()));
            const int caret = box->cursorPosition();
            const QString selected = box->selectedText();
            ui::PromptService::instance().clearHistory();
            BringText(box, slip.way, QString::fromUtf8(slip.brought));
            QCoreApplication::processEvents();
            EXPECT_EQ(box->text(), name);
            EXPECT_EQ(box->cursorPosition(), caret);
            EXPECT_EQ(box->selectedText(), selected);
            EXPECT_EQ(PromptTexts(), std::vector<QString>{kNameRefusal});

            // Even arguments are Update and odd ones Cancel: 2 * g updates group g, 2 * g + 1
            // cancels it.
            editor->LabelUpdateGUIClick(2 * g);
            std::string stored = slip.name;
            // The mixer's field has a fixed width filled up with blanks, so Voc is stored as three
            // letters and five blanks, or thirteen in the device name.
            stored.resize(g == GroupDevice ? 16 : 8, ' ');
            EXPECT_EQ(sim->ReadMemory(GroupAddress(g) + 8 * entry, static_cast<int>(stored.size())),
                      std::vector<uint8_t>(stored.begin(), stored.end()));
        }
}

TEST_P(NameBoxRefusalTest, AWindows1252NameReachesTheMixerAsItsBytesInEveryGroup)
{
    ConnectMixer(GetParam());
    const auto editor = OpenEditor();
    // In Windows-1252 é is the one byte 0xE9 and € is 0x80. The euro sign also tells this code
    // page from Latin-1, which has no such character.
    const std::vector<uint8_t> cafe{'C', 'a', 'f', 0xE9, ' ', ' ', ' ', ' '};
    const std::vector<uint8_t> bass{'B', 'a', 's', 's', ' ', 0x80, ' ', ' '};
    for (int g = 0; g < NameEditor::kGroupCount; ++g) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        QLineEdit* first = editor->Box(g, 0);
        // With only one device box, the paste lands behind the typed text and makes one name of 11
        // characters, within the limit of 16.
        QLineEdit* second = g == GroupDevice ? first : editor->Box(g, 1);
        first->clear();
        BringText(first, TextWay::Typed, QString::fromUtf8(g == GroupDevice ? "Café " : "Café"));
        if (second != first)
            second->clear();
        BringText(second, TextWay::PasteKey, QString::fromUtf8("Bass €"));
        QCoreApplication::processEvents();
        editor->LabelUpdateGUIClick(2 * g);

        std::vector<uint8_t> expected = cafe;
        if (g == GroupDevice)
            expected = {'C', 'a', 'f', 0xE9, ' ', 'B', 'a', 's', 's', ' ', 0x80, ' ', ' ', ' ', ' ', ' '};
        else
            expected.insert(expected.end(), bass.begin(), bass.end());
        EXPECT_EQ(sim->ReadMemory(GroupAddress(g), static_cast<int>(expected.size())), expected);
        // The tick compares the boxes with the stored names; a character lost in conversion would
        // leave the group marked as changed.
        editor->Timer1_Timer();
        EXPECT_FALSE(editor->GroupChanged(g));
    }
    // The tables keep the name as UTF-8 without the padding blanks, unlike the mixer's memory
    // checked above.
    EXPECT_EQ(Is28() ? image.AuxNames28[0] : image.AuxNames16[0], "Café");
    EXPECT_EQ(Is28() ? image.DcaNames28[1] : image.DcaNames16[1], "Bass €");
    EXPECT_EQ(Is28() ? image.DeviceName28 : image.DeviceName16, "Café Bass €");
    EXPECT_TRUE(ui::PromptService::instance().history().empty());
}

TEST_P(NameBoxRefusalTest, TheEditorAfterARefusalIsSaved)
{
    // Filled before the editor opens, because its boxes take their text from these tables. No
    // mixer is connected here.
    Is28() ? SetDefaultNames28(image) : SetDefaultNames16(image);
    const auto editor = OpenEditor();
    BringText(editor->Box(GroupAux, 0), TextWay::PasteKey, QString::fromUtf8("Вокал"));
    QCoreApplication::processEvents();
    ASSERT_EQ(ui::PromptService::instance().history().size(), 1u);
    editor->Box(GroupAux, 1)->setText(QString::fromUtf8("Café"));
    editor->Box(GroupAux, 2)->setText(QString::fromUtf8("Bass €"));
    editor->Timer1_Timer();
    EXPECT_TRUE(SaveScreenshot(editor.get(), ScreenshotPath(QStringLiteral("names_refused_%1").arg(GetParam()))));
}

// The number goes to ConnectMixer as well as to Is28, which treats anything but 28 as the 16
// family.
INSTANTIATE_TEST_SUITE_P(BothFamilies, NameBoxRefusalTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
