// Graphic-EQ files through the editors against the simulated mixer: saved from the record,
// loaded into the record, the controls and the mixer, and refused whole when malformed.

#include "EditorFixture.h"

#include "platform/ui/FileDialogService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/VerticalFader.h"
#include "state/FileAccess.h"
#include "support/FifoGuard.h"
#include "support/FileDialogListing.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <cstring>
#include <set>

// Saves and loads graphic-EQ files with the editor's own buttons, while a scripted answer stands
// in for the file dialog. A file is 32 bytes: the section's switch, then 31 gain codes. Since the
// answer returns whatever path `chosen` holds, Choose has to come before the click, and the path
// stays in force until the next Choose. The tests then compare the file, the record, the controls
// and the simulated mixer's memory or log, including that a refused file leaves the record and the
// mixer as they were.
class EditorFilesTest : public SimEditorTest, public testing::WithParamInterface<int> {
protected:
    // The record groups aux gains by band: six auxes per band in family 1, four in the other. Aux
    // 2, band 5 of family 1 is at 2382 + 2 + 6 * 5 = 2414.
    int AuxGeq(int aux, int band) const { return (family_ == 1 ? 2382 + aux + 6 * band : 1233 + aux + 4 * band); }
    // One bit per aux in a single byte; a set bit means that aux's graphic EQ is off.
    int AuxMask() const { return family_ == 1 ? 2381 : 1232; }
    int MainGeq() const { return family_ == 1 ? 2176 : 1077; }
    // The main switch byte sits just before the band codes: 0 is on, 3 is off.
    int MainGeqByp() const { return family_ == 1 ? 2175 : 1076; }
    // The mixer groups the same gains by aux instead, 31 bands in a row, so a record offset can't
    // be turned into a mixer address by adding a constant. Aux 2, band 5 of family 1 is at 2638 +
    // 62 + 5 = 2705.
    int SimAuxGeq(int aux) const { return (family_ == 1 ? 2638 : 1489) + 31 * aux; }

    // Answers the next file dialog with `file`.
    void Choose(const std::filesystem::path& file)
    {
        chosen = QString::fromStdString(file.string());
    }

    QTemporaryDir dir;
    // Initialised from `dir`, so it must stay declared after it.
    std::filesystem::path folder{dir.path().toStdString()};
    QString chosen;
    // Reads `chosen` when the dialog is asked for, not when the answer is installed, so a later
    // Choose takes effect without a new answer.
    qz::ui::ScopedFileDialogAnswers files{[this](const qz::ui::FileDialogRequest&) { return chosen; }};
};

TEST_P(EditorFilesTest, MainSavedOffLoadsIntoAnAuxAndReachesTheMixer)
{
    StartMixer(GetParam());
    Byte(MainGeqByp()) = 3;
    // Codes 10 to 40 are all within 0..48 and differ from band to band, so a shifted or swapped
    // band would show.
    for (int band = 0; band < 31; ++band)
        Byte(MainGeq() + band) = static_cast<uint8_t>(band + 10);
    Open(Bus::Main);
    Choose(folder / "main.Gmp");
    Click(editor->ImageSave());
    std::vector<uint8_t> bytes;
    ASSERT_EQ(qz::ReadFileBytes(folder / "main.Gmp", bytes, 64), qz::FileReadStatus::Ok);
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 10);
    EXPECT_EQ(bytes[31], 40);
    // Saving takes its data from the record and sends the mixer nothing.
    EXPECT_TRUE(sim->Log().empty());

    ctx.Connect.SelectedAux[kSlot] = 2;
    // Starts the aux switched on, so the off state from the file is a visible change.
    Byte(AuxMask()) = 0;
    Open(Bus::Aux);
    // No new Choose is needed: `chosen` still names the file just saved.
    Click(editor->ImageLoad());
    // 31 band frames and one switch frame.
    WaitForAcks(32);
    const auto bands = FramesOf(0x0D);
    ASSERT_EQ(bands.size(), 31u);
    for (int band = 0; band < 31; ++band)
        EXPECT_EQ(bands[static_cast<size_t>(band)], Expected(0x0D, {1, 2, static_cast<uint8_t>(band),
                                                                    static_cast<uint8_t>(band + 10), 0, 0, 0, 0}));
    // Bus 1 is the aux side, then aux 2, then 1 for off.
    EXPECT_EQ(FramesOf(0x0B), (std::vector<std::vector<uint8_t>>{Expected(0x0B, {1, 2, 1, 0, 0, 0, 0, 0})}));
    // One command leaves three log entries: the frame, its answer and the acknowledgement. The
    // third from the end is therefore the last command's frame, which shows that the switch
    // follows the bands.
    EXPECT_EQ(sim->Log()[sim->Log().size() - 3].bytes, Expected(0x0B, {1, 2, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sim->ReadMemory(SimAuxGeq(2), 31), std::vector<uint8_t>(bytes.begin() + 1, bytes.end()));
    EXPECT_EQ(Byte(AuxMask()), 1 << 2);
    EXPECT_EQ(Byte(AuxGeq(2, 30)), 40);
    // Fader positions run against the codes: 48 - 40 = 8.
    EXPECT_EQ(editor->Knob(30)->position(), 8);
    EXPECT_FALSE(editor->LabelCheckGeqByp()->isActive());
    StopEditor();
}

TEST_P(EditorFilesTest, SwitchByteTwoIsOnInTheMainEditorAndOffInAnAux)
{
    StartMixer(GetParam());
    std::vector<uint8_t> file(32, 24);
    // 2 is neither of the main switch's usual values, 0 and 3, and the two editors read it
    // differently.
    file[0] = 2;
    ASSERT_TRUE(qz::WriteFileReplacing(folder / "two.Gmp", file));
    Choose(folder / "two.Gmp");
    // Starts switched off, so that the load has to turn the section on.
    Byte(MainGeqByp()) = 3;
    Open(Bus::Main);
    Click(editor->ImageLoad());
    EXPECT_EQ(Byte(MainGeqByp()), 0);
    Open(Bus::Aux);
    Click(editor->ImageLoad());
    EXPECT_EQ(Byte(AuxMask()) & 1, 1);
    StopEditor();
}

TEST_P(EditorFilesTest, MalformedFilesChangeNothing)
{
    StartEditor(GetParam(), Bus::Main);
    // Three files have a wrong length, one of them a single byte short and one a single byte long.
    // The fourth has the right length and fails on its content alone.
    std::vector<std::vector<uint8_t>> files = {std::vector<uint8_t>(9, 24), std::vector<uint8_t>(31, 24),
                                               std::vector<uint8_t>(33, 24), std::vector<uint8_t>(32, 24)};
    // Byte 17 is band 16, and 49 is one above the highest code, 48.
    files[3][17] = 49;
    // Both families' records are copied, so the comparison below holds whichever one the test runs
    // on.
    const auto record = ctx.Image.DeviceState16[kSlot];
    const auto record28 = ctx.Image.DeviceState28[kSlot];
    const auto memory = sim->MemorySnapshot();
    std::vector<qz::ui::PromptRecord> asked;
    const qz::ui::ScopedPromptAnswers answer([&](const qz::ui::PromptRecord& r) {
        asked.push_back(r);
        return qz::ui::PromptAnswer::Ok;
    });
    for (size_t k = 0; k < files.size(); ++k) {
        const auto file = folder / ("bad" + std::to_string(k) + ".Gmp");
        ASSERT_TRUE(qz::WriteFileReplacing(file, files[k]));
        Choose(file);
        Click(editor->ImageLoad());
    }
    Choose(folder / "none.Gmp");
    Click(editor->ImageLoad());
    // Four format errors and one missing file, with one prompt each.
    ASSERT_EQ(asked.size(), 5u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(asked[k].text, "Can't Load file. Format wrong");
        EXPECT_EQ(asked[k].title, "Load GEQ");
    }
    EXPECT_EQ(asked[4].text, " File not found. Try again.");
    EXPECT_EQ(asked[4].title, " Error");
    EXPECT_EQ(std::memcmp(&record, &ctx.Image.DeviceState16[kSlot], sizeof record), 0);
    EXPECT_EQ(std::memcmp(&record28, &ctx.Image.DeviceState28[kSlot], sizeof record28), 0);
    EXPECT_EQ(sim->MemorySnapshot(), memory);
    EXPECT_TRUE(sim->Log().empty());

    // A save that cannot be written says so.
    std::filesystem::create_directory(folder / "taken.Gmp");
    // A directory already has this name, so no file can be written there.
    Choose(folder / "taken.Gmp");
    Click(editor->ImageSave());
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked[5].text, "Can't save file. Please change file name");
    EXPECT_EQ(asked[5].title, "Save GEQ");
    StopEditor();
}

// A FIFO by the chosen name loads nothing, says nothing and waits for no writer; a save over a
// read-only file (by its mode bits, so also for the superuser) keeps it with the save's message.
TEST_P(EditorFilesTest, AFifoLoadsNothingAndAReadOnlyFileIsKept)
{
    StartEditor(GetParam(), Bus::Main);
    const auto record = ctx.Image.DeviceState16[kSlot];
    const auto record28 = ctx.Image.DeviceState28[kSlot];
    std::vector<qz::ui::PromptRecord> asked;
    const qz::ui::ScopedPromptAnswers answer([&](const qz::ui::PromptRecord& r) {
        asked.push_back(r);
        // The replace question needs a Yes, or the save would end before it tries to write.
        return r.buttons == qz::ui::PromptButtons::YesNo ? qz::ui::PromptAnswer::Yes : qz::ui::PromptAnswer::Ok;
    });
    qz::test::FifoGuard fifo(folder / "fifo.Gmp");
    ASSERT_TRUE(fifo.Made());
    Choose(folder / "fifo.Gmp");
    // An ordinary open of a FIFO for reading blocks until a writer appears, so the load must not
    // open it that way.
    Click(editor->ImageLoad());
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(fifo.Released());
    EXPECT_TRUE(fifo.StillAFifo());
    EXPECT_EQ(std::memcmp(&record, &ctx.Image.DeviceState16[kSlot], sizeof record), 0);
    EXPECT_EQ(std::memcmp(&record28, &ctx.Image.DeviceState28[kSlot], sizeof record28), 0);
    EXPECT_TRUE(sim->Log().empty());

    const auto locked = folder / "locked.Gmp";
    const std::vector<uint8_t> kept(32, 30);
    // The file has to be written before its write permission is taken away.
    ASSERT_TRUE(qz::WriteFileReplacing(locked, kept));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    Choose(locked);
    Click(editor->ImageSave());
    // The replace question comes first and the failure second: agreeing to replace doesn't
    // override the read-only mode.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "locked.Gmp already exists.\nDo you want to replace it?");
    EXPECT_EQ(asked[1].text, "Can't save file. Please change file name");
    EXPECT_EQ(asked[1].title, "Save GEQ");
    std::vector<uint8_t> bytes;
    ASSERT_EQ(qz::ReadFileBytes(locked, bytes, 64), qz::FileReadStatus::Ok);
    EXPECT_EQ(bytes, kept);
    // The mode must survive as well as the content, so the save may not swap in a new file or
    // loosen the permissions.
    EXPECT_EQ(std::filesystem::status(locked).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
    StopEditor();
}

// A name typed without ".Gmp" is saved with it, and the load dialog, which starts at the file
// saved last, lists it.
TEST_P(EditorFilesTest, ANameTypedWithoutTheExtensionIsSavedAsGmpAndLoadListsIt)
{
    StartEditor(GetParam(), Bus::Main);
    Choose(folder / "mygeq");
    Click(editor->ImageSave());
    EXPECT_EQ(std::filesystem::file_size(folder / "mygeq.Gmp"), 32u);
    EXPECT_FALSE(std::filesystem::exists(folder / "mygeq"));

    std::set<QString> listed;
    // Takes over from the fixture's answer while it lives. It builds the real dialog from the
    // editor's request, notes what it lists and selects, and returns an empty name, so nothing is
    // loaded.
    const qz::ui::ScopedFileDialogAnswers load{[&](const qz::ui::FileDialogRequest& request) {
        const auto dialog = qz::ui::MakeFileDialog(request);
        listed = qz::test::ListedNames(*dialog, 1);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString((folder / "mygeq.Gmp").string())});
        return QString();
    }};
    Click(editor->ImageLoad());
    EXPECT_EQ(listed, std::set<QString>{QStringLiteral("mygeq.Gmp")});
    EXPECT_TRUE(sim->Log().empty());
    StopEditor();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorFilesTest, testing::Values(0, 1));
