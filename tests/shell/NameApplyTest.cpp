#include "ShellFixture.h"

#include "link/connect/ConnectDevice.h"
#include "platform/ui/PromptService.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "setup/PresetOperations.h"

#include <QTableWidget>

#include <string>

namespace qz::test {
namespace {

using ui::PromptAnswer;
using ui::PromptRecord;

std::vector<uint8_t> Padded(const char* text, std::size_t width)
{
    std::vector<uint8_t> bytes(width, ' ');
    for (std::size_t i = 0; i < width && text[i] != '\0'; ++i) {
        bytes[i] = static_cast<uint8_t>(text[i]);
    }
    return bytes;
}

// The direction dialog answered "MIXER --> GUI" without showing it.
class ReadingContext : public AppContext {
public:
    void ShowFrmSycronize(ConnectContext& ctx) override { ctx.SyncDirection = 0; }
};

class NameApplyTest : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam(); }

    // A mixer of the test's family on loopback, known in row 1 of the device grid.
    void StartMixer(const char* deviceName)
    {
        ASSERT_TRUE(Start<ReadingContext>());
        qzsim::SimConfig config;
        config.family = Family();
        config.modelCode = Family() == 16 ? 0 : 16;
        config.firmware = {1, 2, 0};
        config.host = QStringLiteral("127.0.0.6");
        config.name = QString::fromLatin1(deviceName);
        sim_ = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim_->Start());
        WaitForAnswersOf(sim_);
        net::SetCommandPort(sim_->Port());
        Ctx().Connect.Grid.SetCell(1, connect::ColIpAddress, config.host.toStdString());
        Ctx().Image.DeviceTable[0].InUse = -1;
    }

    // Connects row 1 in the read direction.
    void ConnectReadingTheMixer()
    {
        ConnectDevice(Ctx().Connect, 1);
        ASSERT_EQ(Ctx().Connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    }

    // The device name wherever Apply puts it for a connected slot.
    void ExpectDeviceNameShown(const std::string& name)
    {
        AppContext& c = Ctx();
        EXPECT_EQ(c.Image.DeviceTable[0].Name, name);
        EXPECT_EQ(c.Connect.Grid.Cell(1, connect::ColName), name);
        EXPECT_EQ(c.Connect.Bus.LabelRemoteName, name);
        const QTableWidgetItem* cell = c.Screens.FrmSetup->MSFlexGrid1()->item(1, connect::ColName);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text().toStdString(), name);
    }

    const strips::StripConsole& Strips()
    {
        AppContext& c = Ctx();
        return Family() == 16 ? c.Screens.FrmInputMix->Console() : c.Screens.FrmInputMix28->Console();
    }

    qzsim::Simulator& Mixer() { return *sim_; }

    ui::ScopedPromptAnswers answers_{[](const PromptRecord& record) {
        return record.buttons == ui::PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
    }};

private:
    std::unique_ptr<qzsim::Simulator> sim_;
};

// The connect itself takes the device name with blanks cut at both ends; the name table's
// Apply, which runs last in unpacking, keeps leading blanks as the mixer stores them.
TEST_P(NameApplyTest, ReadDirectionConnectShowsTheDeviceNameAsTheNameTableHoldsIt)
{
    StartMixer("  Stage Box");
    Mixer().WriteMemory(256, Padded("Kick", 8));

    ConnectReadingTheMixer();

    ExpectDeviceNameShown("  Stage Box");
    EXPECT_EQ(Strips().Look(0).caption, "Kick");
}

// A re-read runs no connect step that names the device: only Apply brings the mixer's new name
// into the device table, the grid and the bus panel's status.
TEST_P(NameApplyTest, ReReadingARenamedMixerShowsItsNewName)
{
    StartMixer("Stage Box");
    ConnectReadingTheMixer();
    ExpectDeviceNameShown("Stage Box");

    Mixer().WriteMemory(4, Padded("Foyer", 16));
    Mixer().WriteMemory(256 + 8, Padded("Snare", 8));
    ResyncFromDevice(Ctx().Setup);

    ExpectDeviceNameShown("Foyer");
    EXPECT_EQ(Strips().Look(1).caption, "Snare");
}

// A slot that is not on line keeps its device entry; the strips still take the names.
TEST_P(NameApplyTest, ApplyForASlotOffLineChangesOnlyTheStrips)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    c.Image.DeviceTable[2].Name = "Old";
    c.Connect.Grid.SetCell(3, connect::ColName, "Old");
    const std::string busName = c.Connect.Bus.LabelRemoteName;
    const MixerFamily family = Family() == 16 ? MixerFamily::Family16 : MixerFamily::Family28;
    if (family == MixerFamily::Family16) {
        c.Image.DeviceName16 = "New";
        c.Image.InputNames16[3] = "Tom";
    } else {
        c.Image.DeviceName28 = "New";
        c.Image.InputNames28[3] = "Tom";
    }

    c.ApplyNames(family, 2);

    EXPECT_EQ(c.Image.DeviceTable[2].Name, "Old");
    EXPECT_EQ(c.Connect.Grid.Cell(3, connect::ColName), "Old");
    EXPECT_EQ(c.Connect.Bus.LabelRemoteName, busName);
    EXPECT_EQ(Strips().Look(3).caption, "Tom");
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, NameApplyTest, ::testing::Values(16, 28));

} // namespace
} // namespace qz::test
