/*
 * Lays out the BUS column for one family and passes its presses to BusPanelConsole. Buttons are
 * created in view order, so a view number is also the index into buttons_ and into the lit states
 * of the console's look. After a press Sync copies those states and the page caption to the
 * widgets, and the console also holds Sync as its repaint callback.
 */
#include "screens/buses/FrmBusButton.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/BusWidgets.h"

namespace qz::buses {

namespace {
constexpr double kWidth = 1020.0;
constexpr double kHeight = 5805.0;
constexpr double kRow = 405.0;
constexpr double kButtonHeight = 330.0;

// Aux views carry their own view number, so view 1 becomes AUX1. FxOfView counts from zero, hence
// the + 1: effect 0 is captioned FX1.
QString ViewCaption(const BusFamily& f, int view)
{
    if (view == 0)
        return QStringLiteral("MAIN");
    if (f.IsAuxView(view))
        return QStringLiteral("AUX%1").arg(view);
    return QStringLiteral("FX%1").arg(f.FxOfView(view) + 1);
}
} // namespace

FrmBusButton::FrmBusButton(BusHost& host, int family, QWidget* parent)
    : QWidget(parent), family_(family), console_(host, family)
{
    console_.SetRepaint([this] { Sync(); });
    setObjectName(family == 1 ? QStringLiteral("FrmBusButton28") : QStringLiteral("FrmBusButton"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    MakeCaption(QStringLiteral("BUS"), this, {60, 60, kWidth - 120, 255}, 9.0);
    const BusFamily& f = BusFamilyFor(family);
    for (int view = 0; view < f.views; ++view) {
        auto* b = new ui::ShapeSwitch(ViewCaption(f, view), this);
        b->setObjectName(QStringLiteral("LabelBus"));
        b->setCaptionPointSize(7.0);
        ui::TwipsRect rect{60, 405 + kRow * view, kWidth - 120, kButtonHeight};
        if (family == 1 && f.IsFxView(view)) {
            // Effects in pairs: FX k on the left, FX k+4 on the right.
            const int fx = f.FxOfView(view);
            const double half = (kWidth - 150) / 2;
            // With a width of 1020, half is 435: the left button spans 60 to 495 and the right one
            // 525 to 960, which is also the right edge of the full-width buttons. For fx 5 the row
            // is 5 % 4 = 1, so FX6 sits beside FX2.
            rect = {fx < 4 ? 60.0 : 90.0 + half, 405 + kRow * (f.firstFxView + fx % 4), half, kButtonHeight};
        }
        ui::SetTwipsGeometry(b, rect);
        connect(b, &ui::ShapeSwitch::clicked, this, [this, view] { LoadButtonBus(view); });
        buttons_.push_back(b);
    }
    if (family == 1) {
        // The paired effects take four rows from firstFxView on, however many views there are, so
        // the free space starts at row firstFxView + 4; 60 more sets these two buttons apart.
        const double top = 405 + kRow * (f.firstFxView + 4) + 60;
        page_ = new ui::ShapeSwitch(QString::fromStdString(console_.Look().pageCaption), this);
        page_->setObjectName(QStringLiteral("LabelLeftRight"));
        page_->setCaptionPointSize(7.0);
        ui::SetTwipsGeometry(page_, {60, top, kWidth - 120, kButtonHeight});
        OnPress(page_, [this] { PageButton_MouseDown(); });
        config_ = new ui::ShapeSwitch(QStringLiteral("Config."), this);
        config_->setObjectName(QStringLiteral("LabelLeftRight"));
        config_->setCaptionPointSize(7.0);
        ui::SetTwipsGeometry(config_, {60, top + kRow, kWidth - 120, kButtonHeight});
        OnPress(config_, [this] { ConfigButton_MouseDown(); });
    }
    Sync();
}

void FrmBusButton::Sync()
{
    const BusPanelLook& look = console_.Look();
    // The look has to hold a lit entry for each button, since the button count sets the range
    // here.
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setActive(look.lit[i]);
    // Both buttons are created together and only for family 1, so this one test covers config_ as
    // well.
    if (page_ != nullptr) {
        page_->setCaption(QString::fromStdString(look.pageCaption));
        config_->setActive(look.configLit);
    }
}

void FrmBusButton::Form_Load() { setVisible(false); }
void FrmBusButton::LoadButtonBus(int index) { console_.LoadButtonBus(index); Sync(); }
void FrmBusButton::PageButton_MouseDown() { console_.PageButton_MouseDown(); Sync(); }
void FrmBusButton::ConfigButton_MouseDown() { console_.ConfigButton_MouseDown(); Sync(); }

} // namespace qz::buses
