/*
 * Builds both pages of the order editor as overlapping widgets of one dialog and shows the one the
 * console selects. Edits go to console_, and Sync copies its look onto the labels and the Apply
 * button. A click on a label runs a menu in place, so the handler returns only after the menu has
 * closed. The timer started by Form_Load drives the console's blink until Apply or Cancel stops it
 * and ends the dialog.
 */
#include "screens/buses/FrmOrderBusChn.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/BusWidgets.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace qz::buses {

namespace {
constexpr double kHeight = 1800.0;
constexpr double kLabelTop = 480.0;
// Menus open at this height in the dialog, below the position labels, which end at 780.
constexpr double kMenuTop = 1000.0;
constexpr int kBlinkMs = 1000;

ui::ShapeSwitch* Button(const QString& caption, QWidget* parent, const ui::TwipsRect& rect, const char* name)
{
    auto* b = new ui::ShapeSwitch(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaptionPointSize(7.0);
    ui::SetTwipsGeometry(b, rect);
    return b;
}
} // namespace

FrmOrderBusChn::FrmOrderBusChn(BusHost& host, QMenu* menuAssignedChn, QMenu* menuAssignedEfx, QWidget* parent)
    : QDialog(parent), console_(host), menuChn_(menuAssignedChn), menuEfx_(menuAssignedEfx)
{
    setObjectName(QStringLiteral("FrmOrderBusChn"));
    setModal(true);
    ui::UseDarkPanel(this);

    inputPage_ = new QWidget(this);
    ui::SetTwipsGeometry(inputPage_, {0, 0, 16665, kHeight});
    MakeCaption(QStringLiteral("Pg. 1/2"), inputPage_, {120, 60, 8580, 255}, 7.5)->setObjectName(QStringLiteral("Label1"));
    MakeCaption(QStringLiteral("Pg. 2/2"), inputPage_, {8940, 60, 7560, 255}, 7.5)->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < strips::kOrderedInputStrips; ++i) {
        // The second page's positions are shifted by a further 180 twips to leave a gap between
        // the halves: position 15 ends at 8700 and position 16 starts at 8940, in line with the
        // "Pg. 2/2" caption.
        const double left = 540.0 * i + (i < 16 ? 120.0 : 300.0);
        auto* frame = new QWidget(inputPage_);
        frame->setObjectName(QStringLiteral("Frame1"));
        ui::SetTwipsGeometry(frame, {left, 300, 480, 600});
        MakeCaption(QString::number(i + 1), frame, {0, 0, 480, 165}, 6.0)->setObjectName(QStringLiteral("LabelInSel"));
        inputLabels_[static_cast<size_t>(i)] = Button({}, frame, {0, 180, 480, 300}, "LabelInChn");
        // The position is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(inputLabels_[static_cast<size_t>(i)], &ui::ShapeSwitch::clicked, this, [this, i] { LabelInChn_Click(i); });
    }
    apply_[0] = Button(QStringLiteral("Apply"), inputPage_, {13800, 1200, 1200, 330}, "LabelApply");
    connect(apply_[0], &ui::ShapeSwitch::clicked, this, &FrmOrderBusChn::LabelApplyClick);
    auto* cancel = Button(QStringLiteral("Cancel"), inputPage_, {15180, 1200, 1200, 330}, "LabelLeftRight");
    connect(cancel, &ui::ShapeSwitch::clicked, this, &FrmOrderBusChn::LabelCancelClick);

    efxPage_ = new QWidget(this);
    efxPage_->setObjectName(QStringLiteral("Frame2"));
    ui::SetTwipsGeometry(efxPage_, {0, 0, 4860, kHeight});
    MakeCaption(QStringLiteral("Pg. 1/2"), efxPage_, {60, 60, 2100, 255}, 7.5)->setObjectName(QStringLiteral("Label1"));
    MakeCaption(QStringLiteral("Pg. 2/2"), efxPage_, {2460, 60, 2100, 255}, 7.5)->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < strips::kOrderedEfxStrips; ++i) {
        // The same gap after four returns: position 3 ends at 2160 and position 4 starts at 2460,
        // under its page caption.
        const double left = 540.0 * i + (i < 4 ? 60.0 : 300.0);
        auto* frame = new QWidget(efxPage_);
        frame->setObjectName(QStringLiteral("FrameEfxChn"));
        ui::SetTwipsGeometry(frame, {left, 300, 480, 600});
        MakeCaption(QString::number(i + 1), frame, {0, 0, 480, 165}, 6.0);
        efxLabels_[static_cast<size_t>(i)] = Button({}, frame, {0, 180, 480, 300}, "LabelEfxChn");
        connect(efxLabels_[static_cast<size_t>(i)], &ui::ShapeSwitch::clicked, this, [this, i] { LabelEfxChn_Click(i); });
    }
    apply_[1] = Button(QStringLiteral("Apply"), efxPage_, {2040, 1200, 1200, 330}, "LabelApply");
    connect(apply_[1], &ui::ShapeSwitch::clicked, this, &FrmOrderBusChn::LabelApplyClick);
    auto* cancelEfx = Button(QStringLiteral("Cancel"), efxPage_, {3420, 1200, 1200, 330}, "LabelLeftRight");
    connect(cancelEfx, &ui::ShapeSwitch::clicked, this, &FrmOrderBusChn::LabelCancelClick);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &FrmOrderBusChn::Timer1_Timer);
    // Must come last, since it shows one of the pages, starts the timer and syncs labels that have
    // to exist by then.
    Form_Load();
}

void FrmOrderBusChn::Form_Load()
{
    // The console has to load first, because the page choice below is read from its look.
    console_.Form_Load();
    const bool effectPage = console_.Look().effectPage;
    inputPage_->setVisible(!effectPage);
    efxPage_->setVisible(effectPage);
    if (effectPage)
        efxPage_->raise();
    // The effect page needs only 4860 twips of width, so the dialog shrinks to it; the next line
    // then fixes that size against resizing by the user.
    ui::ResizeTwips(this, effectPage ? 4860.0 : 16665.0, kHeight);
    setFixedSize(size());
    timer_->start(kBlinkMs);
    Sync();
}

// Each page has its own Apply button, and the look describes just one, so the button of the
// current page is picked here.
ui::ShapeSwitch* FrmOrderBusChn::ApplyButton() const { return apply_[console_.Look().effectPage ? 1 : 0]; }

void FrmOrderBusChn::Sync()
{
    // Labels of both pages are refreshed whichever one is visible; only the Apply state is limited
    // to the current page.
    const OrderEditorLook& look = console_.Look();
    for (size_t i = 0; i < inputLabels_.size(); ++i) {
        inputLabels_[i]->setCaption(QString::number(look.inputLabel[i]));
        inputLabels_[i]->setActive(look.inputLit[i]);
    }
    for (size_t i = 0; i < efxLabels_.size(); ++i) {
        efxLabels_[i]->setCaption(QString::number(look.efxLabel[i]));
        efxLabels_[i]->setActive(look.efxLit[i]);
    }
    ui::ShapeSwitch* apply = ApplyButton();
    apply->setActive(look.applyLit);
    // Sync also runs on every timer tick, so the enabled state is touched only when it changes.
    if (apply->isEnabled() != look.applyEnabled)
        apply->setEnabled(look.applyEnabled);
}

void FrmOrderBusChn::LabelInChn_Click(int position)
{
    // The console takes the click and returns the menu's horizontal place in twips, relative to
    // this dialog.
    const double x = console_.LabelInChn_Click(position);
    // Has to run before the menu opens: exec blocks until the menu closes, and the look set by the
    // click should be visible meanwhile. Timer ticks still arrive during exec and sync as well.
    Sync();
    if (menuChn_ != nullptr)
        menuChn_->exec(mapToGlobal(QPoint(ui::TwipsToPixelEdge(x), ui::TwipsToPixelEdge(kMenuTop))));
    // Runs even without a menu, so that each click the console was told about is also ended there.
    console_.MenuClosed();
    Sync();
}

void FrmOrderBusChn::LabelEfxChn_Click(int position)
{
    // Same sequence as LabelInChn_Click, with the effect menu.
    const double x = console_.LabelEfxChn_Click(position);
    Sync();
    if (menuEfx_ != nullptr)
        menuEfx_->exec(mapToGlobal(QPoint(ui::TwipsToPixelEdge(x), ui::TwipsToPixelEdge(kMenuTop))));
    console_.MenuClosed();
    Sync();
}

void FrmOrderBusChn::SetNewPosition(int index) { console_.SetNewPosition(index); Sync(); }
void FrmOrderBusChn::SetNewEfxPosition(int index) { console_.SetNewEfxPosition(index); Sync(); }
void FrmOrderBusChn::Timer1_Timer() { console_.Timer1_Timer(); Sync(); }

void FrmOrderBusChn::LabelApplyClick()
{
    console_.Apply();
    // Stopped before the dialog ends so that the console gets no more blink ticks; Form_Load
    // starts the timer again.
    timer_->stop();
    accept();
}

// Leaves without calling the console's Apply, so the edited order is not carried over, and the
// caller sees a rejected dialog.
void FrmOrderBusChn::LabelCancelClick()
{
    timer_->stop();
    reject();
}

} // namespace qz::buses
