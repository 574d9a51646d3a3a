#include "ShellFixture.h"

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/PromptService.h"
#include "shell/MeterPaint.h"
#include "shell/MeterScales.h"

#include <QLabel>

#include <memory>
#include <string>

namespace qz::test {
namespace {

using K = MeterPainterKind;

struct Family {
    int family;     // 0 / 1
    int simFamily;  // 16 / 28
    size_t dataLength;
};
const Family Families[] = {{0, 16, 286}, {1, 28, 600}};

// Meter data (answer bytes 4 ..) with a different level on every meter, a clip here and there,
// and a few gates lit.
std::vector<uint8_t> SceneBlock(size_t length, uint8_t seed)
{
    std::vector<uint8_t> block(length);
    for (size_t k = 0; k < length; ++k) {
        block[k] = static_cast<uint8_t>((k * 5 + seed) % 128);
        if (k % 17 == 0) {
            block[k] |= 0x80;
        }
    }
    return block;
}

MeterValues Expected(int family, const std::vector<uint8_t>& block)
{
    std::vector<uint8_t> reply(4, 0);
    reply.insert(reply.end(), block.begin(), block.end());
    reply.push_back(0xF7);
    MeterValues v;
    if (family == 0) {
        DecodeMeters16(reply, v);
    } else {
        DecodeMeters28(reply, v);
    }
    return v;
}

void ExpectValues(const MeterValues& actual, const MeterValues& expected)
{
    EXPECT_EQ(actual.MeterDb, expected.MeterDb);
    EXPECT_EQ(actual.MeterClip, expected.MeterClip);
    EXPECT_EQ(actual.MeterFlagBits, expected.MeterFlagBits);
}

class MeterPollTest : public ShellFixture {
protected:
    void StartWithMixer(const Family& f) { ShellFixture::StartWithMixer(f.simFamily); }
    size_t PollsSeen() { return Sim().FramesWithCode(CmdMeterPoll).size(); }
};

TEST_F(MeterPollTest, MeterDbFollowsTheScene)
{
    for (const Family& f : Families) {
        SCOPED_TRACE(f.family);
        StartWithMixer(f);
        for (uint8_t seed : {uint8_t{3}, uint8_t{60}}) {
            const std::vector<uint8_t> block = SceneBlock(f.dataLength, seed);
            Sim().SetMeterScene({block});
            Main().Meters().Tick();
            ExpectValues(Main().Meters().Values(), Expected(f.family, block));
        }
        EXPECT_EQ(PollsSeen(), 2u);
        TearDown();
        SetUp();
    }
}

TEST_F(MeterPollTest, GarbledAnswerSkipsExactlyOneDecode)
{
    StartWithMixer(Families[1]);
    const std::vector<uint8_t> first = SceneBlock(600, 1);
    const std::vector<uint8_t> second = SceneBlock(600, 40);
    Sim().SetMeterScene({first});
    Main().Meters().Tick();

    Sim().SetMeterScene({second});
    Sim().SetFault(CmdMeterPoll, qzsim::Fault{qzsim::FaultKind::NoEndByte, 1});
    Main().Meters().Tick();
    ExpectValues(Main().Meters().Values(), Expected(1, first));
    EXPECT_FALSE(Ctx().Link.GarbledReply);

    Main().Meters().Tick();
    ExpectValues(Main().Meters().Values(), Expected(1, second));
    EXPECT_EQ(PollsSeen(), 3u);
}

TEST_F(MeterPollTest, DisconnectedSlotShowsRestValues)
{
    for (const Family& f : Families) {
        SCOPED_TRACE(f.family);
        StartWithMixer(f);
        Sim().SetMeterScene({SceneBlock(f.dataLength, 9)});
        Main().Meters().Tick();
        Ctx().Image.DeviceTable[0].Connected = 0;
        Main().Meters().Tick();

        std::vector<uint8_t> rest(f.dataLength, 0);
        const size_t reduction = f.family == 0 ? 248 : 558;
        const size_t usb = f.family == 0 ? 270 : 598;
        std::fill(rest.begin() + reduction, rest.begin() + usb, 120);
        ExpectValues(Main().Meters().Values(), Expected(f.family, rest));
        EXPECT_FLOAT_EQ(Main().Meters().Values().MeterDb[0], -60.0f);
        EXPECT_FLOAT_EQ(Main().Meters().Values().MeterDb[reduction], 0.0f);
        // Nothing was sent for the disconnected slot.
        EXPECT_EQ(PollsSeen(), 1u);
        TearDown();
        SetUp();
    }
}

// A panel of meter widgets painted the way every screen paints them.
struct MeterPanel {
    explicit MeterPanel(size_t meters)
    {
        for (size_t k = 0; k < meters; ++k) {
            columns.push_back(std::make_unique<ui::MeterColumn>());
            clips.push_back(std::make_unique<ui::LedShape>());
            signals_.push_back(std::make_unique<ui::LedShape>());
            bars.push_back(std::make_unique<ui::GainReductionBar>());
        }
    }
    void Paint(const MeterValues& v)
    {
        for (size_t k = 0; k < columns.size(); ++k) {
            UpdateMeterColumn(*columns[k], v.MeterDb[k], CalcValScalaMonVum, 0, 1510);
            UpdateClipLed(*clips[k], v.MeterClip[k]);
            UpdateSignalLed(*signals_[k], v.MeterDb[k], v.MeterClip[k]);
            UpdateGainReductionBar(*bars[k], v.MeterDb[k], CalcValScalaBusCmp);
        }
    }
    std::vector<std::unique_ptr<ui::MeterColumn>> columns;
    std::vector<std::unique_ptr<ui::LedShape>> clips;
    std::vector<std::unique_ptr<ui::LedShape>> signals_;
    std::vector<std::unique_ptr<ui::GainReductionBar>> bars;
};

TEST_F(MeterPollTest, SteadySceneWritesNothingOnTheSecondTick)
{
    StartWithMixer(Families[0]);
    MeterPanel panel(272);
    Main().Meters().AddPainter(K::InputStrip, [&](const MeterValues& v, int, int) { panel.Paint(v); });
    QLabel retry, retryTx;
    Main().Meters().SetRetryLabels(&retry, &retryTx);

    Sim().SetMeterScene({SceneBlock(286, 7)});
    const auto before = ui::MeterWriteCount();
    Main().Meters().Tick();
    const auto afterFirst = ui::MeterWriteCount();
    EXPECT_GT(afterFirst, before);
    EXPECT_EQ(retry.text(), "0");
    EXPECT_EQ(retryTx.text(), "0");

    Main().Meters().Tick();
    EXPECT_EQ(ui::MeterWriteCount(), afterFirst);
    EXPECT_EQ(PollsSeen(), 2u);
}

TEST_F(MeterPollTest, PausedPollSendsAndPaintsNothing)
{
    StartWithMixer(Families[0]);
    int painted = 0;
    Main().Meters().AddPainter(K::MainOut, [&](const MeterValues&, int, int) { ++painted; });
    QLabel retry, retryTx;
    Main().Meters().SetRetryLabels(&retry, &retryTx);
    Ctx().Link.MeterPaused = true;
    Main().Meters().Tick();
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(PollsSeen(), 0u);
    EXPECT_TRUE(retry.text().isEmpty());

    Ctx().Link.MeterPaused = false;
    Ctx().Link.RetryTxCount = 12;
    Main().Meters().Tick();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(retryTx.text(), "12");
}

// The mixer goes away during the poll: the send routine gives the link up, and that tick paints
// nothing and leaves the counters alone; the device grid shows the slot off line.
TEST_F(MeterPollTest, LostLinkPaintsNothing)
{
    StartWithMixer(Families[0]);
    int painted = 0;
    Main().Meters().AddPainter(K::Monitor, [&](const MeterValues&, int, int) { ++painted; });
    QLabel retry, retryTx;
    Main().Meters().SetRetryLabels(&retry, &retryTx);
    Ctx().Connect.Grid.SetCell(1, connect::ColStatus, connect::kOnLine);
    Sim().SetRefuseConnections(true);
    Sim().SetFault(CmdMeterPoll, qzsim::Fault{qzsim::FaultKind::CloseConnection});
    ui::ScopedPromptAnswers answers([](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; });

    Main().Meters().Tick();
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(retry.text().isEmpty());
    EXPECT_EQ(Ctx().Image.DeviceTable[0].Connected, 0);
    EXPECT_EQ(Ctx().Connect.Grid.Cell(1, connect::ColStatus), connect::kOffLine);
    const auto& history = ui::PromptService::instance().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().text, QStringLiteral("Connection lost."));
}

// Which painters a tick runs, and in which order, for the page flags and the strip view.
TEST_F(MeterPollTest, PaintersRunInOrderUnderTheirConditions)
{
    ASSERT_TRUE(Start());
    std::string order;
    const char* letters = "uiesmaoxAMglwy";
    for (int k = 0; k < kMeterPainterKinds; ++k) {
        Main().Meters().AddPainter(static_cast<K>(k),
                                   [&order, c = letters[k]](const MeterValues&, int, int) { order += c; });
    }
    struct Case {
        int view;
        bool usb, output, inputPar, aux, master;
        std::string expected;
    };
    const Case cases[] = {
        {0, false, false, false, false, false, "iesmaglwy"},
        {3, false, false, false, false, false, "iesmalwy"},
        {0, true, true, true, true, true, "uiesmaoxAMglwy"},
        {5, false, false, true, false, true, "iesmaxMlwy"},
    };
    ShellState& shell = Ctx().Shell;
    for (const Case& c : cases) {
        Ctx().Connect.SelectedBus[0] = static_cast<int16_t>(c.view);
        shell.UsbWindowOpen = c.usb;
        shell.OutputShown[0] = c.output;
        Ctx().Image.InputParShown[0] = c.inputPar;
        shell.AuxShown[0] = c.aux;
        shell.MasterShown[0] = c.master;
        // Another slot's flags do not count.
        shell.AuxShown[1] = true;
        order.clear();
        Main().Meters().Tick();
        EXPECT_EQ(order, c.expected) << "view " << c.view;
    }
}

} // namespace
} // namespace qz::test
