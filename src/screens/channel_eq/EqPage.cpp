/*
 * Builds the equaliser page's widgets, passes their signals to an EqConsole and paints the result
 * back. The console holds the values and rules; the widgets hold only what is on screen. Each user
 * event runs one console operation and then Sync, which copies the console's look into the widgets
 * and refreshes the graph picture. The public operations, called from elsewhere in the program,
 * take the same two steps. Sync relies on a fixed order of fields to tell which texts were
 * rewritten, so that order must stay the same from call to call.
 */
#include "screens/channel_eq/EqPage.h"

#include "platform/ui/GraphHandle.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/EditorParts.h"
#include "screens/channel_eq/InputGraphPicture.h"
#include "state/ValueLaws.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qz::channel_eq {

namespace {

using channel::Caption;
using channel::Field;
using channel::Section;
using channel::SetEnabledIfChanged;
using channel::SetShown;
using ui::SetTwipsGeometry;

// The editor's area the page covers.
constexpr double kEditorWidth = ui::kPageWidthTwips;
constexpr double kEditorHeight = ui::kPageHeightTwips;
// Band frames stand in one column with their tops a pitch apart: band 2 starts at 2 * 960 = 1920
// twips. At 915 twips high, each leaves a gap of 45 below it.
constexpr double kBandLeft = 3840.0;
constexpr double kBandPitch = 960.0;
constexpr int kMorphBoostBand = 2;

// Handles of the bands 0..3 and of the high-pass: yellow, red, green, cyan, magenta.
const QColor kHandleColors[] = {Qt::yellow, Qt::red, Qt::green, Qt::cyan, Qt::magenta};

// Whole frequencies typed or dragged within 20..20000 Hz; the text is the value.
void MakeFrequencyField(ui::ValueField* field)
{
    field->setKind(ui::ValueField::Kind::Text);
    field->setKeySet(ui::KeySet::C);
    field->setTypedRange(kLowestHz, kHighestHz);
    field->setReplacementKey(std::nullopt);
}

QString SwitchCaption(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }

} // namespace

// The order matters: Wire connects widgets that the three Build steps create, and Sync writes to
// all of them. The console starts out marked as changed, so this first Sync paints the whole look.
EqPage::EqPage(EqHost& host, int family, QWidget* editor) : QWidget(editor), console_(host, family)
{
    setObjectName(QStringLiteral("EqPage"));
    SetTwipsGeometry(this, {0, 0, kEditorWidth, kEditorHeight});
    BuildBands();
    BuildSwitches();
    BuildGraph();
    Wire();
    // Under the editor's other sections, which keep their clicks.
    lower();
    Sync();
}

void EqPage::BuildBands()
{
    for (int b = 0; b < kBands; ++b) {
        BandControls& c = bands_[static_cast<size_t>(b)];
        const QString n = QString::number(b);
        c.frame = Section(this, QStringLiteral("FrameEq4") + n, {kBandLeft, kBandPitch * b, 2535, 915});
        Caption(c.frame, QStringLiteral("EQ %1").arg(b + 1), {60, 60, 900, 195})->setObjectName(QStringLiteral("Label1") + n);
        c.bypass = channel::Key(c.frame, QStringLiteral("ON"), QStringLiteral("ImageCheckEqSByp") + n, {1815, 30, 660, 255});
        c.type = Field(c.frame, QStringLiteral("UDEqType") + n, {60, 330, 1170, 285});
        c.type->setRange(0, 2);
        // The type shows a name instead of a number, so dragging and typing are turned off and the
        // text box is read-only.
        c.type->setDragEnabled(false);
        c.type->setTypedEntryEnabled(false);
        c.type->textBox()->setReadOnly(true);
        c.gain = Field(c.frame, QStringLiteral("TxtEqGain") + n, {1305, 330, 1170, 285});
        // The field's code runs from 0 to kGainCodes while the user types decibels; GainDb
        // supplies the value belonging to each code.
        c.gain->setRange(0, kGainCodes);
        c.gain->setTypedRange(-12.0, 12.0);
        c.gain->setStepValues(GainDb);
        c.frequency = Field(c.frame, QStringLiteral("TxtEqFreq") + n, {60, 615, 1170, 285});
        MakeFrequencyField(c.frequency);
        c.q = Field(c.frame, QStringLiteral("TxtEqQ") + n, {1305, 615, 1170, 285});
        c.q->setRange(0, kQCodes);
        c.q->setKeySet(ui::KeySet::B);
        // Clamping first means that 0.1 is looked up as 0.3 and 50 as 20. Should the lookup still
        // find no index, code 0 is used.
        c.q->setTypedCharacterLimit(4);
        // The typed real is held to the Q range before it becomes a code.
        c.q->setCodeForValue([](double q) { return int(QToIndex(std::clamp(q, 0.3, 20.0)).value_or(0)); });
        c.q->setErrorText(QStringLiteral("  Incorrect Q value"));
        c.q->setReplacementKey(QChar(u' '));
    }
    // Shown while EQ Morph is on, in front of the third band.
    morphCover_ = Section(this, QStringLiteral("FrameEQMorph"), {kBandLeft, kBandPitch * kMorphBoostBand, 2535, 915});
    ui::UseDarkPanel(morphCover_);
    // Starts hidden; Sync shows it when the look's morphCover is set.
    morphCover_->hide();
}

// The captions given here are only starting values, which the first Sync replaces or confirms from
// the look. The EQ Enable and EQ Morph switches get their caption text again on each repaint; the
// high-pass switch is only turned on or off.
void EqPage::BuildSwitches()
{
    QWidget* enable = Section(this, QStringLiteral("Frame10"), {3840, 3840, 2535, 315});
    Caption(enable, QStringLiteral("EQ Enable"), {60, 60, 1200, 195});
    eqEnable_ = channel::Shape(enable, QStringLiteral("ON"), QStringLiteral("LabelCheckEqByp"), {1350, 30, 930, 255});

    QWidget* highPass = Section(this, QStringLiteral("Frame2805"), {6420, 3360, 2415, 435});
    Caption(highPass, QStringLiteral("HP Filter"), {60, 120, 900, 195});
    highPass_ = Field(highPass, QStringLiteral("TxtHpF"), {960, 75, 735, 285});
    MakeFrequencyField(highPass_);
    highPassSwitch_ = channel::Key(highPass, QStringLiteral("ON"), QStringLiteral("ImageBypHpIn"), {1755, 90, 600, 255});

    QWidget* morph = Section(this, QStringLiteral("Frame13"), {6420, 3840, 2415, 315});
    Caption(morph, QStringLiteral("EQ Morph"), {60, 60, 1200, 195});
    eqMorph_ = channel::Shape(morph, QStringLiteral("OFF"), QStringLiteral("LabelCheckEqMorph"), {1350, 30, 930, 255});
}

void EqPage::BuildGraph()
{
    QWidget* frame = Section(this, QStringLiteral("Frame9"), {6420, 0, 6675, 3315});
    // The picture draws from the console's own graph object, so a changed curve needs only a
    // Refresh and no copying.
    picture_ = new InputGraphPicture(console_.Graph(), frame);
    ui::MoveTwips(picture_, 60, 60);
    for (size_t k = 0; k < kAmpLabelTexts.size(); ++k)
        Caption(frame, QString::fromLatin1(kAmpLabelTexts[k]), {6300, kAmpLabelTops[k], 360, 195}, 6.0)
            ->setObjectName(QStringLiteral("LblAmpGraph%1").arg(k));
    for (size_t k = 0; k < kFreqLabelTexts.size(); ++k)
        Caption(frame, QString::fromLatin1(kFreqLabelTexts[k]),
                {FreqLabelLeft(static_cast<int>(k), kPictureWidth), 3105, 450, 195}, 6.0)
            ->setObjectName(QStringLiteral("LblFreqGraph%1").arg(k));
    // One handle more than there are bands: 0..3 belong to the bands and 4 is the high-pass, the
    // numbering the console's Label5 events expect. The handles are children of the picture, so
    // their positions count from its corner and not from the frame's.
    for (int i = 0; i <= kBands; ++i) {
        auto* handle = new ui::GraphHandle(kHandleColors[i], picture_);
        handle->setObjectName(QStringLiteral("Label5%1").arg(i));
        handles_[static_cast<size_t>(i)] = handle;
    }
}

void EqPage::Wire()
{
    // Ties each console operation to a Sync, without which the edit would be stored and sent but
    // not shown. The connected lambdas outlive this function, so they capture run and the loop
    // indexes by value.
    const auto run = [this](auto op) {
        op();
        Sync();
    };
    for (int b = 0; b < kBands; ++b) {
        // Although c is a reference, capturing it by value copies the struct, so the frequency
        // lambda below keeps its own widget pointers after the loop ends.
        const BandControls& c = bands_[static_cast<size_t>(b)];
        connect(c.bypass, &ui::CaptionSwitch::clicked, this, [=, this] { run([=, this] { console_.ImageCheckEqSByp_Click(b); }); });
        connect(c.type, &ui::ValueField::userChanged, this,
                [=, this](int code) { run([=, this] { console_.UDEqType_Change(b, code); }); });
        connect(c.gain, &ui::ValueField::userChanged, this,
                [=, this](int code) { run([=, this] { console_.UDEqGain_Change(b, code); }); });
        connect(c.q, &ui::ValueField::userChanged, this,
                [=, this](int code) { run([=, this] { console_.UDEqQ_Change(b, code); }); });
        connect(c.frequency, &ui::ValueField::textApplied, this, [=, this] {
            // The text is read when the signal arrives, not when it is connected, so the console
            // gets what the box holds at that moment.
            run([=, this] { console_.TxtEqFreq_Apply(b, c.frequency->text().toStdString()); });
        });
    }
    connect(eqEnable_, &ui::CaptionSwitch::clicked, this, [=, this] { run([this] { console_.LabelCheckEqByp_Click(); }); });
    connect(eqMorph_, &ui::CaptionSwitch::clicked, this, [=, this] { run([this] { console_.LabelCheckEqMorph_Click(); }); });
    connect(highPassSwitch_, &ui::CaptionSwitch::clicked, this, [=, this] { run([this] { console_.ImageBypHpIn_Click(); }); });
    connect(highPass_, &ui::ValueField::textApplied, this,
            [=, this] { run([this] { console_.TxtHpF_Apply(highPass_->text().toStdString()); }); });
    for (int i = 0; i <= kBands; ++i) {
        ui::GraphHandle* handle = handles_[static_cast<size_t>(i)];
        // A press changes no look property, so its Sync normally just refreshes the picture.
        connect(handle, &ui::GraphHandle::pressed, this, [=, this] { run([=, this] { console_.Label5_MouseDown(i); }); });
        connect(handle, &ui::GraphHandle::moved, this,
                [=, this](double x, double y) { run([=, this] { console_.Label5_MouseMove(i, x, y); }); });
        connect(handle, &ui::GraphHandle::released, this, [=, this] { run([=, this] { console_.Label5_MouseUp(i); }); });
    }
}

// Can be called at any time, also when nothing changed. TakeChanged answers true only once per
// change, so a caller that took it elsewhere would make this repaint skip.
void EqPage::Sync()
{
    // Stands before the early return because curves belong to the graph and not to the look; a new
    // curve alone need not mark the look as changed.
    picture_->Refresh();
    if (!console_.TakeChanged())
        return;
    const EqLook& look = console_.Look();
    // Position of the current field in shownTextWrites_. Gain, frequency and Q of band 0 use 0..2,
    // those of band 1 use 3..5, and after four bands the high-pass uses 12. Adding or moving a
    // showField call shifts the places after it, and the array must have room for each.
    size_t writes = 0;
    const auto showField = [&](ui::ValueField* field, const EqFieldLook& value) {
        field->setCode(value.code);
        // Compares the count of rewrites, not the text. A rewrite with the same text still
        // replaces what the user left unfinished in the box, while an unchanged count skips
        // setText.
        if (shownTextWrites_[writes] != value.textWrites) {
            shownTextWrites_[writes] = value.textWrites;
            field->setText(Q(value.text));
        }
        // Counts on even when the text was skipped, or the following fields would be compared with
        // the wrong entries.
        ++writes;
        SetEnabledIfChanged(field, value.enabled);
        SetShown(field, value.visible);
    };
    const auto place = [](ui::GraphHandle* handle, const HandleLook& h) {
        ui::MoveTwips(handle, h.left, h.top);
        SetShown(handle, h.visible);
    };
    for (size_t b = 0; b < kBands; ++b) {
        const EqBandLook& band = look.bands[b];
        const BandControls& c = bands_[b];
        SetEnabledIfChanged(c.frame, band.frameEnabled);
        // The look stores bypassed, the switch shows the band as on, hence the negation.
        c.bypass->setOn(!band.bypassed);
        c.type->setCode(band.type.code);
        // Written each time without a rewrite count, since the read-only box can hold no typed
        // text that would be lost.
        c.type->setText(Q(band.type.text));
        SetEnabledIfChanged(c.type, band.type.enabled);
        showField(c.gain, band.gain);
        showField(c.frequency, band.frequency);
        showField(c.q, band.q);
        place(handles_[b], band.handle);
    }
    SetShown(morphCover_, look.morphCover);
    // Raised on each repaint while shown, so that it stays in front of the third band's frame.
    if (look.morphCover)
        morphCover_->raise();
    eqEnable_->setActive(look.eqOn);
    eqEnable_->setCaption(SwitchCaption(look.eqOn));
    eqMorph_->setActive(look.morphOn);
    eqMorph_->setCaption(SwitchCaption(look.morphOn));
    highPassSwitch_->setOn(look.highPassOn);
    // Has to remain the last showField call, after the bands' twelve, to keep its place in
    // shownTextWrites_.
    showField(highPass_, look.highPass);
    place(handles_[kHighPassHandle], look.highPassHandle);
}

// ---------------------------------------------------------------- public operations

void EqPage::LoadChannelOfWalk(int channel) { console_.LoadChannelOfWalk(channel); Sync(); }
// The console only changes its look and graph, so each of these calls ends with Sync to bring the
// change to the screen.
void EqPage::LoadShownChannel(int channel) { console_.LoadShownChannel(channel); Sync(); }
void EqPage::LoadCopiedChannel(int channel) { console_.LoadCopiedChannel(channel); Sync(); }
void EqPage::LoadEqFilter(int channel, int band) { console_.LoadEqFilter(channel, band); Sync(); }
void EqPage::LinkLoadEqFilter(int channel, int band) { console_.LinkLoadEqFilter(channel, band); Sync(); }
// Fills one band's controls and paints them without applying the band; the record stays as it was.
void EqPage::SetBandControls(int band, int type, int gain, int q, const std::string& frequency)
{
    console_.SetBandControls(band, type, gain, q, frequency);
    Sync();
}
void EqPage::Grafica_filtro_Inp(int band) { console_.Grafica_filtro_Inp(band); Sync(); }
void EqPage::graf_hp_Inp() { console_.graf_hp_Inp(); Sync(); }
void EqPage::LabelCheckEqMorphExternal() { console_.LabelCheckEqMorphExternal(); Sync(); }
// Flips the stored state instead of setting it, so a second call undoes the first; it also sends
// the command.
void EqPage::UpdateCheckEqByp(int channel) { console_.UpdateCheckEqByp(channel); Sync(); }
void EqPage::EqFlatfromExternal() { console_.EqFlatfromExternal(); Sync(); }
void EqPage::LoadInHP(int channel) { console_.LoadInHP(channel); Sync(); }
// Differs from LoadInHP in that it shows the record without storing the field or sending a
// command, which suits values reported by the mixer.
void EqPage::LoadInHPExternal(int channel) { console_.LoadInHPExternal(channel); Sync(); }
void EqPage::LinkLoadInHP(int channel) { console_.LinkLoadInHP(channel); Sync(); }
// Flips the filter's bit, sends it and repeats it on a linked partner, also for a channel that is
// not on show.
void EqPage::UpgradeImageBypHpIn(int channel) { console_.UpgradeImageBypHpIn(channel); Sync(); }

} // namespace qz::channel_eq
