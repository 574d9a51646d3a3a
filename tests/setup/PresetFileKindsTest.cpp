// Preset files that are no plain file of the user's: a FIFO by a preset's or the factory file's
// name loads nothing and waits for nothing; a save leaves a read-only file as it was with the
// save's message, keeps a file's permissions and the user's own files beside it, and writes
// through a symbolic link.

#include "SetupFixture.h"

#include "setup/PresetOperations.h"
#include "state/PresetFiles.h"
#include "support/FifoGuard.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <sys/stat.h>

namespace qz::test {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kUsersBytes{'k', 'e', 'e', 'p'};

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t ModeOf(const fs::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

class PresetFileKindsTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    bool Is28() const { return GetParam() == 28; }
    fs::path Folder() const { return fs::path(folder.path().toStdString()); }
    void SelectFamily()
    {
        image.SelectedFamily = Is28() ? MixerFamily::Family28 : MixerFamily::Family16;
        for (std::size_t i = 0; i < sizeof(StateRecord16); ++i)
            reinterpret_cast<uint8_t*>(&image.DeviceState16[0])[i] = static_cast<uint8_t>(i * 3);
        for (std::size_t i = 0; i < sizeof(StateRecord28); ++i)
            reinterpret_cast<uint8_t*>(&image.DeviceState28[0])[i] = static_cast<uint8_t>(i * 5);
    }
    std::vector<uint8_t> SlotRecord() const
    {
        const auto* p = Is28() ? reinterpret_cast<const uint8_t*>(&image.DeviceState28[0])
                               : reinterpret_cast<const uint8_t*>(&image.DeviceState16[0]);
        return {p, p + (Is28() ? sizeof(StateRecord28) : sizeof(StateRecord16))};
    }
};

TEST_P(PresetFileKindsTest, AFifoLoadsNothingAndWaitsForNothing)
{
    SelectFamily();
    const auto before = SlotRecord();
    FifoGuard preset(Folder() / "show.preset");
    FifoGuard factory(Folder() / (Is28() ? kFactoryPresetFile28 : kFactoryPresetFile16));
    ASSERT_TRUE(preset.Made() && factory.Made());

    EXPECT_FALSE(LoadPresetFromFile(ctx, Folder() / "show.preset"));
    SetDefaultClick(ctx);  // off line: from the factory file

    // No message: a preset or factory file that cannot be read ends the load silently.
    EXPECT_EQ(PromptTexts(), std::vector<QString>{QStringLiteral("      Are you sure?")});
    EXPECT_EQ(SlotRecord(), before);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_FALSE(preset.Released());
    EXPECT_FALSE(factory.Released());
    EXPECT_TRUE(preset.StillAFifo() && factory.StillAFifo());
}

// Read-only by its mode bits, so the case holds when the tests run as the superuser, whom the
// system would let write anything.
TEST_P(PresetFileKindsTest, ASaveOverAReadOnlyFileKeepsItWithTheSavesMessage)
{
    SelectFamily();
    const fs::path file = Folder() / "locked.preset";
    WriteBytes(file, kUsersBytes);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    EXPECT_FALSE(SavePresetToFile(ctx, file));

    EXPECT_EQ(PromptTexts(), std::vector<QString>{QStringLiteral("Can't save file. Please change file name")});
    EXPECT_EQ(ModeOf(file), 0444u);
    EXPECT_EQ(ReadBytes(file), kUsersBytes);
}

TEST_P(PresetFileKindsTest, ASaveWritesThroughALinkAndKeepsPermissionsAndTheUsersFiles)
{
    SelectFamily();
    fs::create_directory(Folder() / "shared");
    const fs::path target = Folder() / "shared" / "show.preset";
    WriteBytes(target, kUsersBytes);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    WriteBytes(Folder() / "shared" / "show.preset.tmp", kUsersBytes);
    fs::create_symlink(fs::path("shared") / "show.preset", Folder() / "show.preset");

    ASSERT_TRUE(SavePresetToFile(ctx, Folder() / "show.preset"));

    EXPECT_TRUE(PromptTexts().empty());
    EXPECT_TRUE(fs::is_symlink(Folder() / "show.preset"));
    EXPECT_EQ(ReadBytes(target), SlotRecord());
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(ReadBytes(Folder() / "shared" / "show.preset.tmp"), kUsersBytes);
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(Folder() / "shared"))
        names.insert(item.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"show.preset", "show.preset.tmp"}));
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, PresetFileKindsTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
