#include "ShellFixture.h"

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterPaint.h"
#include "platform/ui/MeterWrites.h"
#include "platform/ui/PromptService.h"
#include "state/MeterScales.h"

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
    size_t gateFirst;  // meter index of the highest gate byte
    size_t gateCount;
};
const Family Families[] = {{0, 16, 286, 70, 2}, {1, 28, 600, 134, 4}};

// One meter byte of the answer (meter index k is answer byte k + 4) and what it reads as.
struct MeterByte {
    size_t k;
    uint8_t byte;
    float db;
    int clip;  // -1 for a gain reduction, which never writes the clip flag
};

// A few meters of each family's layout, the last gain reduction and the last level included.
const std::vector<MeterByte> Bytes16 = {
    {0, 0x80 | 127, 3.5f, 1},   // input channel 1, signal
    {63, 0, -60.0f, 0},          // input channel 16, post-fader level
    {69, 0x80 | 120, 0.0f, 1},  // monitor right
    {72, 119, -0.5f, 0},         // FX1 bus signal
    {248, 90, -15.0f, -1},       // gain reduction of input channel 1
    {269, 100, -10.0f, -1},      // gain reduction of the main compressor, right
    {271, 121, 0.5f, 0},         // USB recorder right
};
const std::vector<MeterByte> Bytes28 = {
    {0, 0x80 | 127, 3.5f, 1},   // input channel 1, signal
    {133, 0x80 | 120, 0.0f, 1}, // monitor right
    {138, 119, -0.5f, 0},        // FX1 bus signal
    {557, 1, -59.5f, 0},         // return of FX8 to aux 6
    {558, 90, -15.0f, -1},       // gain reduction of input channel 1
    {597, 100, -10.0f, -1},      // gain reduction of the main compressor, right
    {599, 121, 0.5f, 0},         // USB recorder right
};
const std::vector<MeterByte>& BytesOf(const Family& f) { return f.family == 0 ? Bytes16 : Bytes28; }

// Gate bytes: the lowest carries channels 1..8 (bit 0 first), the highest the last eight.
const std::vector<int> LitGates16 = {0, 9, 15};
const std::vector<int> LitGates28 = {0, 12, 31};
const std::vector<int>& LitGatesOf(const Family& f) { return f.family == 0 ? LitGates16 : LitGates28; }

// Meter data (answer bytes 4 ..): `base` on every meter, the table's bytes, the table's gates.
std::vector<uint8_t> Scene(const Family& f, uint8_t base)
{
    std::vector<uint8_t> block(f.dataLength, base);
    for (const MeterByte& m : BytesOf(f))
        block[m.k] = m.byte;
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(f.gateFirst),
              block.begin() + static_cast<std::ptrdiff_t>(f.gateFirst + f.gateCount), 0);
    for (int channel : LitGatesOf(f)) {
        const size_t fromLowest = static_cast<size_t>(channel) / 8;
        block[f.gateFirst + f.gateCount - 1 - fromLowest] |= static_cast<uint8_t>(1u << (channel % 8));
    }
    return block;
}

// The table's meters and gates read as the byte law says; `baseDb` on an input level that the
// table leaves alone.
void ExpectScene(const MeterValues& v, const Family& f, float baseDb)
{
    for (const MeterByte& m : BytesOf(f)) {
        EXPECT_FLOAT_EQ(v.MeterDb[m.k], m.db) << "meter " << m.k;
        EXPECT_EQ(v.MeterClip[m.k], m.clip < 0 ? 0 : m.clip) << "meter " << m.k;
    }
    EXPECT_FLOAT_EQ(v.MeterDb[1], baseDb);
    std::vector<int> lit;
    for (size_t c = 0; c < v.MeterFlagBits.size(); ++c)
        if (v.MeterFlagBits[c])
            lit.push_back(static_cast<int>(c));
    EXPECT_EQ(lit, LitGatesOf(f));
}

// Meter data with a different level on every meter and a clip here and there, for painting.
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
        // Bytes 40 and 100 read as -40 dB and -10 dB.
        for (const auto& [base, baseDb] : {std::pair{uint8_t{40}, -40.0f}, std::pair{uint8_t{100}, -10.0f}}) {
            Sim().SetMeterScene({Scene(f, base)});
            Main().Meters().Tick();
            ExpectScene(Main().Meters().Values(), f, baseDb);
        }
        EXPECT_EQ(PollsSeen(), 2u);
        TearDown();
        SetUp();
    }
}

TEST_F(MeterPollTest, GarbledAnswerSkipsExactlyOneDecode)
{
    const Family& f = Families[1];
    StartWithMixer(f);
    Sim().SetMeterScene({Scene(f, 40)});
    Main().Meters().Tick();

    Sim().SetMeterScene({Scene(f, 100)});
    Sim().SetFault(CmdMeterPoll, qzsim::Fault{qzsim::FaultKind::NoEndByte, 1});
    Main().Meters().Tick();
    ExpectScene(Main().Meters().Values(), f, -40.0f);
    EXPECT_FALSE(Ctx().Link.GarbledReply);

    Main().Meters().Tick();
    ExpectScene(Main().Meters().Values(), f, -10.0f);
    EXPECT_EQ(PollsSeen(), 3u);
}

TEST_F(MeterPollTest, DisconnectedSlotShowsRestValues)
{
    struct Range {
        size_t first, last;  // meter indices
        float db;
    };
    // Every level at -60 dB, every gain reduction at 0 dB; the gate bytes' indices are never written.
    const std::vector<Range> rest16 = {{0, 69, -60.0f}, {72, 247, -60.0f}, {248, 269, 0.0f}, {270, 271, -60.0f}};
    const std::vector<Range> rest28 = {{0, 133, -60.0f}, {138, 557, -60.0f}, {558, 597, 0.0f}, {598, 599, -60.0f}};
    for (const Family& f : Families) {
        SCOPED_TRACE(f.family);
        StartWithMixer(f);
        // A loud scene with clips first: the rest values must replace all of it.
        Sim().SetMeterScene({Scene(f, 0x80 | 100)});
        Main().Meters().Tick();
        Ctx().Image.DeviceTable[0].Connected = 0;
        Main().Meters().Tick();

        const MeterValues& v = Main().Meters().Values();
        for (const Range& r : f.family == 0 ? rest16 : rest28) {
            for (size_t k = r.first; k <= r.last; ++k) {
                EXPECT_FLOAT_EQ(v.MeterDb[k], r.db) << "meter " << k;
                EXPECT_EQ(v.MeterClip[k], 0) << "meter " << k;
            }
        }
        for (size_t k = f.gateFirst; k < f.gateFirst + f.gateCount; ++k)
            EXPECT_EQ(v.MeterDb[k], 0.0f) << "meter " << k;
        EXPECT_EQ(v.MeterFlagBits, decltype(v.MeterFlagBits){});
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
