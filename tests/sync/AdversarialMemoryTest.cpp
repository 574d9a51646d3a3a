// The whole program against a mixer whose memory is built to tempt its fills into changing the
// record (faultkit/AdversarialMemory.h). However that memory arrives (connect MIXER --> GUI, a
// preset recalled by another client, a factory recall, the re-read poll) and whichever view or
// editor page shows it, the record ends byte for byte as the mixer holds it, and the program
// sends the mixer nothing but reads.

#include "shell/ShellFixture.h"

#include "faultkit/AdversarialMemory.h"
#include "faultkit/FaultColumns.h"
#include "faultkit/MixerToGuiContext.h"
#include "faultkit/RecordCompare.h"
#include "faultkit/WholeReRead.h"
#include "link/connect/ConnectDevice.h"
#include "link/connect/DeviceGrid.h"
#include "platform/net/AnnounceListener.h"
#include "platform/ui/PromptService.h"
#include "qzsim/CommandProcessor.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmEditButton.h"
#include "support/LoopbackSim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <string>

namespace qz::test {
namespace {

constexpr int kSlot = 0;
constexpr int kShownDifferences = 12;
constexpr uint8_t kPresetRecall = 55;
constexpr uint8_t kFactoryRecall = 23;

class AdversarialMemoryTest : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam(); }
    MixerFamily FamilyId() const { return Family() == 1 ? MixerFamily::Family28 : MixerFamily::Family16; }

    void TearDown() override
    {
        sim_.reset();
        ShellFixture::TearDown();
    }

    // The program as it starts, and a mixer whose factory state and presets hold the adversarial
    // memory; with `adversarial` its memory holds it too, else the simulator's own state.
    void StartProgramAndMixer(bool adversarial)
    {
        ASSERT_TRUE(Start<faults::MixerToGuiContext>());
        Main().show();
        qzsim::SimConfig config;
        config.family = Family() == 1 ? 28 : 16;
        config.modelCode = Family() == 1 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.5");
        config.forwardPort = Ctx().UDP->LocalPort();
        sim_ = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim_->Start());
        WaitForAnswersOf(sim_);
        net::SetCommandPort(sim_->Port());
        plainMemory_ = sim_->MemorySnapshot();
        adversarialMemory_ = faults::AdversarialMemory(FamilyId(), plainMemory_);
        faults::MakeAdversarialMixer(*sim_, FamilyId(), adversarial);
        Ctx().Connect.Grid.SetCell(1, connect::ColIpAddress, config.host.toStdString());
        Ctx().Image.DeviceTable[kSlot].InUse = -1;
        // Counted after the program's own handler has run.
        QObject::connect(Ctx().UDP.get(), &net::AnnounceListener::MsgReceived, [this] { ++handled_; });
        sim_->ClearLog();
    }

    void Connect()
    {
        ConnectDevice(Ctx().Connect, 1);
        ASSERT_EQ(Ctx().Connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
    }

    void Pump(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Another client's frame, handled by the program before this returns. A program that lost
    // its link gets none: the mixer forwards only to the links it has.
    void FromAnotherClient(uint8_t code, uint8_t n)
    {
        const int before = handled_;
        sim_->InjectFrame({0xF0, 0x16, faults::kOtherClientId, code, n, 0, 0, 0, 0, 0, 0, 0, 0xF7});
        QDeadlineTimer deadline(testsupport::kAnswerWaitMs);
        while (handled_ == before && Ctx().Image.DeviceTable[kSlot].Connected != 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GT(handled_, before) << "the forwarded frame " << int(code) << " never arrived";
    }

    // The mixer's memory replaced without a word, brought into the record by the re-read poll.
    void SilentlyHolds(const std::vector<uint8_t>& memory)
    {
        sim_->WriteMemory(0, memory);
        ASSERT_TRUE(faults::RunWholeReRead(Ctx().Link, Family()));
    }

    void ExpectRecordIsTheMixer(const std::string& step)
    {
        EXPECT_EQ(faults::RecordMismatch(Ctx().Image, kSlot, FamilyId(), sim_->MemorySnapshot(), kShownDifferences), "")
            << step;
    }

    // The recall brought the adversarial mix block into the mixer.
    void ExpectMixerHoldsIt(const std::string& step)
    {
        const std::vector<uint8_t> memory = sim_->MemorySnapshot();
        EXPECT_TRUE(std::equal(memory.begin() + kSetupBlockSize, memory.end(),
                               adversarialMemory_.begin() + kSetupBlockSize))
            << step;
    }

    // Every frame of the program's own links asked for something and changed nothing.
    void ExpectOnlyReads(const std::string& step)
    {
        for (const qzsim::LogEntry& entry : sim_->Log()) {
            if (entry.kind == qzsim::LogEntry::Kind::Frame && entry.client != faults::kOtherClientId) {
                EXPECT_FALSE(qzsim::CommandProcessor::IsForwarded(entry.bytes[3]))
                    << step << ": the program sent code " << int(entry.bytes[3]);
            }
        }
        sim_->ClearLog();
    }

    buses::FrmBusButton& BusPanel()
    {
        return *(Family() == 1 ? Ctx().Screens.FrmBusButton28 : Ctx().Screens.FrmBusButton);
    }
    buses::FrmEditButton& EditPanel()
    {
        return *(Family() == 1 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton);
    }
    int LastAuxView() const { return Family() == 1 ? 6 : 4; }

    std::unique_ptr<qzsim::Simulator> sim_;
    std::vector<uint8_t> plainMemory_;
    std::vector<uint8_t> adversarialMemory_;
    int handled_ = 0;
    ui::ScopedPromptAnswers answers_{[](const ui::PromptRecord& record) { return ui::DefaultAnswer(record.buttons); }};
};

// Connect reads it; then every strip view, every editor page of the EDIT panel and the USB and
// analyser windows show it.
TEST_P(AdversarialMemoryTest, ConnectAndEveryViewAndPageKeepTheMixersBytes)
{
    StartProgramAndMixer(true);
    ASSERT_NO_FATAL_FAILURE(Connect());
    Pump(200);
    ExpectRecordIsTheMixer("connect");
    ExpectOnlyReads("connect");
    for (int view = 0; view < (Family() == 1 ? 15 : 9); ++view) {
        BusPanel().LoadButtonBus(view);
        ExpectRecordIsTheMixer("strip view " + std::to_string(view));
    }
    for (const buses::EditButton& button : buses::EditButtonsOf(Family())) {
        if (button.index == buses::kEditSetup)
            continue;
        EditPanel().LoadButtonBus(button.index);
        ExpectRecordIsTheMixer(std::string("EDIT page ") + button.caption);
    }
    ExpectOnlyReads("views and pages");
    // The USB and analyser windows, with a few of their polls.
    EditPanel().LabelUSB_Click();
    EditPanel().LabelRTA_Click();
    Pump(1500);
    ExpectRecordIsTheMixer("USB and analyser windows");
}

// From the mixer's own state, in the main view and in the last aux view with the effects editor
// shown: a preset recall, a factory recall and the re-read poll each bring the memory.
TEST_P(AdversarialMemoryTest, RecallsAndTheReReadPollKeepTheMixersBytes)
{
    StartProgramAndMixer(false);
    ASSERT_NO_FATAL_FAILURE(Connect());
    Pump(200);
    ExpectRecordIsTheMixer("connect to the mixer's own state");
    for (const int view : {0, LastAuxView()}) {
        const std::string shown = " in strip view " + std::to_string(view);
        EditPanel().LoadButtonBus(buses::kEditFx);
        BusPanel().LoadButtonBus(view);
        ExpectOnlyReads("before" + shown);

        FromAnotherClient(kPresetRecall, 2);
        ExpectMixerHoldsIt("preset recall" + shown);
        ExpectRecordIsTheMixer("preset recall" + shown);
        ExpectOnlyReads("preset recall" + shown);

        SilentlyHolds(plainMemory_);
        FromAnotherClient(kFactoryRecall, 0);
        ExpectMixerHoldsIt("factory recall" + shown);
        ExpectRecordIsTheMixer("factory recall" + shown);
        ExpectOnlyReads("factory recall" + shown);

        SilentlyHolds(plainMemory_);
        ExpectRecordIsTheMixer("re-read of the mixer's own state" + shown);
        SilentlyHolds(adversarialMemory_);
        ExpectRecordIsTheMixer("re-read poll" + shown);
        ExpectOnlyReads("re-read poll" + shown);
        SilentlyHolds(plainMemory_);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, AdversarialMemoryTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace qz::test
