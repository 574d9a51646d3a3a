// After a run of random edits from another client, every screen the handlers repaint looks
// exactly as its own fill from the record draws it.

#include "link/ReceiveDispatch.h"
#include "qzsim/RandomClient.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

namespace {

// Edits left out, with the reason the screen's fill differs from the received repaint:
// - the monitor's fill applies its routing rule (a forced link and copied levels for routings
//   1 and 2), where a received routing only lights its option;
// - the output pages show a received bus delay beyond their box's range as it comes, where
//   their fill shows the box's end.
bool Compared(const std::vector<uint8_t>& frame)
{
    if (frame[3] == 5 && frame[4] != 0)
        return false;
    return !(frame[3] == 25 && frame[6] != 0);
}

struct ShownScreen {
    const char* name;
    QWidget* widget;
    std::function<void()> refill;
};

class ReceivedRepaintTest : public testing::Test {
protected:
    void Build(int family)
    {
        const bool big = family == 1;
        // The real tables, so the response graphs draw real curves.
        ctx.Tables = qz::BuildLookupTables();
        ctx.Image.SelectedFamily = big ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.SelectedDevice = 0;
        ctx.Image.InputParShown[0] = true;
        ctx.Shell.MasterShown[0] = true;
        ctx.Shell.AuxShown[0] = true;
        ctx.Shell.OutputShown[0] = true;
        if (big) {
            auto strips = std::make_unique<qz::strips::FrmInputMix28>(ctx.Strips);
            ctx.Screens.FrmInputMix28 = strips.get();
            strips->Form_Load();
            Add("FrmInputMix28", std::move(strips), [this] { ctx.Screens.FrmInputMix28->InitFrmInputMix(); });
        } else {
            auto strips = std::make_unique<qz::strips::FrmInputMix>(ctx.Strips);
            ctx.Screens.FrmInputMix = strips.get();
            strips->Form_Load();
            Add("FrmInputMix", std::move(strips), [this] { ctx.Screens.FrmInputMix->InitFrmInputMix(); });
        }
        auto returns = std::make_unique<qz::buses::FrmBusEfx>(ctx.Buses, family);
        (big ? ctx.Screens.FrmBusEfx28 : ctx.Screens.FrmBusEfx) = returns.get();
        returns->Form_Load();
        auto* r = returns.get();
        Add("FrmBusEfx", std::move(returns), [r] { r->InitFrmBusEfx(); });
        auto master = std::make_unique<qz::buses::FrmFaderSelect>(ctx.Buses, family);
        (big ? ctx.Screens.FrmFaderSelect28 : ctx.Screens.FrmFaderSelect) = master.get();
        master->Form_Load();
        auto* m = master.get();
        Add("FrmFaderSelect", std::move(master), [m] { m->InitFrmFaderSelect(); });
        auto monitor = std::make_unique<qz::buses::FrmFaderMonitor>(ctx.Buses, family);
        (big ? ctx.Screens.FrmFaderMonitor28 : ctx.Screens.FrmFaderMonitor) = monitor.get();
        monitor->Form_Load();
        auto* mon = monitor.get();
        Add("FrmFaderMonitor", std::move(monitor), [mon] { mon->InitFrmFaderMonitor(); }, false);
        auto mainOut = std::make_unique<qz::buses::FrmMainOut>(ctx.Buses);
        ctx.Screens.FrmMainOut = mainOut.get();
        mainOut->Form_Load();
        auto* mo = mainOut.get();
        Add("FrmMainOut", std::move(mainOut), [mo] { mo->InitFrmMainOut(); });
        auto groups = std::make_unique<qz::buses::FrmBusGroup>(ctx.Buses);
        ctx.Screens.FrmBusGroup = groups.get();
        groups->Form_Load();
        auto* g = groups.get();
        Add("FrmBusGroup", std::move(groups), [g] { g->InitFrmBusGroup(); });
        auto outputs = std::make_unique<qz::buses::FrmOutput28>(ctx.Buses);
        ctx.Screens.FrmOutput28 = outputs.get();
        outputs->Form_Load();
        auto* o = outputs.get();
        Add("FrmOutput28", std::move(outputs), [o] { o->InitFrmOutput(); });
        auto mainPage = std::make_unique<qz::outputs::FrmMaster>(ctx.Outputs);
        ctx.Screens.FrmMaster = mainPage.get();
        mainPage->Form_Load();
        auto* mp = mainPage.get();
        Add("FrmMaster", std::move(mainPage), [mp] { mp->InitFrmMaster(); });
        auto auxPage = std::make_unique<qz::outputs::FrmAux>(ctx.Outputs);
        ctx.Screens.FrmAux = auxPage.get();
        auxPage->Form_Load();
        auto* ap = auxPage.get();
        Add("FrmAux", std::move(auxPage), [ap] { ap->InitFrmAux(); });
        AddOutputEqEditor(qz::outputs::OutputBus::Main, ctx.Screens.FrmEditOut, ctx.OutputEq.EditOutWindowOpen);
        AddOutputEqEditor(qz::outputs::OutputBus::Aux, ctx.Screens.FrmEditAuxGraph,
                          ctx.OutputEq.EditAuxGraphWindowOpen);
        auto editor = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, family);
        (big ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar) = editor.get();
        editor->Form_Load();
        auto* e = editor.get();
        Add("FrmInputPar", std::move(editor), [e] { e->InitFrmInputPar(); });
        auto overview = std::make_unique<qz::overview::FrmInfoMain>(ctx.Overview, family);
        (big ? ctx.Screens.FrmInfoMain28 : ctx.Screens.FrmInfoMain) = overview.get();
        overview->Form_Load();
        auto* ov = overview.get();
        Add("FrmInfoMain", std::move(overview), [ov] { ov->InitStatusInfo(); });
    }

    // Open as the page's "EDIT" leaves it; its re-fill is the reload after a recalled state.
    void AddOutputEqEditor(qz::outputs::OutputBus bus, qz::output_eq::OutputEqEditor*& shown, bool& openFlag)
    {
        auto editor = std::make_unique<qz::output_eq::OutputEqEditor>(ctx.EqEditors,
                                                                      qz::output_eq::EditorInstanceOf(bus));
        openFlag = true;
        shown = editor.get();
        editor->Form_Load();
        auto* e = editor.get();
        Add(bus == qz::outputs::OutputBus::Main ? "FrmEditOut" : "FrmEditAuxGraph", std::move(editor),
            [e] { e->InitLoadFormExternal(); });
    }

    // `compared` false: the screen takes the edits, but its fill applies rules of its own (the
    // monitor's routing and source links) and is not expected to match.
    void Add(const char* name, std::unique_ptr<QWidget> widget, std::function<void()> refill, bool compared = true)
    {
        if (compared)
            shown.push_back({name, widget.get(), std::move(refill)});
        owned.push_back(std::move(widget));
    }

    // Every shown screen as drawn now, then as its fill draws it from the record.
    void ExpectEveryScreenAsItsFill()
    {
        for (const ShownScreen& screen : shown) {
            const QImage painted = screen.widget->grab().toImage();
            screen.refill();
            const QImage filled = screen.widget->grab().toImage();
            EXPECT_TRUE(painted == filled) << screen.name;
        }
    }

    void RunEdits(int family, uint32_t seed, int edits)
    {
        qzsim::RandomClient other(family == 1 ? 28 : 16, seed, 9);
        // The whole-memory re-reads need a mixer; they re-initialise every screen anyway.
        other.Skip({23, 55});
        for (int i = 0; i < edits; ++i)
            for (const std::vector<uint8_t>& frame : other.NextEdit())
                if (Compared(frame))
                    qz::RC_CommandHandler(ctx.Link, 0, frame);
    }

    qz::AppContext ctx;
    std::vector<std::unique_ptr<QWidget>> owned;
    std::vector<ShownScreen> shown;
};

TEST_F(ReceivedRepaintTest, ScreensMatchTheirFillAfterRandomEdits)
{
    // The main view of the smaller family, an aux view of the larger.
    for (const auto& [family, view] : {std::pair{0, 0}, std::pair{1, 2}}) {
        {
            ctx.Connect.SelectedBus[0] = static_cast<int16_t>(view);
            ctx.Connect.SelectedInput[0] = 3;
            ctx.Connect.SelectedAux[0] = 1;
            Build(family);
            for (const ShownScreen& screen : shown)
                screen.refill();
            RunEdits(family, 500u + static_cast<uint32_t>(family * 10 + view), 500);
            ExpectEveryScreenAsItsFill();
            ctx.Screens = {};
            shown.clear();
            owned.clear();
        }
    }
}

} // namespace

namespace {

TEST_F(ReceivedRepaintTest, AHighPassBelowTheEditorsRangeKeepsItsBytesWhileTheEditorShowsIt)
{
    ctx.Connect.SelectedInput[0] = 3;
    Build(0);
    const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 14, 0, 3, 1, 0, 10, 0, 0, 0, 0xF7};
    qz::RC_CommandHandler(ctx.Link, 0, frame);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPFreqHi[3], 0);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPFreqLo[3], 10);
    EXPECT_EQ(ctx.Image.DeviceState16[0].InHPMask[1] & 0x08, 0x08);
}

} // namespace
