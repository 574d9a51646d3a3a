/*
 * Builds and refreshes the feedback eliminator page, with one block of controls per unit laid out
 * in twips. The console holds the state. A control event calls the console with a unit number or a
 * flat choice index, then Sync copies the console's look back onto the widgets, so no handler sets
 * a widget itself. The public operations at the end take the same two steps. BuildUnit must have
 * run for each unit before the first Sync, which indexes the widgets it created.
 */
#include "screens/effects/FrmEditFeeback.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/DuckerFbkWidgets.h"
#include "state/ValueLaws.h"

#include <QPainter>

namespace qz::effects {

namespace {

using ui::SetTwipsGeometry;
using ui::TwipsRect;

constexpr double kMargin = 120.0;
constexpr double kUnitWidth = 6240.0;
constexpr double kUnitGap = 120.0;
// Nine columns fit the block: the last switch ends at 120 + 8 * 675 + 615 = 6135, inside the 6240
// unit width.
constexpr double kChoicePitch = 675.0;
constexpr double kChoiceTop = 1800.0;
constexpr double kChoiceRowPitch = 330.0;
constexpr int kChoicesPerRow = 9; // "NONE" and eight channels

// Row and column of choice j: the first row holds "NONE" and "CH.1".."CH.8", the second row
// "CH.9".."CH.16" below "CH.1".."CH.8".
std::pair<int, int> ChoicePlace(int j)
{
    if (j < kChoicesPerRow)
        return {0, j};
    // The + 1 leaves column 0 of the second row empty: choice 9 lands in column 1 under "CH.1",
    // choice 16 in column 8.
    return {1, j - kChoicesPerRow + 1};
}

int ChoiceRows(int choices) { return ChoicePlace(choices - 1).first + 1; }

// The height runs from kMargin to 180 below the last row of switches, which are 255 high. With 17
// choices there are two rows: 1800 + 330 + 255 + 180 - 120 = 2445.
double UnitHeight(int choices) { return kChoiceTop + (ChoiceRows(choices) - 1) * kChoiceRowPitch + 255 + 180 - kMargin; }

TwipsRect UnitBlock(int unit, int choices)
{
    return {kMargin + unit * (kUnitWidth + kUnitGap), kMargin, kUnitWidth, UnitHeight(choices)};
}

} // namespace

FrmEditFeeback::FrmEditFeeback(DuckerFeedbackHost& host, int family, QWidget* parent)
    : QWidget(parent), console_(host, family)
{
    setObjectName(family == 1 ? QStringLiteral("FrmEditfeeback28") : QStringLiteral("FrmEditFeeback"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, ui::kPageWidthTwips, ui::kPageHeightTwips);
    // Units are built in ascending order because BuildUnit appends to choices_, and Sync finds a
    // switch by its position there.
    for (int u = 0; u < kFeedbackUnits; ++u)
        BuildUnit(u);
    Sync();
}

void FrmEditFeeback::BuildUnit(int u)
{
    const int choices = console_.Map().choices;
    const double left = UnitBlock(u, choices).left;
    MakeCaption(this, QStringLiteral("INPUT FEEDBACK ELIMINATOR %1").arg(u + 1), {left + 120, 180, 5000, 300},
                CaptionStyle::Title);

    MakeCaption(this, QStringLiteral("Feedback Eliminator Enable"), {left + 120, 600, 4380, 285});
    auto* enable = new ui::ShapeSwitch(QStringLiteral("OFF"), this);
    SetTwipsGeometry(enable, {left + 4560, 615, 615, 255});
    connect(enable, &ui::ShapeSwitch::clicked, this, [this, u] {
        console_.LabelCheckFbkByp_Click(u);
        Sync();
    });
    enable_[static_cast<size_t>(u)] = enable;

    MakeCaption(this, QStringLiteral("Feedback Eliminator Frequency Diplacement [Hz]"), {left + 120, 1020, 4380, 285});
    auto* field = new ui::ValueField(this);
    SetTwipsGeometry(field, {left + 4560, 1020, 1200, 285});
    field->setRange(0, kFreqDispMax);
    field->setTypedRange(2.0, 8.0);
    // The field works in codes from 0 to kFreqDispMax, while typed entries are values from 2.0 to
    // 8.0; this turns a typed value into its code.
    field->setCodeForValue([](double value) { return int{SearchFreqFeedback(value)}; });
    connect(field, &ui::ValueField::userChanged, this, [this, u](int code) {
        console_.UpDownFreqFeedback_Change(u, code);
        Sync();
    });
    displacement_[static_cast<size_t>(u)] = field;

    MakeCaption(this, QStringLiteral("Channel Assignment"), {left + 120, 1440, 3900, 285});
    for (int j = 0; j < choices; ++j) {
        const auto [row, column] = ChoicePlace(j);
        auto* choice = new ui::ShapeSwitch(j == 0 ? QStringLiteral("NONE") : QStringLiteral("CH.%1").arg(j), this);
        SetTwipsGeometry(choice, {left + 120 + column * kChoicePitch, kChoiceTop + row * kChoiceRowPitch, 615, 255});
        // Flat index across units: with 17 choices, "CH.3" of the second unit is 17 + 3 = 20. It
        // must match the append order below and the lookup in Sync.
        const int index = u * choices + j;
        connect(choice, &ui::ShapeSwitch::clicked, this, [this, index] {
            console_.LabelFeedback_Click(index);
            Sync();
        });
        choices_.push_back(choice);
    }
}

void FrmEditFeeback::Sync()
{
    const FeedbackLook& look = console_.Look();
    const int choices = console_.Map().choices;
    for (size_t u = 0; u < look.units.size(); ++u) {
        const FeedbackUnitLook& unit = look.units[u];
        writer_.Switch(enable_[u], unit.enable);
        writer_.Field(displacement_[u], unit.displacement, displacementTextWrites_[u]);
        for (int j = 0; j < choices; ++j)
            writer_.Lit(choices_[u * static_cast<size_t>(choices) + static_cast<size_t>(j)], unit.lit[static_cast<size_t>(j)]);
    }
}

void FrmEditFeeback::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // The blocks use the same UnitBlock geometry as BuildUnit, so frames and controls move
    // together when the choice count changes.
    for (int u = 0; u < kFeedbackUnits; ++u)
        PaintBlock(painter, UnitBlock(u, console_.Map().choices));
}

void FrmEditFeeback::Form_Load()
{
    // Hides the window before the console is initialised and the widgets refilled; nothing here
    // shows it again.
    setVisible(false);
    InitFrmEditFeeback();
}

void FrmEditFeeback::InitFrmEditFeeback() { console_.InitFrmEditFeeback(); Sync(); }
void FrmEditFeeback::PrintFbkBypass(int Index) { console_.PrintFbkBypass(Index); Sync(); }
void FrmEditFeeback::ShowFreqFeedback(int Index, int code) { console_.ShowFreqFeedback(Index, code); Sync(); }
void FrmEditFeeback::PrintSrcChnFbk(int ntype, int Index) { console_.PrintSrcChnFbk(ntype, Index); Sync(); }

} // namespace qz::effects
