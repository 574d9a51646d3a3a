// A device list the program cannot read: the user is told once, the run starts with an empty
// table, and the exit leaves the list as it was.

#include "ShellFixture.h"

#include "platform/ui/PromptService.h"
#include "state/DeviceTable.h"
#include "support/FifoGuard.h"

#include <fstream>

namespace qz::test {
namespace {

using ui::PromptAnswer;
using ui::PromptRecord;

namespace fs = std::filesystem;

class DeviceListStartTest : public ShellFixture {
protected:
    fs::path ListPath() const { return Folder() / kDeviceListFileName; }

    // Writes a device list whose slot is used; its bytes.
    std::vector<uint8_t> WriteListWithSlot(std::size_t slot) const
    {
        DeviceEntries table{};
        table[slot].InUse = -1;
        table[slot].Host = "192.0.2." + std::to_string(slot);
        const std::vector<uint8_t> bytes = EncodeDeviceList(table);
        WriteFile(kDeviceListFileName, bytes);
        return bytes;
    }

    std::vector<uint8_t> ListBytes() const
    {
        std::ifstream in(ListPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Starts the program, then ends it with Yes; the device list must come through untouched.
    void StartAndExit()
    {
        ui::ScopedPromptAnswers answers([](const PromptRecord& box) {
            return box.buttons == ui::PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
        });
        ASSERT_TRUE(Start());
        for (const DeviceEntry& entry : Ctx().Image.DeviceTable)
            EXPECT_EQ(entry, DeviceEntry{});
        // Entries the run fills are still not written at its end.
        Ctx().Image.DeviceTable[4].InUse = -1;
        Ctx().Image.DeviceTable[4].Host = "192.0.2.4";
        Main().show();
        EXPECT_TRUE(Main().close());

        const auto& history = ui::PromptService::instance().history();
        ASSERT_EQ(history.size(), 2u);
        EXPECT_EQ(history[0].text, QStringLiteral("The device list could not be read."));
        EXPECT_EQ(history[0].title, QStringLiteral("Device List"));
        EXPECT_EQ(history[0].buttons, ui::PromptButtons::Ok);
        EXPECT_EQ(history[1].title, QStringLiteral("Exit"));
    }
};

TEST_F(DeviceListStartTest, AFolderByThatNameIsReportedAndKept)
{
    fs::create_directory(ListPath());
    std::ofstream(ListPath() / "inside") << "kept";

    StartAndExit();

    EXPECT_TRUE(fs::is_directory(ListPath()));
    std::ifstream inside(ListPath() / "inside");
    std::string text;
    inside >> text;
    EXPECT_EQ(text, "kept");
}

// Opening a FIFO the blocking way would wait for a writer for ever: the program would never
// appear.
TEST_F(DeviceListStartTest, AFifoByThatNameIsReportedAndKeptAndStartUpCompletes)
{
    FifoGuard fifo(ListPath());
    ASSERT_TRUE(fifo.Made());

    StartAndExit();

    EXPECT_FALSE(fifo.Released());
    EXPECT_TRUE(fifo.StillAFifo());
}

// Read-only by its mode bits, which the superuser would otherwise write over too.
TEST_F(DeviceListStartTest, AReadOnlyListIsLoadedAndAtTheExitKeptWithTheWriteMessage)
{
    const std::vector<uint8_t> bytes = WriteListWithSlot(2);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(ListPath(), readOnly);
    ui::ScopedPromptAnswers answers([](const PromptRecord& box) {
        return box.buttons == ui::PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
    });

    ASSERT_TRUE(Start());
    EXPECT_EQ(Ctx().Image.DeviceTable[2].Host, "192.0.2.2");
    Ctx().Image.DeviceTable[4].InUse = -1;
    Main().show();
    EXPECT_TRUE(Main().close());

    const auto& history = ui::PromptService::instance().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().text, QStringLiteral("The device list could not be written."));
    EXPECT_EQ(history.back().title, QStringLiteral("Exit"));
    EXPECT_EQ(fs::status(ListPath()).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(ListBytes(), bytes);
}

TEST_F(DeviceListStartTest, AListThatCannotBeOpenedIsReportedAndKept)
{
    // A link to itself cannot be opened by anyone.
    fs::create_symlink(kDeviceListFileName, ListPath());

    StartAndExit();

    EXPECT_TRUE(fs::is_symlink(ListPath()));
    EXPECT_EQ(fs::read_symlink(ListPath()), fs::path(kDeviceListFileName));
}

TEST_F(DeviceListStartTest, AListWithoutReadPermissionIsReportedAndKeptByteForByte)
{
    const std::vector<uint8_t> bytes = WriteListWithSlot(1);
    fs::permissions(ListPath(), fs::perms::none);
    if (std::ifstream(ListPath()).is_open()) {
        fs::permissions(ListPath(), fs::perms::owner_read | fs::perms::owner_write);
        GTEST_SKIP() << "this process may read any file";
    }

    StartAndExit();

    fs::permissions(ListPath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ListBytes(), bytes);
}

}  // namespace
}  // namespace qz::test
