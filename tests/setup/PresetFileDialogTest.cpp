// The preset buttons ask for the file through the program's file dialog, with the family's
// filter as given for saving and for loading; a saved file is one that loading lists.

#include "SetupFixture.h"

#include "platform/ui/FileDialogService.h"
#include "setup/PresetOperations.h"
#include "state/RecordField.h"
#include "support/FileDialogListing.h"

#include <QFileDialog>
#include <filesystem>
#include <set>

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
