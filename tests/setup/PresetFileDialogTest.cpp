// The preset buttons ask for the file through the program's file dialog, with the family's
// filter as given for saving and for loading, starting in the preset folder; a saved file is one
// that loading lists.

#include "SetupFixture.h"

#include "platform/ui/FileDialogService.h"
#include "setup/PresetOperations.h"
#include "state/RecordField.h"
#include "support/FileDialogListing.h"

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace qz::test {
namespace {

// What the engineer meets in the dialog the program shows for a request: the folder it opens
// and the name already in its name box. Enter takes that name; with an empty box it takes none.
struct ShownDialog {
    std::string folder;
    std::string name;
};

QString PressEnter(const ui::FileDialogRequest& request, std::vector<ShownDialog>& shown)
{
    const auto dialog = ui::MakeFileDialog(request);
    const auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(nameBox, nullptr);
    const QString name = nameBox ? nameBox->text() : QString();
    shown.push_back({dialog->directory().absolutePath().toStdString(), name.toStdString()});
    return name.isEmpty() ? QString() : dialog->directory().filePath(name);
}

struct PresetDialogCase {
    MixerFamily family;
    bool save;
    const char* filter;
    const char* refusalTitle;  // of the message when PresetMixer cannot be made
};

const PresetDialogCase kPresetDialogCases[] = {
    {MixerFamily::Family16, true, "file program(*.Q16)", "Save current configuration to PC"},
    {MixerFamily::Family28, true, "file program(*.Q28)", "Save current configuration to PC"},
    {MixerFamily::Family16, false, "file program (*.Q16)", "Load Preset"},
    {MixerFamily::Family28, false, "file program (*.Q28)", "Load Preset"},
};

// SAVE or LOAD, the dialog answered with Enter; what the engineer met in it.
std::vector<ShownDialog> SaveOrLoad(SetupContext& ctx, const PresetDialogCase& c)
{
    std::vector<ShownDialog> shown;
    const ui::ScopedFileDialogAnswers enter([&](const ui::FileDialogRequest& r) { return PressEnter(r, shown); });
    if (c.save)
        SavePresetToPC(ctx);
    else
        LoadPresetFromPC(ctx);
    return shown;
}

std::set<std::string> Entries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A fresh start folder has no PresetMixer: SAVE and LOAD make it and open inside it with an empty
// name box, so Enter writes nothing beside the program's own files.
TEST_F(SetupTest, PresetFileDialogsShowTheFamilysFilterAndStartInThePresetFolderTheyMake)
{
    const std::filesystem::path presetFolder = connect.StartFolder / "PresetMixer";
    for (const PresetDialogCase& c : kPresetDialogCases) {
        SCOPED_TRACE(c.filter);
        std::filesystem::remove(presetFolder);
        ASSERT_EQ(Entries(connect.StartFolder), std::set<std::string>{});
        image.SelectedFamily = c.family;
        const std::vector<ShownDialog> shown = SaveOrLoad(ctx, c);
        const auto& asked = ui::FileDialogService::instance().history();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(asked[0].mode, c.save ? ui::FileDialogMode::Save : ui::FileDialogMode::Open);
        EXPECT_EQ(asked[0].folder.toStdString(), presetFolder.string());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].folder, std::filesystem::absolute(presetFolder).string());
        EXPECT_EQ(shown[0].name, "");
        EXPECT_EQ(Entries(connect.StartFolder), std::set<std::string>{"PresetMixer"});
        ASSERT_TRUE(std::filesystem::is_directory(presetFolder));
        EXPECT_EQ(Entries(presetFolder), std::set<std::string>{});
    }
    EXPECT_TRUE(PromptTexts().empty());
}

// A plain file named PresetMixer stands where the folder would go: the engineer is told, the
// dialog starts in the start folder with an empty name box, and the file stays as it was.
TEST_F(SetupTest, APresetMixerFileThatBlocksTheFolderIsToldAndTheDialogsStartInTheStartFolder)
{
    const std::filesystem::path blocker = connect.StartFolder / "PresetMixer";
    {
        std::ofstream file(blocker);
        file << "notes";
    }
    for (const PresetDialogCase& c : kPresetDialogCases) {
        SCOPED_TRACE(c.filter);
        ui::PromptService::instance().clearHistory();
        image.SelectedFamily = c.family;
        const std::vector<ShownDialog> shown = SaveOrLoad(ctx, c);
        const auto& told = ui::PromptService::instance().history();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text.toStdString(), "Can't create folder PresetMixer. Please choose another folder");
        EXPECT_EQ(told[0].title.toStdString(), c.refusalTitle);
        EXPECT_EQ(told[0].icon, ui::PromptIcon::Warning);
        const auto& asked = ui::FileDialogService::instance().history();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].folder.toStdString(), connect.StartFolder.string());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].folder, std::filesystem::absolute(connect.StartFolder).string());
        EXPECT_EQ(shown[0].name, "");
        EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
        EXPECT_EQ(std::filesystem::file_size(blocker), 5u);
        EXPECT_EQ(Entries(connect.StartFolder), std::set<std::string>{"PresetMixer"});
    }
}

// A name typed without an extension is saved with the family's, so LOAD lists it and loads it
// back; the other family's filter does not list it.
TEST_F(SetupTest, ANameTypedWithoutAnExtensionIsSavedWithTheFamilysAndLoadListsIt)
{
    struct Case {
        MixerFamily family;
        const char* typed;
        const char* written;
        std::uintmax_t size;
    } const cases[] = {
        {MixerFamily::Family16, "gig16", "gig16.q16", 1792},
        {MixerFamily::Family28, "gig28", "gig28.q28", 3104},
    };
    const std::filesystem::path presetFolder = connect.StartFolder / "PresetMixer";
    ASSERT_TRUE(std::filesystem::create_directories(presetFolder));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        image.SelectedFamily = c.family;
        uint8_t& firstByte = c.family == MixerFamily::Family28 ? RecordBytes(image.DeviceState28[0])[0]
                                                               : RecordBytes(image.DeviceState16[0])[0];
        firstByte = 42;
        {
            const QString typedName = QString::fromStdString((presetFolder / c.typed).string());
            ui::ScopedFileDialogAnswers typed([&](const ui::FileDialogRequest&) { return typedName; });
            SavePresetToPC(ctx);
        }
        ASSERT_TRUE(std::filesystem::exists(presetFolder / c.written));
        EXPECT_EQ(std::filesystem::file_size(presetFolder / c.written), c.size);
        EXPECT_FALSE(std::filesystem::exists(presetFolder / c.typed));

        firstByte = 0;
        {
            ui::ScopedFileDialogAnswers listed([&](const ui::FileDialogRequest& request) {
                const auto dialog = ui::MakeFileDialog(request);
                const std::set<QString> names = ListedNames(*dialog, 1);
                EXPECT_EQ(names, std::set<QString>{QString::fromLatin1(c.written)});
                return names.empty() ? QString() : request.folder + u'/' + *names.begin();
            });
            LoadPresetFromPC(ctx);
        }
        EXPECT_EQ(firstByte, 42);
    }
    EXPECT_TRUE(PromptTexts().empty());
}

}  // namespace
}  // namespace qz::test
