/*
 * Builds the controls of a bus screen and keeps them in step with the console. A user's change
 * goes from the control to a console operation, which updates the look, and Sync then copies the
 * look back to the controls; received values take the same way through the ShowReceived
 * operations. Meters bypass the look: they are painted straight from decoded meter values, which
 * is why Fill resets the gain-reduction bars itself. The descriptor given to the constructor
 * decides which blocks and how many meters exist, so some control pointers stay null on the aux
 * screen.
 */
#include "screens/outputs/OutputBusScreen.h"
#include "screens/outputs/OutputScreenParts.h"

#include "link/connect/TypedNumber.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterPaint.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "state/MeterScales.h"
#include "state/ValueLaws.h"

#include <QFrame>
#include <QLabel>

namespace qz::outputs {

namespace {

using ui::SetTwipsGeometry;

// The screen takes the overview panel's place and the side panels' beside it; the equaliser and
// its graph take the room right of the blocks.
constexpr double kScreenWidth = ui::kWidePageWidthTwips;
constexpr double kScreenHeight = ui::kPageHeightTwips;

// Meter frames of the editor pages: a 2490-twip column with its clip lamp above it.
constexpr double kMeterTop = 900;
constexpr double kMeterHeight = 2490;
constexpr double kMeterFrameWidth = 150;
constexpr double kColumnWidth = 45;
// Inside the 150-twip frame the column covers 0 to 45 and the bar 80 to 125, so they never
// overlap.
constexpr double kBarLeft = 80;
constexpr double kClipSize = 120;

constexpr double kFieldHeight = 285;
constexpr double kRowPitch = 600;

// A value halfway between two codes goes to the even one: 2.5 gives 2 and 3.5 gives 4.
int NearestWhole(double value)
{
    return static_cast<int>(connect::RoundHalfEven(value));
}

} // namespace

// The host is held by reference and must outlive the screen. The console is constructed before the
// body runs, because the Build methods read its descriptor and keep addresses inside its look.
OutputBusScreen::OutputBusScreen(OutputHost& host, const OutputBusDescriptor& bus, QWidget* parent)
    : QWidget(parent), host_(host), console_(host, bus)
{
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kScreenWidth, kScreenHeight);

    busName_ = Caption({}, this, {150, 100, 1450, 285}, 8, true);
    busName_->setObjectName(QStringLiteral("LabelNameAuxPage"));
    // The caption is created on both buses and merely hidden on the main one, so Sync can set its
    // text without a null check.
    busName_->setVisible(bus.showsBusName);

    BuildMeters();
    BuildPolarityAndDelay(1700, 100);
    BuildCompressor(3650, 100);
    BuildFeedback(5850, 100);
    // On the aux screen this is skipped, so dynFilterSwitch_ and both dynFilter_ entries stay null
    // and their accessors return null.
    if (bus.dynamicFilter)
        BuildDynFilter(5850, 1750);
    BuildEqBlocks();
    // Comes last because it writes to the controls built above.
    Sync();
}

// Creates a value field owned by its parent and leaves its range and its value-to-code conversion
// to the caller.
ui::ValueField* OutputBusScreen::NewField(QWidget* parent, const char* name, double left, double top, double width)
{
    auto* field = new ui::ValueField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setKeySet(ui::KeySet::A);
    SetTwipsGeometry(field, {left, top, width, kFieldHeight});
    return field;
}

void OutputBusScreen::BuildPolarityAndDelay(double left, double top)
{
    QFrame* block = Block(this, {left, top, 1900, 1550});
    Caption(QStringLiteral("POLARITY"), block, {120, 100, 1600, 240}, 7, true);
    phase_ = new ui::ShapeSwitch(QStringLiteral("INV"), block);
    phase_->setObjectName(QStringLiteral("LabelCheckInPhase"));
    SetTwipsGeometry(phase_, {120, 400, 615, 255});
    // The switch doesn't decide its own state: the console handles the click, and Sync then shows
    // the state it settled on. The other switches follow the same pattern.
    connect(phase_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelCheckInPhase_Click();
        Sync();
    });

    Caption(QStringLiteral("DELAY [ms]"), block, {120, 820, 1600, 240}, 7, true);
    delay_ = NewField(block, "TextInDly", 120, 1100, 1100);
    delay_->setDragStep(20);
    // The code counts twentieths of a millisecond, so a typed 12.34 ms becomes 246.8 and then code
    // 247. The drag step of 20 codes is 1 ms.
    delay_->setCodeForValue([](double ms) { return NearestWhole(ms * 20.0); });
    connect(delay_, &ui::ValueField::userChanged, this, [this](int code) {
        console_.UpDownInDlyA_Change(code);
        Sync();
    });
    // Pairs the field with the address of its look entry for the loop in Sync. This relies on Look
    // returning a reference to storage that stays in place as long as the console. No typed range
    // is set here because the maximum depends on the family; Sync sets it.
    fields_.push_back({delay_, &console_.Look().delay});
}

void OutputBusScreen::BuildCompressor(double left, double top)
{
    // Subtracting top twice leaves the same margin below the block as above it.
    QFrame* block = Block(this, {left, top, 2050, kScreenHeight - 2 * top});
    Caption(QStringLiteral("CMP"), block, {120, 100, 800, 240}, 7, true);
    compressorSwitch_ = OnOffSwitch(block, "ImageCheckInCmp", 1300, 80);
    connect(compressorSwitch_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageCheckInCmp_Click();
        Sync();
    });

    static constexpr const char* kLabels[kCmpFields] = {"THR (dBfs)", "RTO (I:O)", "KNEE (%)", "REL (sec)",
                                                        "ATK (ms)"};
    // The index i is at once the label, the CmpField and the place in the look's compressor array,
    // so all three must keep the order threshold, ratio, knee, release, attack. Row 2 puts its
    // caption at 600 + 1200 = 1800 and its field 250 below.
    for (int i = 0; i < kCmpFields; ++i) {
        const double rowTop = 600 + kRowPitch * i;
        Caption(QString::fromLatin1(kLabels[i]), block, {120, rowTop, 1800, 240});
        ui::ValueField* field = NewField(block, "TextInCmp", 120, rowTop + 250, 1100);
        compressor_[static_cast<size_t>(i)] = field;
        field->setProperty("Index", i);
        // Limits here are in codes, whereas setTypedRange further down takes the units the user
        // types.
        field->setRange(0, CmpMaxOf(static_cast<CmpField>(i)));
        connect(field, &ui::ValueField::userChanged, this, [this, i](int code, ui::ValueField::Gesture gesture) {
            // A typed entry and the other gestures reach the console through different operations,
            // so the gesture must be passed on.
            if (gesture == ui::ValueField::Gesture::Typed)
                console_.TextInCmp_Enter(i, code);
            else
                console_.UpDownInCmp_Change(i, code);
            Sync();
        });
        fields_.push_back({field, &console_.Look().compressor[static_cast<size_t>(i)]});
    }
    auto& c = compressor_;
    // Typed thresholds are in dB from -30 to 0, and SearchCmpThreshold turns them into a code.
    c[0]->setTypedRange(-30, 0);
    c[0]->setCodeForValue([](double db) { return SearchCmpThreshold(db); });
    // The ratio box may hold the shown form "4:1 ": the number is the part before the colon.
    c[1]->setTypedTextEnd(QLatin1Char(':'));
    c[1]->setCodeForValue([](double ratio) { return SearchCmpRatio(ratio); });
    c[2]->setTypedRange(0, 100);
    // Knee percent and code are the same number, so rounding is the whole conversion.
    c[2]->setCodeForValue(NearestWhole);
    c[3]->setCodeForValue([](double seconds) { return SearchCmpRelease(seconds); });
    c[4]->setCodeForValue([](double ms) { return SearchCmpAttack(ms); });
}

void OutputBusScreen::BuildFeedback(double left, double top)
{
    QFrame* block = Block(this, {left, top, 2300, 1550});
    Caption(QString::fromLatin1(console_.Bus().feedbackTitle), block, {120, 100, 2100, 240}, 7, true);
    feedbackSwitch_ = OnOffSwitch(block, "ImageFeedbackByp", 120, 400);
    connect(feedbackSwitch_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageFeedbackByp_Click();
        Sync();
    });
    Caption(QStringLiteral("Freq Disp [Hz]"), block, {120, 820, 1800, 240});
    feedback_ = NewField(block, "TextFreqFeedback", 120, 1100, 1100);
    // Codes run from 0 to 12 while the user types 2 to 8 Hz; SearchFreqFeedback converts between
    // the two, so these ranges must change together with it.
    feedback_->setRange(0, 12);
    feedback_->setTypedRange(2, 8);
    feedback_->setCodeForValue([](double hz) { return SearchFreqFeedback(hz); });
    connect(feedback_, &ui::ValueField::userChanged, this, [this](int code) {
        console_.UpDownFreqFeedback_Change(code);
        Sync();
    });
    fields_.push_back({feedback_, &console_.Look().feedback});
}

void OutputBusScreen::BuildDynFilter(double left, double top)
{
    QFrame* block = Block(this, {left, top, 2300, 1550});
    Caption(QStringLiteral("DYN FILTER"), block, {120, 100, 1100, 240}, 7, true);
    dynFilterSwitch_ = OnOffSwitch(block, "ImageDLF", 1300, 80);
    connect(dynFilterSwitch_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageDLF_Click();
        Sync();
    });
    static constexpr const char* kLabels[2] = {"Lo-Boost %", "Hi-Boost %"};
    for (int i = 0; i < 2; ++i) {
        // The columns start at 120 and 1200, which leaves 80 twips between the two 1000-twip
        // fields.
        const double columnLeft = 120 + 1080.0 * i;
        Caption(QString::fromLatin1(kLabels[i]), block, {columnLeft, 600, 1050, 240});
        ui::ValueField* field = NewField(block, "TextDLF", columnLeft, 880, 1000);
        dynFilter_[static_cast<size_t>(i)] = field;
        field->setProperty("Index", i);
        field->setRange(0, 100);
        field->setTypedRange(0, 100);
        field->setCodeForValue(NearestWhole);
        connect(field, &ui::ValueField::userChanged, this, [this, i](int code) {
            console_.UpDownDLF_Change(i, code);
            Sync();
        });
        fields_.push_back({field, &console_.Look().dynFilter[static_cast<size_t>(i)]});
    }
}

void OutputBusScreen::BuildMeters()
{
    // One side on an aux bus, two on the main bus. Slots for a side that doesn't exist stay null
    // in the meter arrays.
    const int sides = console_.Bus().meterSides;
    // IN frames first, then OUT frames (FrameMeter 0..3 on the main bus, 0..1 on an aux bus).
    const double inLeft = sides == 2 ? 200 : 350;
    const double outLeft = 850;
    Caption(QStringLiteral("IN"), this, {inLeft, 480, 400, 240});
    Caption(QStringLiteral("OUT"), this, {outLeft, 480, 400, 240});
    for (int side = 0; side < sides; ++side) {
        const auto s = static_cast<size_t>(side);
        for (const bool out : {false, true}) {
            // On the main bus the IN frames start at 200 and 420 and the OUT frames at 850 and
            // 1070; an aux bus has one at 350 and one at 850.
            const double left = (out ? outLeft : inLeft) + 220.0 * side;
            auto* frame = new QWidget(this);
            frame->setObjectName(QStringLiteral("FrameMeter"));
            SetTwipsGeometry(frame, {left, kMeterTop, kMeterFrameWidth, kMeterHeight});
            auto* column = new ui::MeterColumn(frame);
            SetTwipsGeometry(column, {0, 0, kColumnWidth, kMeterHeight});
            column->setScaleMarks(0.0f, 930.0f);
            column->setCoverHeight(static_cast<float>(kMeterHeight));
            // The lamp's parent is the screen, not the frame: it sits 180 twips above the frame's
            // top, where a child of the frame would be clipped away.
            auto* clip = new ui::LedShape(this);
            SetTwipsGeometry(clip, {left, kMeterTop - 180, kClipSize, kClipSize});
            if (out) {
                column->setObjectName(QStringLiteral("LabelMeterOut"));
                clip->setObjectName(QStringLiteral("ShapeLedClipOut"));
                meterOut_[s] = column;
                clipOut_[s] = clip;
                // Gain reduction is shown beside the OUT column only. The bar starts with no
                // height and gets one when the meters are painted.
                auto* bar = new ui::GainReductionBar(frame);
                bar->setObjectName(QStringLiteral("LabelGainReduction"));
                SetTwipsGeometry(bar, {kBarLeft, 0, kColumnWidth, 0});
                gainReduction_[s] = bar;
            } else {
                column->setObjectName(QStringLiteral("LabelMeterIn"));
                clip->setObjectName(QStringLiteral("ShapeLedClipIn"));
                meterIn_[s] = column;
                clipIn_[s] = clip;
            }
        }
    }
}

void OutputBusScreen::LoadEvent()
{
    // Hides before filling and doesn't show the screen again; that is left to the caller.
    setVisible(false);
    Fill();
}

void OutputBusScreen::Fill()
{
    // The bars aren't part of the console's look, so Sync would leave the previous bus's reduction
    // standing if they weren't cleared here. Init must come before Sync, which shows what it
    // loaded.
    ResetGainReductionBars();
    console_.Init();
    Sync();
}

// Hidden, at the top of its frame, no height, until the next meter tick paints it.
void OutputBusScreen::ResetGainReductionBars()
{
    for (ui::GainReductionBar* bar : gainReduction_) {
        // An aux screen has one bar, so the second entry is null.
        if (bar == nullptr)
            continue;
        bar->setBarVisible(false);
        const ui::TwipsRect at = ui::TwipsGeometry(bar);
        // Only the top is reset; the bar keeps its left position beside the column.
        if (at.top != 0)
            ui::MoveTwips(bar, at.left, 0);
        bar->setBarHeight(0.0f);
    }
}

void OutputBusScreen::Sync()
{
    // With nothing changed the controls are left alone, so operations can call this after every
    // console call at little cost.
    if (!console_.TakeChanged())
        return;
    const OutputLook& look = console_.Look();
    if (busName_->text() != Q(look.busName))
        busName_->setText(Q(look.busName));
    phase_->setActive(look.phaseInverted);
    compressorSwitch_->setOn(look.compressorOn);
    feedbackSwitch_->setOn(look.feedbackOn);
    // Null on the aux screen, which has no dynamic filter block.
    if (dynFilterSwitch_ != nullptr)
        dynFilterSwitch_->setOn(look.dynFilterOn);

    // The family's limit can change with the selected slot. The look holds it as a code and the
    // typed range is in milliseconds, so 3000 becomes 150 ms and 2000 becomes 100 ms.
    if (delay_->maximum() != look.delay.maximum)
        delay_->setTypedRange(0, look.delay.maximum / 20.0);
    for (ShownField& shown : fields_)
        shown.Sync();
    SyncEq();
}

void OutputBusScreen::PrintImageFeedbackByp()
{
    console_.PrintImageFeedbackByp();
    Sync();
}

void OutputBusScreen::ShowReceivedDelay(int32_t twentieths)
{
    // The console takes the delay as a code in twentieths of a millisecond, not in milliseconds.
    console_.ShowReceivedDelay(twentieths);
    Sync();
}

void OutputBusScreen::ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold)
{
    console_.ShowReceivedCompressor(ratioByte, knee, attack, release, threshold);
    Sync();
}

void OutputBusScreen::ShowReceivedFeedback(int displacement)
{
    console_.ShowReceivedFeedback(displacement);
    Sync();
}

bool OutputBusScreen::PageShown() const
{
    // The slot comes from the console, so the answer concerns the slot it is working on, and the
    // bus decides which of the host's two pages is asked about.
    const int slot = console_.Slot();
    return console_.Bus().bus == OutputBus::Main ? host_.MasterShown(slot) : host_.AuxShown(slot);
}

// Has no PageShown test of its own, unlike PaintGainReduction, so the caller decides when the
// columns are painted.
void OutputBusScreen::PaintPageMeters(const MeterValues& meters, int family)
{
    const OutputBus bus = console_.Bus().bus;
    const int n = console_.AuxIndex();
    const int sides = console_.Bus().meterSides;
    // One meter index serves both the level and the clip lamp. For aux 2 on family 1 the IN pair
    // uses 168 + 2 = 170 and the OUT pair 150 + 2 * 2 = 154. The family must be the one the values
    // were decoded for, or the indices point at other meters.
    const auto paint = [&](ui::MeterColumn* column, ui::LedShape* clip, int meter) {
        const auto k = static_cast<size_t>(meter);
        UpdateMeterColumn(*column, meters.MeterDb[k], CalcValScalaParVumIn, 0.0f, static_cast<float>(kMeterHeight));
        UpdateClipLed(*clip, meters.MeterClip[k]);
    };
    for (int side = 0; side < sides; ++side)
        paint(meterIn_[static_cast<size_t>(side)], clipIn_[static_cast<size_t>(side)],
              InMeterIndex(family, bus, side, n));
    for (int side = 0; side < sides; ++side)
        paint(meterOut_[static_cast<size_t>(side)], clipOut_[static_cast<size_t>(side)],
              OutMeterIndex(family, bus, side, n));
}

void OutputBusScreen::PaintGainReduction(const MeterValues& meters, int family)
{
    // While the page isn't shown the bars keep their last state; Fill has them hidden until a
    // later call gets past this test.
    if (!PageShown())
        return;
    const OutputBus bus = console_.Bus().bus;
    const int n = console_.AuxIndex();
    for (int side = 0; side < console_.Bus().meterSides; ++side) {
        // Each side reads a gain-reduction meter of its own, separate from the OUT level, and uses
        // CalcValScalaEditCmp in place of the columns' scale.
        const auto k = static_cast<size_t>(GainReductionMeterIndex(family, bus, side, n));
        UpdateGainReductionBar(*gainReduction_[static_cast<size_t>(side)], meters.MeterDb[k], CalcValScalaEditCmp);
    }
}

} // namespace qz::outputs
