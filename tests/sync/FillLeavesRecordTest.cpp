// Every screen's fill, on records that hold what no edit of this program writes (random bytes:
// levels and codes beyond their laws, linked pairs with unequal members; a monitor whose source
// or routing would force its link while LINK is off; main mute bytes other than 0 and 1; an FX1
// low-pass at 0 Hz), shows them and leaves every byte of the records as it was. The fills run
// as the program runs them: from the connect's and a recall's unpacking of the mixer's memory,
// and from every strip view, aux page, channel editor page and the effects editor's members.

#include "shell/ShellFixture.h"

#include "EveryScreenFill.h"

#include "faultkit/MixerToGuiContext.h"
#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "link/connect/ConnectDevice.h"
#include "link/connect/DeviceGrid.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"

#include "screens/buses/BusFamily.h"
#include "screens/effects/EfxRecordMap.h"
#include "state/DeviceImage.h"
#include "state/SetupRecord.h"
#include "state/StatePacking.h"
#include "support/LoopbackSim.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace qz {
namespace {

struct Variant {
    uint32_t seed;
    int routing;          // the monitor's routing onto the aux buses
    bool forcingSource;   // the monitor's source is one that forces the link
    uint8_t efxLinks;     // 28-channel family: the linked effect pairs
};

const Variant kVariants[] = {{11, 0, true, 0x0F}, {12, 1, false, 0x05}, {13, 2, true, 0x00}, {14, 1, true, 0x0A}};

std::string FieldAt(std::span<const FieldInfo> fields, int offset)
{
    for (const FieldInfo& field : fields)
        if (offset >= field.recordOffset && offset < field.recordOffset + field.Size())
            return std::string(field.name) + "[" + std::to_string(offset - field.recordOffset) + "]";
    return "offset " + std::to_string(offset);
}

class FillLeavesRecordTest : public test::ShellFixture, public testing::WithParamInterface<int> {
protected:
    bool Big() const { return GetParam() == 28; }
    MixerFamily Family() const { return Big() ? MixerFamily::Family28 : MixerFamily::Family16; }
    int FamilyIndex() const { return Big() ? 1 : 0; }

    std::span<uint8_t> State()
    {
        return Big() ? std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceState28[0]))
                     : std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceState16[0]));
    }
    std::span<uint8_t> SetupRecord()
    {
        return Big() ? std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceSetup28[0]))
                     : std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceSetup16[0]));
    }

    void Plant(const Variant& v, std::span<uint8_t> record)
    {
        std::mt19937 random(v.seed);
        for (uint8_t& byte : record)
            byte = static_cast<uint8_t>(random());
        const buses::BusFamily& f = buses::BusFamilyFor(FamilyIndex());
        const auto at = [record](int offset) -> uint8_t& { return record[static_cast<std::size_t>(offset)]; };
        at(f.monLink) = 0;
        at(f.monToAux) = static_cast<uint8_t>(v.routing);
        at(f.monSrc) = static_cast<uint8_t>(v.forcingSource ? f.linkForcingSources[1] : 1);
        at(f.monFaderL) = 152;
        at(f.monFaderR) = 159;
        at(f.mainOutLink) = 1;
        at(f.mainOut) = 20;
        at(f.mainOut + 1) = 200;
        at(f.mainOutMute) = 241;
        at(f.mainMasterMute) = 241;
        if (Big())
            at(f.efxLinkMask) = v.efxLinks;
        const effects::EfxRecordMap& e = effects::EfxRecordMapFor(FamilyIndex());
        const effects::EfxFilterFields& lowPass = e.filters[5];
        for (int m = 0; m < (Big() ? 2 : 1); ++m) {
            at(e.At(lowPass.freqHi, m)) = 0;
            at(e.At(lowPass.freqLo, m)) = 0;
            at(e.At(lowPass.type, m)) = 7;
        }
    }

    void ExpectUnchanged(const std::vector<uint8_t>& state, const std::vector<uint8_t>& setup, const Variant& v)
    {
        const std::span<const FieldInfo> stateFields =
            Big() ? std::span<const FieldInfo>(kStateFields28) : std::span<const FieldInfo>(kStateFields16);
        const std::span<const FieldInfo> setupFields =
            Big() ? std::span<const FieldInfo>(kSetupFields28) : std::span<const FieldInfo>(kSetupFields16);
        std::vector<std::string> changed;
        const auto compare = [&](std::span<const uint8_t> now, const std::vector<uint8_t>& before,
                                 std::span<const FieldInfo> fields, const char* record) {
            for (std::size_t i = 0; i < before.size(); ++i)
                if (now[i] != before[i])
                    changed.push_back(std::string(record) + " " + FieldAt(fields, static_cast<int>(i)) + ": " +
                                      std::to_string(before[i]) + " -> " + std::to_string(now[i]));
        };
        compare(State(), state, stateFields, "state");
        compare(SetupRecord(), setup, setupFields, "setup");
        EXPECT_EQ(changed, std::vector<std::string>{}) << "seed " << v.seed;
    }

    // A simulated mixer of the family that forwards other clients' changes to the program.
    void StartMixer()
    {
        qzsim::SimConfig config;
        config.family = GetParam();
        config.modelCode = Big() ? 16 : 0;
        config.host = QStringLiteral("127.0.0.5");
        config.forwardPort = Ctx().UDP->LocalPort();
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        WaitForAnswersOf(sim);
        net::SetCommandPort(sim->Port());
        Ctx().Connect.Grid.SetCell(1, connect::ColIpAddress, config.host.toStdString());
        Ctx().Image.DeviceTable[0].InUse = -1;
    }

    // The mixer's mix block made what the records of the variant describe.
    void PlantInMixer(const Variant& v)
    {
        MemoryImage image{};
        const std::vector<uint8_t> memory = sim->MemorySnapshot();
        std::copy(memory.begin(), memory.end(), image.begin());
        if (Big()) {
            auto record = std::make_unique<StateRecord28>();
            Plant(v, RecordBytes(*record));
            PackStateRecord28(*record, image);
        } else {
            auto record = std::make_unique<StateRecord16>();
            Plant(v, RecordBytes(*record));
            PackStateRecord16(*record, image);
        }
        const int end = Big() ? kMixBlockEnd28 : kMixBlockEnd16;
        sim->WriteMemory(kSetupBlockSize, {image.begin() + kSetupBlockSize, image.begin() + end + 1});
    }

    std::vector<int> RecordAgainstMixer()
    {
        return faults::RecordDifferences(Ctx().Image, 0, Family(), sim->MemorySnapshot());
    }

    // Another client's frame, forwarded to the program and handled there.
    void FromAnotherClient(uint8_t code, uint8_t a1)
    {
        sim->InjectFrame({0xF0, 0x16, 9, code, a1, 0, 0, 0, 0, 0, 0, 0, 0xF7});
    }

    // Runs the program until its records equal the mixer's memory, or for as long as a loaded
    // machine may need.
    std::vector<int> SettledDifferences()
    {
        QDeadlineTimer deadline(testsupport::kAnswerWaitMs);
        std::vector<int> differences = RecordAgainstMixer();
        while (!differences.empty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            differences = RecordAgainstMixer();
        }
        return differences;
    }

    void TearDown() override
    {
        sim.reset();
        ShellFixture::TearDown();
    }

    std::unique_ptr<qzsim::Simulator> sim;
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord& record) {
        return record.buttons == ui::PromptButtons::YesNo ? ui::PromptAnswer::No : ui::PromptAnswer::Ok;
    }};
};

TEST_P(FillLeavesRecordTest, EveryFillLeavesAnAdversarialRecordAsItIs)
{
    ASSERT_TRUE(Start());
    Ctx().Image.SelectedDevice = 0;
    Ctx().Image.SelectedFamily = Family();
    for (const Variant& v : kVariants) {
        Plant(v, State());
        const std::vector<uint8_t> state(State().begin(), State().end());
        const std::vector<uint8_t> setup(SetupRecord().begin(), SetupRecord().end());
        synctest::FillEveryScreen(Ctx(), FamilyIndex());
        ExpectUnchanged(state, setup, v);
    }
}

// The mixer holds such a memory: after the connect (MIXER --> GUI), after another client's
// recall of a preset that holds another one, after the re-read poll brought a third that
// another client wrote unheard, and after another client's factory recall, the records equal
// the mixer byte for byte.
TEST_P(FillLeavesRecordTest, ConnectRecallsAndReReadLeaveTheRecordsEqualToTheMixer)
{
    ASSERT_TRUE(Start<faults::MixerToGuiContext>());
    StartMixer();
    PlantInMixer(kVariants[0]);
    ConnectDevice(Ctx().Connect, 1);
    ASSERT_EQ(Ctx().Connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    EXPECT_EQ(RecordAgainstMixer(), std::vector<int>{}) << "after the connect";

    PlantInMixer(kVariants[2]);
    FromAnotherClient(56, 0);
    PlantInMixer(kVariants[3]);
    FromAnotherClient(55, 0);
    EXPECT_EQ(SettledDifferences(), std::vector<int>{}) << "after the recall";

    PlantInMixer(kVariants[1]);
    ASSERT_TRUE(faults::RunWholeReRead(Ctx().Link, FamilyIndex()));
    EXPECT_EQ(RecordAgainstMixer(), std::vector<int>{}) << "after the re-read poll";

    FromAnotherClient(23, 0);
    EXPECT_EQ(SettledDifferences(), std::vector<int>{}) << "after the factory recall";
}

INSTANTIATE_TEST_SUITE_P(Families, FillLeavesRecordTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz
