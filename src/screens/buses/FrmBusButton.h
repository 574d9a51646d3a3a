#pragma once
// The BUS panel, one class for both families (FrmBusButton and FrmBusButton28): a column of view
// buttons; the 28-channel panel shows the effects in pairs and adds the strip page button and
// "Config.".

#include "screens/buses/BusPanelConsole.h"

#include <QWidget>

#include <vector>

namespace qz::ui {
class ShapeSwitch;
}

namespace qz::buses {

class FrmBusButton : public QWidget {
    Q_OBJECT
public:
    FrmBusButton(BusHost& host, int family, QWidget* parent = nullptr);

    BusPanelConsole& Console() { return console_; }
    int Family() const { return family_; }
    void Sync();

    void Form_Load();
    void LoadButtonBus(int index);
    void PageButton_MouseDown();
    void ConfigButton_MouseDown();

    ui::ShapeSwitch* ViewButton(int index) const { return buttons_[static_cast<size_t>(index)]; }
    ui::ShapeSwitch* PageButton() const { return page_; }
    ui::ShapeSwitch* ConfigButton() const { return config_; }

private:
    int family_;
    BusPanelConsole console_;
    std::vector<ui::ShapeSwitch*> buttons_;
    ui::ShapeSwitch* page_ = nullptr;
    ui::ShapeSwitch* config_ = nullptr;
};

} // namespace qz::buses
