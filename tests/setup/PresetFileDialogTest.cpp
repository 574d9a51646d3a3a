// The preset buttons ask for the file through the program's file dialog, with the family's
// filter as given for saving and for loading.

#include "SetupFixture.h"

#include "platform/ui/FileDialogService.h"
#include "setup/PresetOperations.h"

#include <filesystem>

namespace qz::test {
namespace {

TEST_F(SetupTest, PresetFileDialogsShowTheFamilysFilterAndStartInThePresetFolder)
{
    struct Case {
        MixerFamily family;
        bool save;
        const char* filter;
    };
    const Case cases[] = {
        {MixerFamily::Family16, true, "file program(*.Q16)"},
        {MixerFamily::Family28, true, "file program(*.Q28)"},
        {MixerFamily::Family16, false, "file program (*.Q16)"},
        {MixerFamily::Family28, false, "file program (*.Q28)"},
    };
    const auto presetFolder = QString::fromStdString((connect.StartFolder / "PresetMixer").string());
    for (const Case& c : cases) {
        ui::ScopedFileDialogAnswers cancel([](const ui::FileDialogRequest&) { return QString(); });
        image.SelectedFamily = c.family;
        if (c.save)
            SavePresetToPC(ctx);
        else
            LoadPresetFromPC(ctx);
        const auto& asked = ui::FileDialogService::instance().history();
        ASSERT_EQ(asked.size(), 1u) << c.filter;
        EXPECT_EQ(asked[0].filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(asked[0].mode, c.save ? ui::FileDialogMode::Save : ui::FileDialogMode::Open) << c.filter;
        EXPECT_EQ(asked[0].folder, presetFolder) << c.filter;
    }
    EXPECT_TRUE(PromptTexts().empty());
}

TEST_F(SetupTest, TheChosenFileIsSavedAsGivenWithoutAnExtension)
{
    const auto file = connect.StartFolder / "Stage";
    ui::ScopedFileDialogAnswers choose(
        [&](const ui::FileDialogRequest&) { return QString::fromStdString(file.string()); });
    image.SelectedFamily = MixerFamily::Family16;
    SavePresetToPC(ctx);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 1792u);
}

}  // namespace
}  // namespace qz::test
