/*
 * Builds the bus screens of one console family and connects their meters to the level-meter poll.
 * Each screen is created on the context's bus host, loaded, passed to the add callback and stored
 * in the context's screen table. Screens that exist once per family get painters that check the
 * selected family; the shared ones, built during the family 0 call, get painters that are told the
 * family instead. The painters keep raw screen pointers, so the screens must live as long as the
 * poll can call them.
 */
#include "shell/wiring/BusScreens.h"

#include "screens/buses/BusMeterPainters.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "shell/AppContext.h"
#include "shell/MeterPoll.h"
#include "state/DeviceImage.h"

#include <algorithm>

namespace qz::buses {

namespace {

using K = MeterPainterKind;

// Painters of a family's own screen run only while that family is selected.
template <typename Screen, typename Paint>
void AddFamilyPainter(MeterPoll& meters, K kind, Screen* screen, int family, Paint paint)
{
    // Screen, family and paint are captured by value because these parameters are gone by the time
    // the poll calls the painter. With family 1 selected, a family 0 painter is still called but
    // does nothing.
    meters.AddPainter(kind, [screen, family, paint](const MeterValues& values, int selected, int view) {
        if (selected == family)
            paint(*screen, values, view);
    });
}

// Must run once per context: a second run would build new screens, overwrite the stored pointers
// and add a second set of painters.
void CreateShared(AppContext& ctx, MeterPoll& meters, const std::function<void(QWidget*)>& add)
{
    AppBusHost& host = ctx.Buses;
    ShellScreens& s = ctx.Screens;

    auto* output = new FrmOutput28(host);
    output->Form_Load();
    add(output);
    s.FrmOutput28 = output;
    meters.AddPainter(K::Output, [output](const MeterValues& values, int family, int) {
        PaintOutputMeters(*output, values, family);
    });
    // The route is looked up at each call, not captured, because the selected mixer and its
    // settings change while the program runs. The context is held by reference and must outlive
    // the poll's use of this painter.
    meters.AddPainter(K::AuxGainReduction, [output, &ctx](const MeterValues& values, int family, int) {
        const DeviceImage& image = ctx.Image;
        // Clamping comes before the cast: a selection of -1 becomes slot 0, whereas casting -1
        // straight to size_t would give a huge index.
        const auto slot = static_cast<size_t>(std::clamp(image.SelectedDevice, 0, kSlotCount - 1));
        const uint8_t route = family == 1 ? image.DeviceState28[slot].MonToAux : image.DeviceState16[slot].MonToAux;
        PaintAuxGainReduction(*output, values, family, route);
    });

    auto* status = new FrmBus(host);
    status->Form_Load();
    add(status);
    s.FrmBus = status;
    // The poll is given these labels directly, so the status panel has to exist first.
    meters.SetRetryLabels(status->LabelRetry(), status->LabelRetryTx());

    auto* dca = new FrmBusGroup(host);
    dca->Form_Load();
    add(dca);
    s.FrmBusGroup = dca;

    auto* mainOut = new FrmMainOut(host);
    mainOut->Form_Load();
    add(mainOut);
    s.FrmMainOut = mainOut;
    // No test of the selected family here: the one screen serves both consoles and the painter
    // needs the number to know whose values to show.
    meters.AddPainter(K::MainOut, [mainOut](const MeterValues& values, int family, int) {
        PaintMainOutMeters(*mainOut, values, family);
    });
    meters.AddPainter(K::MainGainReduction, [mainOut](const MeterValues& values, int family, int) {
        PaintMainGainReduction(*mainOut, values, family);
    });
}

} // namespace

void CreateBusScreens(AppContext& ctx, int family, MeterPoll& meters, const std::function<void(QWidget*)>& add)
{
    AppBusHost& host = ctx.Buses;
    ShellScreens& s = ctx.Screens;
    // Any number other than 1 is treated as family 0, so pass only 0 or 1; a stray 2 would replace
    // the family 0 pointers.
    const bool big = family == 1;

    auto* edit = new FrmEditButton(host, family);
    edit->Form_Load();
    add(edit);
    (big ? s.FrmEditButton28 : s.FrmEditButton) = edit;

    auto* bus = new FrmBusButton(host, family);
    bus->Form_Load();
    add(bus);
    (big ? s.FrmBusButton28 : s.FrmBusButton) = bus;

    // The shared screens are added between this family's button panels and its fader screens, so
    // moving this call changes the order in which add receives them.
    if (!big)
        CreateShared(ctx, meters, add);

    auto* monitor = new FrmFaderMonitor(host, family);
    monitor->Form_Load();
    add(monitor);
    (big ? s.FrmFaderMonitor28 : s.FrmFaderMonitor) = monitor;
    AddFamilyPainter(meters, K::Monitor, monitor, family,
                     [](FrmFaderMonitor& m, const MeterValues& values, int) { PaintMonitorMeters(m, values); });

    auto* returns = new FrmBusEfx(host, family);
    returns->Form_Load();
    add(returns);
    (big ? s.FrmBusEfx28 : s.FrmBusEfx) = returns;
    AddFamilyPainter(meters, K::EfxReturn, returns, family,
                     [](FrmBusEfx& r, const MeterValues& values, int view) { PaintEfxReturnMeters(r, values, view); });

    auto* master = new FrmFaderSelect(host, family);
    master->Form_Load();
    add(master);
    (big ? s.FrmFaderSelect28 : s.FrmFaderSelect) = master;
    // The view is passed on because what this screen's meters show depends on it as well as on the
    // family.
    AddFamilyPainter(meters, K::SelectedBus, master, family, [](FrmFaderSelect& m, const MeterValues& values, int view) {
        PaintSelectedBusMeters(m, values, view);
    });
}

} // namespace qz::buses
