/*
 * Keeps the lit state of the bus panel's buttons and, on a press, stores the chosen strip view in
 * the host before asking it to refill the strips; paging and the order editor answer in family 1
 * only.
 */
#include "screens/buses/BusPanelConsole.h"

namespace qz::buses {

namespace {
constexpr int kSecondPageScroll = 16;
}

BusPanelConsole::BusPanelConsole(BusHost& host, int family) : BusConsole(host, family)
{
    look_.lit.assign(static_cast<size_t>(Buttons()), false);
}

void BusPanelConsole::LoadButtonBus(int index)
{
    if (index < 0 || index >= Buttons())
        return;
    const BusFamily& f = Fam();
    look_.lit.assign(look_.lit.size(), false);
    look_.lit[static_cast<size_t>(index)] = true;
    int view = index;
    if (f.family == 1 && f.IsFxView(index)) {
        // The halves of a linked pair lie four effects apart: effect 5 gives pair 5 % 4 = 1, so
        // effect 1's view is stored and both buttons light.
        const int pair = f.FxOfView(index) % 4;
        if (PairLinked(pair)) {
            view = f.FxView(pair);
            look_.lit[static_cast<size_t>(view)] = true;
            look_.lit[static_cast<size_t>(view + 4)] = true;
        }
    }
    host_.SetStripView(Slot(), view);
    const int family = Family();
    host_.InitFrmInputMix(family);
    host_.InitFrmBusEfx(family);
    host_.InitFrmFaderSelect(family);
}

void BusPanelConsole::PageButton_MouseDown()
{
    if (Family() != 1)
        return;
    const bool toFirst = host_.StripScroll28() > 0;
    look_.pageCaption = toFirst ? "Pg. 1/2" : "Pg. 2/2";
    host_.SetStripScroll28(toFirst ? 0 : kSecondPageScroll);
}

void BusPanelConsole::ConfigButton_MouseDown()
{
    if (Family() != 1)
        return;
    look_.configLit = true;
    // The editor is modal, so the lit button must be painted before it opens.
    Repaint();
    host_.OrderEditorMode() = 0;
    host_.ShowOrderEditor();
    look_.configLit = false;
}

} // namespace qz::buses
