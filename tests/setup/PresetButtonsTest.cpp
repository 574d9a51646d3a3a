// The EDIT panel's preset buttons: re-read, factory preset and the off-line refusals.

#include "SetupFixture.h"

#include "qzsim/FactoryFile.h"
#include "setup/PresetOperations.h"
#include "state/PresetFiles.h"
#include "state/RecordField.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <span>

namespace qz::test {
namespace {

// Calls the preset buttons' click functions directly on the shared context and judges them by
// their traces: prompts, frames logged by the simulated mixer, the device state and the recorded
// screen calls. Without ConnectMixer the slot is off line, and a factory preset then comes from a
// file in the test folder. With it, the mixer recalls its own preset and is read back. Traces left
// by connecting are cleared where a test compares the full list of screen calls.
class PresetButtonsTest : public SetupTest {
protected:
    // Writes a record of 1792 equal bytes except for the name, 16 characters filled up with
    // blanks, at 1623 to 1638. The fill value then shows in any other field that the file was
    // loaded.
    void WriteFactory16(uint8_t fill)
    {
        std::vector<char> bytes(1792, static_cast<char>(fill));
        std::copy_n("Factory         ", 16, bytes.begin() + 1623);
        std::ofstream(std::filesystem::path(folder.path().toStdString()) / "FactoryPreset.ini", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(PresetButtonsTest, OffLineSlotsRefuseReReadRecallAndStore)
{
    struct Case {
        std::function<void()> click;
        const char* title;
    };
    const Case cases[] = {
        {[this] { UpdateGuiClick(ctx); }, "Update GUI"},
        {[this] { RecallClick(ctx); }, "Recall Configuration"},
        {[this] { StoreClick(ctx); }, "Store Configuration"},
    };
    for (const Case& c : cases) {
        ui::PromptService::instance().clearHistory();
        c.click();
        ASSERT_EQ(ui::PromptService::instance().history().size(), 1u) << c.title;
        EXPECT_EQ(ui::PromptService::instance().history()[0].text,
                  QStringLiteral("Function not available in Off-line mode"));
        EXPECT_EQ(ui::PromptService::instance().history()[0].title, QString::fromLatin1(c.title));
    }
    // A refusal must also leave the screens alone.
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(PresetButtonsTest, ReReadReadsTheWholeMixerAndReturnsThePanelsToMixerAndMain)
{
    ConnectMixer(16);
    // Changed behind the program's back in the simulator's memory, where the first input name
    // starts, so the image can only learn of it by reading again.
    sim->WriteMemory(256, {'Q'});
    // Any bus other than 0 will do, so that the return to 0 is visible.
    connect.SelectedBus[0] = 3;
    screens.calls.clear();
    UpdateGuiClick(ctx);

    EXPECT_EQ(image.DeviceState16[0].InName(0, 0), 'Q');
    EXPECT_EQ(FramesOf(16), 8 + 5);
    EXPECT_EQ(connect.SelectedBus[0], 0);
    // Fatal on failure, because the next line indexes the last call but one.
    ASSERT_GE(screens.calls.size(), 2u);
    EXPECT_EQ(screens.calls[screens.calls.size() - 2], "LoadEditButton 16");
    EXPECT_EQ(screens.calls.back(), "LoadBusButton 0");
}

TEST_F(PresetButtonsTest, ReReadWaitsForAPendingResyncOrANo)
{
    ConnectMixer(16);
    link.ResyncRequested = true;
    UpdateGuiClick(ctx);
    // A pending resync ends the click before the question is even asked; the second click asks and
    // gets No. The frame count at the end covers both.
    EXPECT_TRUE(PromptTexts().empty());
    link.ResyncRequested = false;
    answerAsks = ui::PromptAnswer::No;
    UpdateGuiClick(ctx);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(PresetButtonsTest, FactoryPresetOffLineComesFromTheFileWithTheCaption)
{
    WriteFactory16(7);
    // Without its top bit 0x82 is 2, and the caption counts presets from one, hence P03.
    image.DeviceSetup16[0].PresetNumber = 0x82;
    SetDefaultClick(ctx);

    ASSERT_FALSE(ui::PromptService::instance().history().empty());
    EXPECT_EQ(ui::PromptService::instance().history()[0].title, QStringLiteral("Recall Factory Preset"));
    // The fill byte of the file, since the first input name lies outside the preset name.
    EXPECT_EQ(image.DeviceState16[0].InName(0, 0), 7);
    EXPECT_EQ(screens.caption, "QZ Test - P03:Factory");
    const std::vector<std::string> expected{
        "InitFrmEditFeeback", "InitFrmInputMix", "InitFrmBusEfx", "InitFrmFaderSelect", "InitFrmOutput",
        "InitFrmMainOut", "InitStatusInfo", "InitInputParPageInputMix", "InitFrmMaster", "InitFrmAux",
        "InitFrmEditEFX", "InitFrmBus"};
    // Compares the order and the number of the calls as well as their names.
    EXPECT_EQ(screens.calls, expected);
}

TEST_F(PresetButtonsTest, FactoryPresetOnAConnectedMixerReloadsAndReadsIt)
{
    ConnectMixer(16);
    SetDefaultClick(ctx);
    // Code 23 is the factory recall. The eight frames with code 16 read the mixer's new state
    // back.
    EXPECT_EQ(FramesOf(23), 1);
    EXPECT_EQ(FramesOf(16), 8);
}

TEST_F(PresetButtonsTest, AFailedFactoryRecallLeavesEverythingAsItWas)
{
    ConnectMixer(16);
    const std::string caption = screens.caption;
    // A full copy, compared byte by byte below, so that even a partly loaded record would be
    // noticed.
    const auto state = image.DeviceState16[0];
    screens.calls.clear();
    // The link is lost on the recall and cannot be opened again.
    link.IsAltKeyDown = [] { return true; };
    sim->SetRefuseConnections(true);
    // The connection drops when the recall arrives. Since new connections are already refused, the
    // link cannot recover and read the state after all.
    sim->SetFault(23, {qzsim::FaultKind::CloseConnection});
    SetDefaultClick(ctx);

    EXPECT_EQ(FramesOf(16), 0);
    EXPECT_EQ(screens.caption, caption);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_EQ(0, std::memcmp(&state, &image.DeviceState16[0], sizeof state));
    EXPECT_TRUE(Prompted(QStringLiteral("Connection lost.")));
}

// The mixer reloaded its factory state though its answer came without the end byte.
TEST_F(PresetButtonsTest, AGarbledFactoryRecallAnswerStillReadsTheMixerBack)
{
    ConnectMixer(16);
    sim->SetFault(23, {qzsim::FaultKind::NoEndByte, 1});
    SetDefaultClick(ctx);

    // The recall is not sent a second time despite the bad answer; the read that follows brings
    // the image up to date.
    EXPECT_EQ(FramesOf(23), 1);
    EXPECT_EQ(FramesOf(16), 8);
    EXPECT_FALSE(Prompted(QStringLiteral("Connection lost.")));
}

// Reuses the preset fixture for both families, with the family number as parameter. SlotRecord
// returns the first slot's whole record as a copy of its bytes, so a result can be kept while a
// later recall overwrites the slot.
class FactoryDeskTest : public PresetButtonsTest, public testing::WithParamInterface<int> {
protected:
    bool Is28() const { return GetParam() == 28; }
    std::vector<uint8_t> SlotRecord() const
    {
        // The records of the two families are different types, so both branches become the same
        // span type before one can be chosen.
        const auto bytes = Is28() ? std::span<const uint8_t>(RecordBytes(image.DeviceState28[0]))
                                  : std::span<const uint8_t>(RecordBytes(image.DeviceState16[0]));
        return {bytes.begin(), bytes.end()};
    }
};

// The factory file the demo ships gives off line the desk a connected mixer gives after its
// own factory recall.
TEST_P(FactoryDeskTest, TheSimulatorsFactoryFileLoadsOffLineTheDeskOfTheMixersFactoryRecall)
{
    const auto file = std::filesystem::path(folder.path().toStdString()) /
                      (Is28() ? kFactoryPresetFile28 : kFactoryPresetFile16);
    ASSERT_TRUE(qzsim::WriteFactoryFile(QString::fromStdString(file.string()), GetParam()));
    // Set by hand, as no mixer is connected yet.
    image.SelectedFamily = Is28() ? MixerFamily::Family28 : MixerFamily::Family16;
    SetDefaultClick(ctx);
    const std::vector<uint8_t> offLine = SlotRecord();
    EXPECT_EQ(image.PresetNames[0].Current, "Default");
    // Not the all-zero record: no strip is soloed.
    const std::span<const uint8_t> solo = Is28() ? std::span<const uint8_t>(image.DeviceState28[0].InSoloMask)
                                                 : std::span<const uint8_t>(image.DeviceState16[0].InSoloMask);
    // A byte of 0xFF means no solo. A record that was never loaded would hold zeros and could not
    // pass.
    EXPECT_TRUE(std::all_of(solo.begin(), solo.end(), [](uint8_t b) { return b == 0xFF; }));

    ConnectMixer(GetParam());
    // Spoils the first eight input names, 8 * 8 = 64 bytes, in the mixer. The records can match
    // below only if the recall really restored the factory state there.
    sim->WriteMemory(256, std::vector<uint8_t>(64, 0x11));
    SetDefaultClick(ctx);
    EXPECT_EQ(FramesOf(23), 1);
    EXPECT_EQ(SlotRecord(), offLine);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, FactoryDeskTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
