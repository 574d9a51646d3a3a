/*
 * Builds the channel editor's window, passes user input to the console and paints the console's
 * look onto the widgets. Every control follows the same path: its signal calls a console
 * operation, which changes the look, and Sync then copies the look to the screen. The public
 * operations take that path too, except the equaliser ones, which go straight to the console's
 * equaliser page. Meters bypass the look and are painted directly from the meter values. The
 * widgets must all exist before fields are configured, signals connected or Sync run, which fixes
 * the order in the constructor.
 */
#include "screens/channel/FrmInputPar.h"

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/MeterPaint.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/ChannelTexts.h"
#include "screens/channel/EditorParts.h"
#include "state/MeterScales.h"
#include "state/ValueLaws.h"

#include <QLabel>

namespace qz::channel {

namespace {

using ui::SetTwipsGeometry;
using ui::TwipsRect;

constexpr double kFieldLeft = 1050.0;
// Row i of the gate and compressor sections starts this many twips times i below the first row.
constexpr double kRowPitch = 375.0;

} // namespace

// The build steps only create widgets and fill the member pointers that the last three steps use.
// Sync comes last because it writes to controls from all the sections.
FrmInputPar::FrmInputPar(ChannelHost& host, int family, QWidget* parent) : QWidget(parent), console_(host, family)
{
    setObjectName(family == 1 ? QStringLiteral("FrmInputPar28") : QStringLiteral("FrmInputPar"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kEditorWidth, kEditorHeight);
    BuildSwitchColumn();
    BuildDynamics();
    BuildLowerRight();
    BuildMeters();
    ConfigureFields();
    Wire();
    Sync();
}

// The sections are stacked with a gap of 45 twips: the first ends at 555 and the next starts at
// 600. A section that grows therefore pushes down all those below it. Controls inside are placed
// relative to their section.
void FrmInputPar::BuildSwitchColumn()
{
    QWidget* phantom = Section(this, "Frame7", {360, 0, 1515, 555});
    Caption(phantom, QStringLiteral("PHANTOM"), {60, 30, 1395, 195});
    phantom_ = Shape(phantom, QStringLiteral("+48V"), "LabelCheckPhantom", {330, 255, 855, 240});

    QWidget* polarity = Section(this, "Frame6", {360, 600, 1515, 615});
    Caption(polarity, QStringLiteral("POLARITY"), {60, 30, 1395, 195});
    polarity_ = Shape(polarity, QStringLiteral("INV"), "LabelCheckInPhase", {330, 285, 855, 255});

    QWidget* link = Section(this, "Frame8", {360, 1260, 1515, 615});
    Caption(link, QStringLiteral("LINK"), {60, 30, 1395, 195});
    link_ = Shape(link, QStringLiteral("LINK"), "LabelLinkIn", {330, 285, 855, 255});

    QWidget* source = Section(this, "Frame5", {360, 1920, 1515, 915});
    // Kept as a member because Sync rewrites this title from the look, unlike the fixed captions
    // around it.
    sourceTitle_ = Caption(source, QStringLiteral("SOURCE"), {60, 30, 1395, 195});
    sourceTitle_->setObjectName(QStringLiteral("LabelSelMicLine"));
    // The index is what the click handler passes to the console and what Sync uses to pick the
    // choice in the look, so the order of the two shapes matters.
    source_[0] = Shape(source, QStringLiteral("LINE"), "LabelCheckMicLineChn0", {180, 285, 1155, 255});
    source_[1] = Shape(source, QStringLiteral("MIC"), "LabelCheckMicLineChn1", {180, 585, 1155, 255});

    QWidget* gain = Section(this, "Frame2", {360, 2880, 1515, 615});
    Caption(gain, QStringLiteral("GAIN [dB]"), {60, 30, 1395, 195});
    gain_ = Field(gain, QStringLiteral("TextInGainSens"), {390, 270, 735, 285});

    QWidget* delay = Section(this, "Frame1", {360, 3540, 1515, 615});
    Caption(delay, QStringLiteral("DELAY [ms]"), {60, 30, 1395, 195});
    delay_ = Field(delay, QStringLiteral("TextInDly"), {390, 270, 735, 285});
}

void FrmInputPar::BuildDynamics()
{
    QWidget* gate = Section(this, "Frame3", {1920, 0, 1875, 1875});
    Caption(gate, QStringLiteral("GATE"), {60, 60, 900, 195});
    gateSwitch_ = Key(gate, QStringLiteral("ON"), "ImageCheckNGByp", {1095, 30, 660, 255});
    // The position in this list is the field number used by the console, GateText and kGateMax:
    // attack is 1 and release is 2.
    const char* gateCaptions[] = {"THR (dBfs)", "ATK (ms)", "REL (ms)", "HOLD (ms)"};
    for (int i = 0; i < 4; ++i) {
        // The caption starts 45 twips below the top of its field. With heights of 195 and 285 this
        // centres it on the field.
        Caption(gate, QString::fromLatin1(gateCaptions[i]), {60, 375 + kRowPitch * i, 990, 195}, 6.0);
        gate_[static_cast<size_t>(i)] =
            Field(gate, QStringLiteral("TextNG%1").arg(i), {kFieldLeft, 330 + kRowPitch * i, 735, 285});
    }

    QWidget* cmp = Section(this, "Frame4", {1920, 1920, 1875, 2235});
    Caption(cmp, QStringLiteral("CMP"), {60, 60, 900, 195});
    cmpSwitch_ = Key(cmp, QStringLiteral("ON"), "ImageCheckInCmp", {1095, 30, 660, 255});
    // Here release is field 3 and attack is field 4, the reverse of the gate's order.
    // KeepAttackBelowRelease depends on these numbers.
    const char* cmpCaptions[] = {"THR (dBfs)", "RTO (I:O)", "KNEE (%)", "REL (sec)", "ATK (ms)"};
    for (int i = 0; i < 5; ++i) {
        Caption(cmp, QString::fromLatin1(cmpCaptions[i]), {60, 375 + kRowPitch * i, 990, 195}, 6.0);
        cmp_[static_cast<size_t>(i)] =
            Field(cmp, QStringLiteral("TextInCmp%1").arg(i), {kFieldLeft, 330 + kRowPitch * i, 735, 285});
    }
}

void FrmInputPar::BuildLowerRight()
{
    // Sync hides the caption and the two unit marks inside this frame, while the frame itself
    // stays.
    feedbackFrame_ = Section(this, "Frame18", {8880, 3360, 2415, 435});
    feedbackCaption_ = Caption(feedbackFrame_, QStringLiteral("FBK ELIM."), {60, 120, 1200, 195});
    feedbackCaption_->setObjectName(QStringLiteral("LabelFBKCh"));
    feedback_[0] = Shape(feedbackFrame_, QStringLiteral("1"), "LabelFeedback1", {1350, 90, 420, 255});
    feedback_[1] = Shape(feedbackFrame_, QStringLiteral("2"), "LabelFeedback2", {1860, 90, 420, 255});

    QWidget* mutePreset = Section(this, "Frame15", {8880, 3840, 2415, 315});
    Caption(mutePreset, QStringLiteral("PST MUTE"), {60, 60, 1200, 195});
    mutePreset_ = Key(mutePreset, QStringLiteral("ON"), "InpMutePst", {1350, 30, 930, 255});

    QWidget* header = Section(this, "Frame11", {11340, 3360, 1755, 795});
    headerNumber_ = Caption(header, QStringLiteral("Input 1"), {60, 60, 1635, 300}, 9.0);
    headerNumber_->setObjectName(QStringLiteral("LabelNameInCHPageFix"));
    headerName_ = Caption(header, QStringLiteral("CH.1"), {60, 420, 1635, 300}, 9.0);
    headerName_->setObjectName(QStringLiteral("LabelNameInCHPage"));

    // Beyond the right edge, as designed: its button carries the solo picture the strips copy.
    QWidget* solo = Section(this, "Frame14", {kEditorWidth + 1860, 1260, 1000, 600});
    Caption(solo, QStringLiteral("SOLO"), {60, 30, 880, 195});
    solo_ = Key(solo, QStringLiteral("SOLO"), "ImageInSolo", {120, 270, 760, 255});
}

void FrmInputPar::BuildMeters()
{
    // The column sits in a holder of the same size, so its own position is 0, 0 and the holder
    // decides where it appears.
    auto* in = new QWidget(this);
    in->setObjectName(QStringLiteral("FrameMeter0"));
    SetTwipsGeometry(in, {240, 450, 75, kEditorMeterRest});
    meterIn_ = new ui::MeterColumn(in);
    meterIn_->setObjectName(QStringLiteral("LabelMeterIn"));
    auto* out = new QWidget(this);
    out->setObjectName(QStringLiteral("FrameMeter1"));
    SetTwipsGeometry(out, {13320, 450, 75, kEditorMeterRest});
    meterOut_ = new ui::MeterColumn(out);
    meterOut_->setObjectName(QStringLiteral("LabelMeterOut"));
    for (ui::MeterColumn* column : {meterIn_, meterOut_}) {
        SetTwipsGeometry(column, {0, 0, 75, kEditorMeterRest});
        // The marks are computed with the same scale function that PaintInputParMeters uses, so
        // they line up with the readings.
        column->setScaleMarks(CalcValScalaParVumIn(0.0f), CalcValScalaParVumIn(-10.0f));
        // The cover starts as tall as the column, so the meter shows nothing until the first
        // values arrive.
        column->setCoverHeight(kEditorMeterRest);
    }
    // Created after the output column in the same holder, so it is drawn on top of it. It is 45
    // twips wide with 15 left free on each side of the 75, and starts with no height.
    gainReduction_ = new ui::GainReductionBar(out);
    gainReduction_->setObjectName(QStringLiteral("LabelGainReduction"));
    SetTwipsGeometry(gainReduction_, {15, 0, 45, 0});

    // The lamps are children of the editor, not of the meter holders, because they are wider than
    // the columns: 105 twips against 75, centred on the same line.
    clipIn_ = new ui::LedShape(this);
    clipIn_->setObjectName(QStringLiteral("ShapeLedClipIn"));
    SetTwipsGeometry(clipIn_, {225, 285, 105, 105});
    signal_ = new ui::LedShape(this);
    signal_->setObjectName(QStringLiteral("ShapeLedSgn"));
    SetTwipsGeometry(signal_, {225, 3015, 105, 105});
    clipOut_ = new ui::LedShape(this);
    clipOut_->setObjectName(QStringLiteral("ShapeLedClipOut"));
    SetTwipsGeometry(clipOut_, {13305, 285, 105, 105});
}

void FrmInputPar::ConfigureFields()
{
    gain_->setRange(0, kGainMax);
    // Which scale applies depends on the channel on show, so the console is asked each time a
    // value is typed. The typed range is missing here for the same reason; Sync sets it.
    gain_->setCodeForValue([this](double db) { return console_.GainCodeOfTyped(db); });

    delay_->setRange(0, kDelayMaxSteps);
    // One drag step is 20 codes, or 1 ms. The typed limit of 15 ms equals the highest code, 15 *
    // 20 = 300.
    delay_->setDragStep(kDelayDragStep);
    delay_->setTypedRange(0, 15);
    delay_->setCodeForValue(DelayStepsOf);

    for (int i = 0; i < 4; ++i)
        gate_[static_cast<size_t>(i)]->setRange(0, kGateMax[i]);
    // Codes 0 to 6 in steps of 5 dB cover exactly this range.
    gate_[0]->setTypedRange(-80, -50);
    gate_[0]->setCodeForValue(SearchNGThreshold);
    // Attack and release share one search because GateText shows both from the same table.
    gate_[1]->setCodeForValue(SearchAtkRel);
    gate_[2]->setCodeForValue(SearchAtkRel);
    // The highest code, 200, times 50 ms gives the 10000 ms limit.
    gate_[3]->setTypedRange(0, 10000);
    gate_[3]->setCodeForValue(SearchNGHold);

    for (int i = 0; i < 5; ++i)
        cmp_[static_cast<size_t>(i)]->setRange(0, kCmpMax[i]);
    // Codes 0 to 150 in steps of 0.2 dB cover exactly this range.
    cmp_[0]->setTypedRange(-30, 0);
    cmp_[0]->setCodeForValue(SearchCmpThreshold);
    cmp_[1]->setTypedTextEnd(QLatin1Char(':'));
    cmp_[1]->setCodeForValue(SearchCmpRatio);
    cmp_[2]->setTypedRange(0, 100);
    cmp_[2]->setCodeForValue(KneeOf);
    cmp_[3]->setCodeForValue(SearchCmpRelease);
    cmp_[4]->setCodeForValue(SearchCmpAttack);
}

// Each connection runs the console operation first and Sync second, so the screen shows what the
// console made of the input, for example a clamped code. The editor is the context object, so the
// connections end with it.
void FrmInputPar::Wire()
{
    // Takes the common base class, so the same helper serves both the shape switches and the
    // picture keys, with the operation given as a member pointer.
    auto click = [this](ui::CaptionSwitch* control, void (ChannelConsole::*op)()) {
        connect(control, &ui::CaptionSwitch::clicked, this, [this, op] {
            (console_.*op)();
            Sync();
        });
    };
    click(phantom_, &ChannelConsole::LabelCheckPhantom_Click);
    click(polarity_, &ChannelConsole::LabelCheckInPhase_Click);
    click(link_, &ChannelConsole::LabelLinkIn_Click);
    click(gateSwitch_, &ChannelConsole::ImageCheckNGByp_Click);
    click(cmpSwitch_, &ChannelConsole::ImageCheckInCmp_Click);
    click(mutePreset_, &ChannelConsole::InpMutePst_Click);
    click(solo_, &ChannelConsole::ImageInSolo_Click);
    for (int i = 0; i < 2; ++i) {
        connect(source_[static_cast<size_t>(i)], &ui::CaptionSwitch::clicked, this, [this, i] {
            console_.LabelCheckMicLineChn_Click(i);
            Sync();
        });
        connect(feedback_[static_cast<size_t>(i)], &ui::CaptionSwitch::clicked, this, [this, i] {
            // The console counts feedback units from 1, the widget array from 0.
            console_.LabelFeedback_Click(i + 1);
            Sync();
        });
    }
    connect(gain_, &ui::ValueField::userChanged, this, [this](int code) {
        console_.UpDownInGainSens_Change(code);
        Sync();
    });
    connect(delay_, &ui::ValueField::userChanged, this, [this](int code) {
        console_.UpDownInDlyA_Change(code);
        Sync();
    });
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the loop variable is gone when the signal
        // arrives.
        connect(gate_[static_cast<size_t>(i)], &ui::ValueField::userChanged, this, [this, i](int code) {
            console_.UpDownNG_Change(i, code);
            Sync();
        });
    }
    for (int i = 0; i < 5; ++i) {
        connect(cmp_[static_cast<size_t>(i)], &ui::ValueField::userChanged, this, [this, i](int code) {
            console_.UpDownInCmp_Change(i, code);
            Sync();
        });
    }
}

// Copies the whole look to the widgets and returns at once if the console reports no change. It
// must run on the same thread as the widgets, as Qt requires.
void FrmInputPar::Sync()
{
    if (!console_.TakeChanged())
        return;
    const EditorLook& look = console_.Look();
    SetText(headerNumber_, look.headerNumber);
    SetText(headerName_, look.headerName);
    phantom_->setActive(look.phantomOn);
    SetEnabledIfChanged(phantom_, look.phantomEnabled);
    polarity_->setActive(look.polarityOn);
    link_->setActive(look.linkOn);
    SetText(sourceTitle_, look.sourceTitle);
    for (size_t i = 0; i < 2; ++i) {
        const SourceChoiceLook& choice = look.source[i];
        ui::ShapeSwitch* control = source_[i];
        // A shape without its label shows no caption and takes no clicks.
        const QString caption = choice.labelShown ? Q(choice.caption) : QString();
        if (control->caption() != caption)
            control->setCaption(caption);
        // Reset on each pass, so a choice that gets its label back also takes clicks again.
        control->setAttribute(Qt::WA_TransparentForMouseEvents, !choice.labelShown);
        control->setActive(choice.active);
        // The control disappears only when both its shape and its label are off.
        SetShown(control, choice.shapeShown || choice.labelShown);
    }

    // Each showField call uses the next slot of shownTextWrites_: gain 0, delay 1, gate 2 to 5,
    // compressor 6 to 10. The calls must keep this order and may not be made conditional, or a
    // field would be compared with another one's counter. The array needs a slot for each of the
    // eleven fields.
    size_t writes = 0;
    const auto showField = [&](ui::ValueField* field, const ValueLook& value, bool enabled) {
        field->setCode(value.code);
        // The counter is compared, not the text, so a rewrite with the same text still replaces
        // what the user left half typed.
        if (shownTextWrites_[writes] != value.textWrites) {
            shownTextWrites_[writes] = value.textWrites;
            field->setText(Q(value.text));
        }
        ++writes;
        SetEnabledIfChanged(field, enabled);
    };
    // These limits change with the channel on show and its scale, so they are set here and not in
    // ConfigureFields.
    gain_->setTypedRange(look.gainTypedLow, look.gainTypedHigh);
    gain_->setDragLimits(look.gainDragLow, look.gainDragHigh);
    showField(gain_, look.gain, true);
    showField(delay_, look.delay, true);
    gateSwitch_->setOn(look.gateOn);
    // The value fields are disabled while the gate is off, but still show their codes and texts.
    // The compressor fields below follow the same rule.
    for (size_t i = 0; i < 4; ++i)
        showField(gate_[i], look.gate[i], look.gateOn);
    cmpSwitch_->setOn(look.cmpOn);
    for (size_t i = 0; i < 5; ++i)
        showField(cmp_[i], look.cmp[i], look.cmpOn);

    SetShown(feedbackCaption_, look.feedbackShown);
    for (size_t i = 0; i < 2; ++i) {
        SetShown(feedback_[i], look.feedbackShown);
        feedback_[i]->setActive(look.feedbackOn[i]);
    }
    mutePreset_->setOn(look.mutePresetOn);
    solo_->setOn(look.soloOn);
}

// ---------------------------------------------------------------- public operations

void FrmInputPar::Form_Load()
{
    // The window is hidden first, so the fill that follows is not seen.
    hide();
    InitInputParPageInputMix();
}

void FrmInputPar::InitFrmInputPar()
{
    console_.InitFrmInputPar();
    // The bar is not part of the look, so Sync would not clear it. Without this reset the previous
    // reading would stay until the next meter values.
    gainReduction_->setBarVisible(false);
    gainReduction_->setBarHeight(0.0f);
    Sync();
}

// The operations from here to InitPageCopyed run the console's version and then Sync, so callers
// outside the editor need no repaint of their own.
void FrmInputPar::ShowReceivedRow(EditorRow row) { console_.ShowReceivedRow(row); Sync(); }
void FrmInputPar::InitInputParPageInputMix() { console_.InitInputParPageInputMix(); Sync(); }
void FrmInputPar::PrintLabelFeedback(int channel) { console_.PrintLabelFeedback(channel); Sync(); }
void FrmInputPar::UpdateInSolo(int channel) { console_.UpdateInSolo(channel); Sync(); }
void FrmInputPar::LinkImageInSolo(int channel) { console_.LinkImageInSolo(channel); Sync(); }
void FrmInputPar::LoadMutePst(int channel) { console_.LoadMutePst(channel); Sync(); }
void FrmInputPar::LoadInpMutePst(uint32_t mask, int channel) { console_.LoadInpMutePst(mask, channel); Sync(); }
void FrmInputPar::LoadInPhase(uint32_t mask, int channel) { console_.LoadInPhase(mask, channel); Sync(); }
void FrmInputPar::LoadMicLine(uint32_t mask, int channel) { console_.LoadMicLine(mask, channel); Sync(); }
void FrmInputPar::LoadInGainsSens(int channel) { console_.LoadInGainsSens(channel); Sync(); }
void FrmInputPar::LoadInDly(int channel) { console_.LoadInDly(channel); Sync(); }
void FrmInputPar::LinkLoadInDly(int channel) { console_.LinkLoadInDly(channel); Sync(); }
void FrmInputPar::LoadNG(int channel) { console_.LoadNG(channel); Sync(); }
void FrmInputPar::LinkLoadNG(int channel) { console_.LinkLoadNG(channel); Sync(); }
void FrmInputPar::LoadInCmp(int channel) { console_.LoadInCmp(channel); Sync(); }
void FrmInputPar::LoadInitCmp(int channel) { console_.LoadInitCmp(channel); Sync(); }
void FrmInputPar::LinkLoadInCmp(int channel) { console_.LinkLoadInCmp(channel); Sync(); }
void FrmInputPar::LabelLinkInExtenal(int pair, int state) { console_.LabelLinkInExtenal(pair, state); Sync(); }
void FrmInputPar::LoadCopyInCh(int pair) { console_.LoadCopyInCh(pair); Sync(); }
void FrmInputPar::InitPageCopyed(int channel) { console_.InitPageCopyed(channel); Sync(); }
// The equaliser operations skip Sync because the page paints its own controls. Any change such a
// call made to the look would wait for the next Sync.
void FrmInputPar::LabelCheckEqMorphExternal() { console_.EqPage().LabelCheckEqMorphExternal(); }
void FrmInputPar::UpdateCheckEqByp(int channel) { console_.EqPage().UpdateCheckEqByp(channel); }
void FrmInputPar::EqFlatfromExternal() { console_.EqPage().EqFlatfromExternal(); }
void FrmInputPar::LoadEqFilter(int channel, int band) { console_.EqPage().LoadEqFilter(channel, band); }
void FrmInputPar::LinkLoadEqFilter(int channel, int band) { console_.EqPage().LinkLoadEqFilter(channel, band); }
void FrmInputPar::UpgradeImageBypHpIn(int channel) { console_.EqPage().UpgradeImageBypHpIn(channel); }
void FrmInputPar::LoadInHP(int channel) { console_.EqPage().LoadInHP(channel); }
void FrmInputPar::LoadInHPExternal(int channel) { console_.EqPage().LoadInHPExternal(channel); }
void FrmInputPar::LinkLoadInHP(int channel) { console_.EqPage().LinkLoadInHP(channel); }
void FrmInputPar::SetEqBandControls(int band, int type, int gain, int q, const std::string& frequency)
{
    console_.EqPage().SetBandControls(band, type, gain, q, frequency);
}
void FrmInputPar::Grafica_filtro_Inp(int band) { console_.EqPage().Grafica_filtro_Inp(band); }
void FrmInputPar::graf_hp_Inp() { console_.EqPage().graf_hp_Inp(); }

// ---------------------------------------------------------------- meters

void FrmInputPar::PaintInputParMeters(const MeterValues& meters)
{
    // Each channel has a block of four values: the first drives the signal lamp, the second the
    // input meter and the third the output meter. Channel 5 therefore reads entries 20, 21 and 22.
    // The fourth is not used here.
    const auto k = static_cast<size_t>(4 * console_.ShownChannel());
    UpdateSignalLed(*signal_, meters.MeterDb[k], meters.MeterClip[k]);
    UpdateMeterColumn(*meterIn_, meters.MeterDb[k + 1], CalcValScalaParVumIn, 0.0f, kEditorMeterRest);
    // The clip flag uses the same index as the level beside it, so each lamp belongs to the column
    // it stands above.
    UpdateClipLed(*clipIn_, meters.MeterClip[k + 1]);
    UpdateMeterColumn(*meterOut_, meters.MeterDb[k + 2], CalcValScalaParVumIn, 0.0f, kEditorMeterRest);
    UpdateClipLed(*clipOut_, meters.MeterClip[k + 2]);
}

void FrmInputPar::PaintEditorGainReduction(const MeterValues& meters)
{
    // Gain reduction has one value per channel, in a run whose start depends on the family:
    // channel 3 reads entry 561 in family 1 and entry 251 otherwise. The index is not checked
    // here, so the channel on show must lie within the family's range.
    const int first = console_.Family() == 1 ? 558 : 248;
    const auto k = static_cast<size_t>(first + console_.ShownChannel());
    UpdateGainReductionBar(*gainReduction_, meters.MeterDb[k], CalcValScalaEditCmp);
}

} // namespace qz::channel
