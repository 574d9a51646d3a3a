/*
 * Builds a mixer family's screens offscreen and checks that each compared one looks the same
 * before and after its own fill function runs. Every screen takes one path: its raw pointer goes
 * into the application context, it loads, and Add takes ownership and, for compared screens, keeps
 * the fill function. ExpectEveryScreenAsItsFill grabs a screen, refills it and grabs it again, so
 * both Build and any edits under test come before it. Clear empties the context's pointers before
 * the widgets are destroyed.
 */
#include "ShownScreens.h"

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

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace synctest {

// Appends to whatever the lists already hold and overwrites the context's pointers; it doesn't
// clear first. Selection and shown flags are set before the first Form_Load, so each load finds
// slot 0 of the chosen family selected.
void ShownScreens::Build(int family)
{
    qz::AppContext& ctx = ctx_;
    // Only 1 gives Family28; any other number selects Family16, though the constructors that take
    // a family still get the number as passed.
    const bool big = family == 1;
    ctx.Image.SelectedFamily = big ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
    ctx.Image.SelectedDevice = 0;
    ctx.Image.InputParShown[0] = true;
    ctx.Shell.MasterShown[0] = true;
    ctx.Shell.AuxShown[0] = true;
    ctx.Shell.OutputShown[0] = true;
    if (big) {
        auto strips = std::make_unique<qz::strips::FrmInputMix28>(ctx.Strips);
        // The context gets the pointer before Form_Load, so whatever looks the screen up there
        // during the load finds it.
        ctx.Screens.FrmInputMix28 = strips.get();
        strips->Form_Load();
        // The fill function outlives this call. Capturing ctx by reference binds the context
        // itself, not the local name, and the screen is looked up there on each refill.
        Add("FrmInputMix28", std::move(strips), [&ctx] { ctx.Screens.FrmInputMix28->InitFrmInputMix(); });
    } else {
        auto strips = std::make_unique<qz::strips::FrmInputMix>(ctx.Strips);
        ctx.Screens.FrmInputMix = strips.get();
        strips->Form_Load();
        Add("FrmInputMix", std::move(strips), [&ctx] { ctx.Screens.FrmInputMix->InitFrmInputMix(); });
    }
    auto returns = std::make_unique<qz::buses::FrmBusEfx>(ctx.Buses, family);
    (big ? ctx.Screens.FrmBusEfx28 : ctx.Screens.FrmBusEfx) = returns.get();
    returns->Form_Load();
    // The raw pointer is taken before the move empties the unique_ptr. The lambda may keep it
    // because the widget stays at its address however owned_ grows.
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
    Add("FrmFaderMonitor", std::move(monitor), [mon] { mon->InitFrmFaderMonitor(); });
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
    // With false, Add discards the fill function: the page stays alive and registered, but
    // RefillAll and the comparison pass it by.
    Add("FrmMaster", std::move(mainPage), [mp] { mp->InitFrmMaster(); }, false);
    auto auxPage = std::make_unique<qz::outputs::FrmAux>(ctx.Outputs);
    ctx.Screens.FrmAux = auxPage.get();
    auxPage->Form_Load();
    auto* ap = auxPage.get();
    Add("FrmAux", std::move(auxPage), [ap] { ap->InitFrmAux(); }, false);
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

void ShownScreens::OpenOutputEqEditors()
{
    // The open flag and the pointer of each bus are both set before its editor loads. Clear takes
    // both back.
    for (const qz::outputs::OutputBus bus : {qz::outputs::OutputBus::Main, qz::outputs::OutputBus::Aux}) {
        const bool main = bus == qz::outputs::OutputBus::Main;
        auto editor = std::make_unique<qz::output_eq::OutputEqEditor>(ctx_.EqEditors,
                                                                      qz::output_eq::EditorInstanceOf(bus));
        (main ? ctx_.OutputEq.EditOutWindowOpen : ctx_.OutputEq.EditAuxGraphWindowOpen) = true;
        (main ? ctx_.Screens.FrmEditOut : ctx_.Screens.FrmEditAuxGraph) = editor.get();
        editor->Form_Load();
        auto* e = editor.get();
        Add(main ? "FrmEditOut" : "FrmEditAuxGraph", std::move(editor), [e] { e->InitLoadFormExternal(); });
    }
}

void ShownScreens::RefillAll()
{
    // Runs in the order the screens were added. Screens added with compared false aren't in this
    // list.
    for (const Shown& screen : shown_)
        screen.refill();
}

// The name is kept as a bare pointer, so it has to outlive the entry; the callers pass string
// literals.
void ShownScreens::Add(const char* name, std::unique_ptr<QWidget> widget, std::function<void()> refill, bool compared)
{
    // This comes before the move below, after which widget.get() would be null.
    if (compared)
        shown_.push_back({name, widget.get(), std::move(refill)});
    owned_.push_back(std::move(widget));
}

namespace {

// Where two grabs of one screen differ, to find the control that was drawn otherwise.
QRect DifferingArea(const QImage& a, const QImage& b)
{
    // Pixel by pixel comparison would read outside the smaller image. Both rectangles start at
    // 0,0, so 100x50 against 80x60 gives 100x60.
    if (a.size() != b.size())
        return a.rect().united(b.rect());
    // A null rectangle adds nothing to a union, so the first differing pixel starts the area.
    // Differences at (3,5) and (10,8) give x 3..10, y 5..8, both ends included.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area = area.united(QRect(x, y, 1, 1));
    return area;
}

}  // namespace

void ShownScreens::ExpectEveryScreenAsItsFill(const std::string& pass, const std::set<std::string>& leftOut)
{
    for (const Shown& screen : shown_) {
        // Names are matched exactly. A screen left out isn't refilled either and keeps its present
        // drawing.
        if (leftOut.count(screen.name) != 0)
            continue;
        // Grabbed before the refill, which would draw over whatever the repaints left.
        const QImage painted = screen.widget->grab().toImage();
        screen.refill();
        const QImage filled = screen.widget->grab().toImage();
        if (painted == filled)
            continue;
        const QRect area = DifferingArea(painted, filled);
        // A non-fatal failure, so the loop goes on and one run reports every screen that differs.
        ADD_FAILURE() << pass << " " << screen.name << " differs in x " << area.left() << ".." << area.right()
                      << ", y " << area.top() << ".." << area.bottom();
        // The folder must already exist, as saving doesn't create it. File names carry the screen
        // but not the pass, so a later failing pass overwrites the images of an earlier one.
        if (const char* dir = std::getenv("QZ_REPAINT_DUMP")) {
            painted.save(QString::fromUtf8(dir) + QStringLiteral("/%1_painted.png").arg(QString::fromUtf8(screen.name)));
            filled.save(QString::fromUtf8(dir) + QStringLiteral("/%1_filled.png").arg(QString::fromUtf8(screen.name)));
        }
    }
}

void ShownScreens::Clear()
{
    // The pointers and open flags go first, so nothing running during the widgets' destruction
    // finds a dying screen through the context. The family, slot and shown flags set by Build stay
    // as they are.
    ctx_.Screens = {};
    ctx_.OutputEq.EditOutWindowOpen = false;
    ctx_.OutputEq.EditAuxGraphWindowOpen = false;
    // These entries point into the widgets that owned_ destroys next.
    shown_.clear();
    owned_.clear();
}

}  // namespace synctest
