#pragma once
// The BUS panel (FrmBusButton / FrmBusButton28): its buttons choose the strip view of the
// selected slot, the main mix, an aux send or an effect send; the 28-channel panel also pages
// the input strips and opens the strip-order editor.

#include "screens/buses/BusConsole.h"

#include <string>
#include <vector>

namespace qz::buses {

struct BusPanelLook {
    std::vector<bool> lit;
    std::string pageCaption = "Pg. 1/2";
    bool configLit = false;
};

class BusPanelConsole : public BusConsole {
public:
    BusPanelConsole(BusHost& host, int family);

    const BusPanelLook& Look() const { return look_; }
    int Buttons() const { return Fam().views; }

    // Lights the button, stores the view and refills the strips; an index that is no view of
    // the family changes nothing.
    void LoadButtonBus(int index);
    // 28-channel family: the page button and "Config.".
    void PageButton_MouseDown();
    void ConfigButton_MouseDown();

private:
    BusPanelLook look_;
};

} // namespace qz::buses
