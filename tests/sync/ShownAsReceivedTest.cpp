// Values beyond a box's range, checked on what the screens paint, however they arrive: another
// client's message, a memory block (a recall), the connect's read of the whole memory, or the
// window filled from the record. A delay is shown as it came (the channel editor's box and the
// overview cell, the output screens' boxes), the arrows standing at their end; the effects
// editor's FX1 low-pass shows its frequency brought into the box's range and its type list on an
// entry. The record keeps the bytes as they came.

#include "shell/ShellFixture.h"

#include "EveryScreenFill.h"
#include "MemoryBlockFrame.h"

#include "link/ReceiveDispatch.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/overview/FrmInfoMain.h"
#include "state/DeviceImage.h"
#include "state/MemoryImage.h"
#include "state/StatePacking.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz {
namespace {

enum class Arrival { Message, MemoryBlock, ConnectRead, WindowFilled };
constexpr std::array<Arrival, 4> kArrivals{Arrival::Message, Arrival::MemoryBlock, Arrival::ConnectRead,
                                           Arrival::WindowFilled};

const char* NameOf(Arrival how)
{
    switch (how) {
    case Arrival::Message: return "another client's message";
    case Arrival::MemoryBlock: return "a memory block";
    case Arrival::ConnectRead: return "the connect's read";
    case Arrival::WindowFilled: return "the window's fill";
    }
    return "";
}

// The first member's byte of an effect field: the 28-channel record keeps two members.
uint8_t& First(uint8_t& byte) { return byte; }
uint8_t& First(std::array<uint8_t, 2>& members) { return members[0]; }

void Pack(const StateRecord16& record, MemoryImage& image) { PackStateRecord16(record, image); }
void Pack(const StateRecord28& record, MemoryImage& image) { PackStateRecord28(record, image); }

// The text a box paints, after the window is rendered.
std::string Painted(QWidget* window, const ui::ValueField* field)
{
    window->grab();
    return field->textBox()->displayText().toStdString();
}

constexpr int kShownInput = 3;
constexpr int kShownAux = 1;

class ShownAsReceivedTest : public test::ShellFixture, public testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam() == 28 ? 1 : 0; }
    MixerFamily Selected() const { return Family() == 1 ? MixerFamily::Family28 : MixerFamily::Family16; }

    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
        AppContext& c = Ctx();
        c.Image.SelectedDevice = 0;
        c.Image.SelectedFamily = Selected();
        c.Image.InputParShown[0] = true;
        c.Shell.MasterShown[0] = true;
        c.Shell.AuxShown[0] = true;
        c.Shell.EditEfxShown[0] = true;
        c.Connect.SelectedInput[0] = kShownInput;
        c.Connect.SelectedAux[0] = kShownAux;
    }

    template <typename Change>
    void ChangeRecord(Change change)
    {
        if (Family() == 1)
            change(Ctx().Image.DeviceState28[0]);
        else
            change(Ctx().Image.DeviceState16[0]);
    }

    // A zero record, shown everywhere as a connect's read shows it.
    void StartFromZero()
    {
        ChangeRecord([](auto& record) { record = {}; });
        synctest::ReadAsAtConnect(Ctx(), Family());
    }

    // The mixer's memory as `change` leaves it, sent as another client's memory blocks.
    template <typename Change>
    void SendAsMemoryBlocks(Change change)
    {
        MemoryImage image{};
        ChangeRecord([&](const auto& record) {
            auto changed = std::make_unique<std::remove_cvref_t<decltype(record)>>(record);
            change(*changed);
            Pack(*changed, image);
        });
        const int end = (Family() == 1 ? kMixBlockEnd28 : kMixBlockEnd16) + 1;
        for (int start = kSetupBlockSize; start < end; start += 256) {
            const auto count = static_cast<size_t>(std::min(256, end - start));
            RC_CommandHandler(Ctx().Link, 0,
                              synctest::MemoryBlockFrame(start, std::span<const uint8_t>(image).subspan(start, count)));
        }
    }

    // The change arrives by `how`: as `message`, as the memory it leaves, read at a connect, or
    // stored and then shown by `fill`.
    template <typename Change>
    void Arrive(Arrival how, const std::vector<uint8_t>& message, Change change, const std::function<void()>& fill)
    {
        switch (how) {
        case Arrival::Message: RC_CommandHandler(Ctx().Link, 0, message); break;
        case Arrival::MemoryBlock: SendAsMemoryBlocks(change); break;
        case Arrival::ConnectRead:
            ChangeRecord(change);
            synctest::ReadAsAtConnect(Ctx(), Family());
            break;
        case Arrival::WindowFilled:
            ChangeRecord(change);
            fill();
            break;
        }
    }

    channel::FrmInputPar& Editor()
    {
        return *(Family() == 1 ? Ctx().Screens.FrmInputPar28 : Ctx().Screens.FrmInputPar);
    }
    effects::FrmEditEfx& Efx() { return *Ctx().Screens.FrmEditEfx; }

    // The texts the overview panel paints in an input's column that end in " ms": its delay cell.
    std::vector<std::string> PaintedDelayCell(int ch)
    {
        overview::FrmInfoMain* panel = Ctx().Overview.Panel(Family());
        QWidget* column = panel->FrameInput(ch);
        std::vector<std::string> painted;
        const ui::DrawnTextSink previous = ui::SetDrawnTextSink([&](const ui::DrawnText& drawn) {
            if (drawn.widget == column && drawn.text.endsWith(QStringLiteral(" ms")))
                painted.push_back(drawn.text.toStdString());
        });
        column->grab();
        ui::SetDrawnTextSink(previous);
        return painted;
    }

    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
};

TEST_P(ShownAsReceivedTest, AnInputDelayIsPaintedAsItCameOnTheEditorAndTheOverview)
{
    // 0 / 15 / 19: 319 twentieths, beyond the editor's 15 ms.
    const std::vector<uint8_t> message{0xF0, 0x16, 9, 5, 0, kShownInput, 0, 15, 19, 0, 0, 0, 0xF7};
    const auto change = [](auto& r) {
        r.InDlyMsHi[kShownInput] = 0;
        r.InDlyMsLo[kShownInput] = 15;
        r.InDlyFrac[kShownInput] = 19;
    };
    for (const Arrival how : kArrivals) {
        SCOPED_TRACE(NameOf(how));
        StartFromZero();
        Arrive(how, message, change, [this] { Ctx().InitFrmInputPar(Selected()); });
        auto* box = Editor().findChild<ui::ValueField*>(QStringLiteral("TextInDly"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Painted(&Editor(), box), "15.95");
        EXPECT_EQ(box->code(), 300);
        EXPECT_EQ(PaintedDelayCell(kShownInput), std::vector<std::string>{"15.95 ms"});
        ChangeRecord([](auto& r) { EXPECT_EQ(r.InDlyFrac[kShownInput], 19); });
    }
}

TEST_P(ShownAsReceivedTest, MainAndAuxDelaysArePaintedAsTheyCame)
{
    struct Case {
        const char* bus;
        std::vector<uint8_t> message;
        std::function<void(StateRecord16&)> change16;
        std::function<void(StateRecord28&)> change28;
        const char* text;
    };
    const std::vector<Case> cases = {
        // 200.95 ms on a box that ends at 150 ms.
        {"main", {0xF0, 0x16, 9, 5, 1, 0, 0, 200, 19, 0, 0, 0, 0xF7},
         [](StateRecord16& r) { r.MainDlyMsLo = 200, r.MainDlyFrac = 19; },
         [](StateRecord28& r) { r.MainDlyMsLo = 200, r.MainDlyFrac = 19; }, "200.95"},
        // 160 ms on a box that ends at 150 ms (100 ms in the larger family).
        {"aux", {0xF0, 0x16, 9, 5, 2, kShownAux, 0, 160, 0, 0, 0, 0, 0xF7},
         [](StateRecord16& r) { r.AuxDlyMsLo[kShownAux] = 160; },
         [](StateRecord28& r) { r.AuxDlyMsLo[kShownAux] = 160; }, "160"},
    };
    for (const Case& c : cases) {
        const bool main = std::string(c.bus) == "main";
        outputs::OutputBusScreen& screen = main ? static_cast<outputs::OutputBusScreen&>(*Ctx().Screens.FrmMaster)
                                                : static_cast<outputs::OutputBusScreen&>(*Ctx().Screens.FrmAux);
        for (const Arrival how : kArrivals) {
            SCOPED_TRACE(std::string(c.bus) + ", " + NameOf(how));
            StartFromZero();
            const auto change = [&c](auto& r) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r)>, StateRecord28>)
                    c.change28(r);
                else
                    c.change16(r);
            };
            Arrive(how, c.message, change, [&] {
                if (main)
                    Ctx().InitFrmMaster(Selected());
                else
                    Ctx().InitFrmAux(Selected());
            });
            EXPECT_EQ(Painted(&screen, screen.TextInDly()), c.text);
            EXPECT_EQ(screen.TextInDly()->code(), screen.TextInDly()->maximum());
        }
    }
}

TEST_P(ShownAsReceivedTest, TheReverbLowPassBeyondItsBoxIsPaintedInRangeAndTheRecordKeepsIt)
{
    struct Case {
        uint8_t type, hi, lo;
        const char* frequency;
        const char* typeShown;
    } const cases[] = {
        {7, 90, 0, "19968", "Bypass"},    // 23040 Hz: the high byte taken as 78
        {1, 78, 100, "20000", "-6dB/Oct"}, // 20068 Hz
        {2, 0, 5, "6000", "-12dB/Oct"},    // 5 Hz
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> message{0xF0, 0x16, 9, 36, 0, 0, 1, c.type, c.hi, c.lo, 0, 0, 0xF7};
        const auto change = [&c](auto& r) {
            First(r.Efx1LPType) = c.type;
            First(r.Efx1LPFreqHi) = c.hi;
            First(r.Efx1LPFreqLo) = c.lo;
        };
        for (const Arrival how : kArrivals) {
            SCOPED_TRACE(std::string(c.frequency) + ", " + NameOf(how));
            StartFromZero();
            Arrive(how, message, change, [this] { Efx().Form_Load(); });
            EXPECT_EQ(Painted(&Efx(), Efx().FilterField(5)), c.frequency);
            EXPECT_EQ(Efx().FilterCombo(5)->currentText().toStdString(), c.typeShown);
            ChangeRecord([&c](auto& r) {
                EXPECT_EQ(First(r.Efx1LPType), c.type);
                EXPECT_EQ(First(r.Efx1LPFreqHi), c.hi);
                EXPECT_EQ(First(r.Efx1LPFreqLo), c.lo);
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ShownAsReceivedTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz
