/*
 * Builds the effects editor page and links its widgets to a console that holds the editing logic
 * and the look. Nearly all control events and public operations go through Run: field texts are
 * pulled into the console, the console acts, and Sync writes its look back to the widgets. The two
 * tempo dialogs stay outside Run and call public operations that use it themselves. The widget
 * arrays are indexed by parameter, filter, band, pair or member number, the same numbers the
 * console uses, and must be filled before the first Sync.
 */
#include "screens/effects/FrmEditEfx.h"

#include "platform/ui/DrawnFrames.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/EfxEditorState.h"
#include "screens/effects/EfxLinkSwitch.h"
#include "screens/effects/EfxValueSteps.h"
#include "screens/effects/FrmBPM.h"
#include "screens/effects/FrmBPMRate.h"
#include "state/LookupTables.h"
#include "state/ValueLaws.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace qz::effects {

namespace {

using ui::TwipsRect;

// Four columns fill the page: the reverb takes two (its parameters and filters, then its
// equaliser), the delay shares one with the room below it, the modulation has one of its own.
// Each panel's selectors (the effect's name, or the pair's member labels and link switch) stand
// just above it.
constexpr double kMargin = 60;
// Four columns and five margins, one at each side and three between the columns, add up to the
// page width.
constexpr double kColumnWidth = (ui::kPageWidthTwips - 5 * kMargin) / 4;
constexpr double kInner = 60; // controls inside a panel
constexpr double kInnerWidth = kColumnWidth - 2 * kInner;
constexpr double kSelectorRise = 270;
constexpr double kPanelTop = 330;
constexpr double kRoomTop = 2955;
constexpr double kPanelBottom = ui::kPageHeightTwips - kMargin;
constexpr double kHeadingDrop = 60;
constexpr double kFieldHeight = 285;
constexpr double kParHeight = 540;   // caption over field
constexpr double kBandHeight = 600;  // caption and switch over the three fields
constexpr double kParFieldWidth = 1050;
// A "BPM" button ends at 60 + 1050 + 45 + 615 = 1770, so it fits this width. The narrow frame
// takes what is left of the row after one margin.
constexpr double kWideParWidth = 1800;                           // a parameter with its "BPM"
constexpr double kNarrowParWidth = kInnerWidth - kWideParWidth - kMargin; // the one beside it

double ColumnLeft(int column) { return kMargin + column * (kColumnWidth + kMargin); }

// The panel of each effect, by pair.
TwipsRect PanelOf(int pair)
{
    switch (pair) {
    case kReverbPair: return {ColumnLeft(0), kPanelTop, 2 * kColumnWidth + kMargin, kPanelBottom - kPanelTop};
    case kDelayPair:
        // The panel stops one margin above the room's selectors: 2955 - 270 - 60 = 2625 is its
        // bottom edge.
        return {ColumnLeft(2), kPanelTop, kColumnWidth, kRoomTop - kSelectorRise - kMargin - kPanelTop};
    case kModulationPair: return {ColumnLeft(3), kPanelTop, kColumnWidth, kPanelBottom - kPanelTop};
    // The room pair, and also the answer for a number outside the four pairs.
    default: return {ColumnLeft(2), kRoomTop, kColumnWidth, kPanelBottom - kRoomTop};
    }
}

// Left edge of the controls inside a panel.
double InsideLeft(int pair) { return PanelOf(pair).left + kInner; }

QColor LabelColour(bool on) { return on ? QColor(ui::kActiveOrange) : QColor(ui::kIdleFill); }

// isHidden reports the widget's own state even while the whole window is hidden. isVisible would
// then be false for each child, and the comparison would call setVisible again and again.
void SetShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

// Changes the text role for all colour groups and keeps the rest of the label's palette. The early
// return spares a palette change on each Sync that leaves the colour as it is.
void SetTextColour(QLabel* label, const QColor& colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QString BandSwitchCaption(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }

} // namespace

FrmEditEfx::FrmEditEfx(EfxEditorHost& host, QWidget* parent) : QWidget(parent), host_(host), console_(host)
{
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, ui::kPageWidthTwips, ui::kPageHeightTwips);
    BuildSelectors();
    BuildReverb();
    BuildDelay();
    BuildModulation();
    BuildRoom();
    // Sync uses the widget pointers without checking them, so it can only follow the last of the
    // Build methods.
    Sync();
}

// ---------------------------------------------------------------- building

QLabel* FrmEditEfx::AddLabel(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* label = new ui::FittedLabel(text, parent);
    // Keeps Qt from guessing that a text is rich text and interpreting it as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::KitFont(8));
    ui::SetTwipsGeometry(label, {left, top, width, 225});
    return label;
}

QComboBox* FrmEditEfx::AddCombo(QWidget* parent, const char* const* items, int count, double left, double top,
                                double width)
{
    auto* combo = new QComboBox(parent);
    ui::UseDarkList(combo);
    for (int i = 0; i < count; ++i)
        combo->addItem(QString::fromLatin1(items[i]));
    ui::SetTwipsGeometry(combo, {left, top, width, 285});
    return combo;
}

// Makes both sets of selectors for each pair: the fixed effect name, and the two member labels
// with the link switch between them. The name and the first member label start at the same left
// edge, and Sync shows whichever the look asks for.
void FrmEditEfx::BuildSelectors()
{
    for (int k = 0; k < kEfxPairCount; ++k) {
        const double left = PanelOf(k).left;
        const double top = PanelOf(k).top - kSelectorRise;
        fxNames_[static_cast<size_t>(k)] =
            AddLabel(this, QStringLiteral("FX%1:").arg(k + 1), left + 2 * kInner, top + 15, 900);
        for (int member = 0; member < 2; ++member) {
            // The members of a pair are four apart: pair 1 has i = 1 and i = 5, labelled FX2 and
            // FX6.
            const int i = k + 4 * member;
            auto* label = new ui::ShapeSwitch(QStringLiteral("FX%1").arg(i + 1), this);
            // The second label ends 120 twips before the right edge of the first column. This
            // holds for the reverb too, although its panel is two columns wide.
            const double labelLeft = left + (member == 0 ? 2 * kInner : kColumnWidth - 2 * kInner - 615);
            ui::SetTwipsGeometry(label, {labelLeft, top, 615, 255});
            connect(label, &ui::ShapeSwitch::clicked, this, [this, i] { Run([this, i] { console_.LabelEfxEfx28_Click(i); }); });
            memberLabels_[static_cast<size_t>(i)] = label;
        }
        auto* link = new EfxLinkSwitch(this);
        ui::SetTwipsGeometry(link, {left + (kColumnWidth - 600) / 2, top, 600, 255});
        connect(link, &EfxLinkSwitch::clicked, this, [this, k] { Run([this, k] { console_.ImageEfxLink_Click(k); }); });
        linkSwitches_[static_cast<size_t>(k)] = link;
    }
}

void FrmEditEfx::AddHeading(int pair, const QString& text)
{
    const TwipsRect panel = PanelOf(pair);
    auto* heading = AddLabel(this, text, panel.left, panel.top + kHeadingDrop, panel.width);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(ui::KitFont(9, true));
}

// Makes a parameter's frame, caption and field and files them under the parameter's number. Sync
// and PullTexts run over all parameter numbers, so each one needs a call, even a parameter that is
// never seen. The optional button opens the tempo dialog that belongs to the parameter.
QWidget* FrmEditEfx::AddParameter(int Index, double left, double top, double width, bool bpm)
{
    const EfxParInfo& info = kEfxPars[static_cast<size_t>(Index)];
    auto* frame = new QWidget(this);
    ui::SetTwipsGeometry(frame, {left, top, width, kParHeight});
    AddLabel(frame, QString::fromLatin1(info.caption), 60, 0, width - 120);

    auto* field = new ui::ValueField(frame);
    ui::SetTwipsGeometry(field, {60, 240, kParFieldWidth, kFieldHeight});
    field->setRange(0, kEfxParMax[static_cast<size_t>(Index)]);
    field->setDragStep(info.dragStep);
    // A table entry whose high limit is not above its low one stands for no limits, and the field
    // is then left without a typed range.
    if (info.typedHigh > info.typedLow)
        field->setTypedRange(info.typedLow, info.typedHigh);
    switch (info.law) {
    case ParLaw::Percent: field->setCodeForValue(SearchPercent); break;
    case ParLaw::RevDecay:
        field->setCodeForValue([this](double x) { return SearchRevDecay(x, host_.Tables().RevDecay); });
        break;
    // Both parameters have steps of 0.05; the two searches differ only in the highest step they
    // reach.
    case ParLaw::Twentieths: field->setCodeForValue(Index == kParDelay ? SearchDelay : SearchPreDelay); break;
    case ParLaw::Rate: field->setCodeForValue(SearchRate); break;
    case ParLaw::RoomDecay:
        // The table is asked for at each search, because it can change while the editor is open; a
        // table captured here would stay the one found at building time.
        field->setCodeForValue([this](double x) { return SearchRoomDecay(x, console_.EditedRoomDecay()); });
        break;
    // Without a law there is no way from a typed value to a step, so typing is switched off.
    case ParLaw::None: field->setTypedEntryEnabled(false); break;
    }
    connect(field, &ui::ValueField::userChanged, this,
            [this, Index](int code) { Run([this, Index, code] { console_.UpDownEfxPar_Change(Index, code); }); });
    parFields_[static_cast<size_t>(Index)] = field;
    parFrames_[static_cast<size_t>(Index)] = frame;

    if (bpm) {
        auto* button = new ui::ShapeSwitch(QStringLiteral("BPM"), frame);
        ui::SetTwipsGeometry(button, {60 + kParFieldWidth + 45, 255, 615, 255});
        if (Index == kParDelay) {
            connect(button, &ui::ShapeSwitch::clicked, this, &FrmEditEfx::LabelBPM_Click);
        } else {
            // The same numbering as FrmBPMRate::TargetIndex: 0 leads to the modulation rate, 1 to
            // the parameter two further on, the tremolo rate.
            const int target = Index == kParModRate ? 0 : 1;
            connect(button, &ui::ShapeSwitch::clicked, this, [this, target] { LabelBPMRate_Click(target); });
        }
    }
    return frame;
}

// One row: caption, frequency, "Hz" and the slope.
void FrmEditEfx::AddFilter(int Index, double left, double top)
{
    auto* frame = new QWidget(this);
    ui::SetTwipsGeometry(frame, {left, top, kInnerWidth, kFieldHeight});
    AddLabel(frame, QString::fromLatin1(kEfxFilters[static_cast<size_t>(Index)].caption), 60, 30, 720);
    auto* field = new ui::ValueField(frame);
    field->setKind(ui::ValueField::Kind::Text);
    field->setKeySet(ui::KeySet::C);
    field->setReplacementKey(std::nullopt);
    field->setTypedRange(20, 20000);
    // The stored frequency is asked for at the moment of the restore, so it is the current one and
    // not the one at building time.
    field->setDragRestore([this, Index] { return console_.StoredFilterFrequency(Index); });
    ui::SetTwipsGeometry(field, {810, 0, 660, kFieldHeight});
    // Only the filter number is passed on. The typed text itself reaches the console through
    // PullTexts, which Run calls before the handler.
    connect(field, &ui::ValueField::textApplied, this,
            [this, Index] { Run([this, Index] { console_.TxtHpF_Applied(Index); }); });
    AddLabel(frame, QStringLiteral("Hz"), 1500, 30, 240);
    auto* combo = AddCombo(frame, kFilterTypeItems.data(), static_cast<int>(kFilterTypeItems.size()), 1770, 0, 1380);
    // Qt emits activated only when the user picks an item, not when Sync calls setCurrentIndex.
    // With currentIndexChanged, each refresh that moved the list would come back as an edit.
    connect(combo, &QComboBox::activated, this,
            [this, Index](int item) { Run([this, Index, item] { console_.Combo1_Click(Index, item); }); });
    filterFields_[static_cast<size_t>(Index)] = field;
    filterCombos_[static_cast<size_t>(Index)] = combo;
}

// Builds one band: caption and bypass switch above, gain, frequency and Q below. Gain and Q work
// with codes and report them in their events, while the frequency is a text field that the console
// reads after a pull. The reverb has the bands from 0 on, the delay band 4 and the modulation band
// 5.
void FrmEditEfx::AddEqBand(int Index, double left, double top)
{
    auto* frame = new QWidget(this);
    ui::SetTwipsGeometry(frame, {left, top, kInnerWidth, kBandHeight});
    AddLabel(frame, QString::fromLatin1(kEfxEqBands[static_cast<size_t>(Index)].caption), 120, 45, 1500);

    auto* bypass = new ui::PictureSwitch(ui::PictureSwitch::Picture::Key, QStringLiteral("ON"), frame);
    ui::SetTwipsGeometry(bypass, {kInnerWidth - 690, 15, 570, 255});
    connect(bypass, &ui::PictureSwitch::clicked, this,
            [this, Index] { Run([this, Index] { console_.ImageCheckEqSByp_Click(Index); }); });

    auto* gain = new ui::ValueField(frame);
    // The three fields start 1020 twips apart, at 120, 1140 and 2160. Each is 720 wide and has its
    // unit label 30 twips after it, so the first label covers 870 to 1110.
    ui::SetTwipsGeometry(gain, {120, 300, 720, kFieldHeight});
    gain->setRange(0, kEqGainCodes - 1);
    gain->setTypedRange(-12, 12);
    gain->setCodeForValue(SearchEqGain);
    connect(gain, &ui::ValueField::userChanged, this,
            [this, Index](int code) { Run([this, Index, code] { console_.UDEqGain_Change(Index, code); }); });
    AddLabel(frame, QStringLiteral("dB"), 870, 330, 240);

    auto* freq = new ui::ValueField(frame);
    freq->setKind(ui::ValueField::Kind::Text);
    freq->setKeySet(ui::KeySet::C);
    freq->setReplacementKey(std::nullopt);
    freq->setTypedRange(20, 20000);
    freq->setDragRestore([this, Index] { return console_.StoredBandFrequency(Index); });
    ui::SetTwipsGeometry(freq, {1140, 300, 720, kFieldHeight});
    connect(freq, &ui::ValueField::textApplied, this,
            [this, Index] { Run([this, Index] { console_.TxtEqFreq_Applied(Index); }); });
    AddLabel(frame, QStringLiteral("Hz"), 1890, 330, 240);

    auto* q = new ui::ValueField(frame);
    ui::SetTwipsGeometry(q, {2160, 300, 720, kFieldHeight});
    q->setRange(0, kEqQCodes - 1);
    q->setKeySet(ui::KeySet::B);
    q->setErrorText(QStringLiteral("  Incorrect Q value"));
    q->setReplacementKey(QChar(u' '));
    q->setTypedCharacterLimit(4);
    // A value without a Q code gives an empty result, which is passed on as such and not replaced
    // by some code, so the field can tell the two cases apart.
    q->setCodeForValue([](double value) -> std::optional<int> {
        const std::optional<int16_t> code = QToIndex(value);
        return code ? std::optional<int>(*code) : std::nullopt;
    });
    connect(q, &ui::ValueField::userChanged, this,
            [this, Index](int code) { Run([this, Index, code] { console_.UDEqQ_Change(Index, code); }); });
    AddLabel(frame, QStringLiteral("Q"), 2910, 330, 240);

    const auto i = static_cast<size_t>(Index);
    eqFrames_[i] = frame;
    eqBypass_[i] = bypass;
    eqGain_[i] = gain;
    eqFreq_[i] = freq;
    eqQ_[i] = q;
}

// Parameters and filters in the first column, the EQ switch and the four bands in the second.
void FrmEditEfx::BuildReverb()
{
    AddHeading(kReverbPair, QStringLiteral("REVERB"));
    const double left = InsideLeft(kReverbPair);
    AddParameter(kParDensity, left, 660, kInnerWidth, false);
    AddParameter(kParRevDecay, left, 1230, kInnerWidth, false);
    AddParameter(kParPreDelay, left, 1800, kInnerWidth, false);
    // Filter numbers don't follow the page: the reverb has 0 and 5, the delay 1 and 2, the
    // modulation 3 and 4.
    AddFilter(0, left, 2430);
    AddFilter(5, left, 2775);

    const double eqLeft = left + kColumnWidth + kMargin;
    AddLabel(this, QStringLiteral("EQ Enable"), eqLeft + kInner, 690, 1200);
    eqEnable_ = new ui::ShapeSwitch(QStringLiteral("ON"), this);
    ui::SetTwipsGeometry(eqEnable_, {eqLeft + 1320, 675, 615, 255});
    connect(eqEnable_, &ui::ShapeSwitch::clicked, this, [this] { Run([this] { console_.LabelCheckEqByp_Click(); }); });
    // Bands of height 600 placed 690 apart leave 90 twips between them; band 3 starts at 990 +
    // 2070 = 3060.
    for (int b = 0; b < kReverbBands; ++b)
        AddEqBand(b, eqLeft, 990 + b * 690);
}

void FrmEditEfx::BuildDelay()
{
    AddHeading(kDelayPair, QStringLiteral(" DELAY"));
    const double left = InsideLeft(kDelayPair);
    // The delay takes the wide frame because it has a "BPM" button; the feedback beside it gets
    // the narrow one.
    AddParameter(kParDelay, left, 660, kWideParWidth, true);
    AddParameter(kParDelayFeedback, left + kWideParWidth + kMargin, 660, kNarrowParWidth, false);
    AddFilter(1, left, 1260);
    AddFilter(2, left, 1605);
    // The band ends at 1965 + 600 = 2565, which is 60 twips above the panel's bottom edge at 2625.
    AddEqBand(4, left, 1965);
}

// The modulation half (LFO table, rate, feedback) over the tremolo half (rate, depth); the
// feedback's place holds an empty frame for the types without feedback.
void FrmEditEfx::BuildModulation()
{
    const double left = InsideLeft(kModulationPair);
    // The list of modulation types takes the place of the heading that the other panels have.
    comboEfx3_ = AddCombo(this, kModTypeItems.data(), static_cast<int>(kModTypeItems.size()), left + 60,
                          kPanelTop + 30, 2400);
    connect(comboEfx3_, &QComboBox::activated, this,
            [this](int item) { Run([this, item] { console_.ComboEfx3_Click(item); }); });

    // Created without text; Sync fills in the caption and its colour from the look.
    labelMod_ = AddLabel(this, {}, left + 60, 690, kInnerWidth - 120);
    labelMod_->setFont(ui::KitFont(8, true));
    // Caption and list share a frame, so that Sync can enable or disable them together.
    lfoFrame_ = new QWidget(this);
    ui::SetTwipsGeometry(lfoFrame_, {left, 945, kInnerWidth, kFieldHeight});
    AddLabel(lfoFrame_, QStringLiteral("Type"), 60, 30, 720);
    combo3_ = AddCombo(lfoFrame_, kLfoTableItems.data(), static_cast<int>(kLfoTableItems.size()), 870, 0, 1800);
    connect(combo3_, &QComboBox::activated, this, [this](int item) { Run([this, item] { console_.Combo3_Click(item); }); });
    const double besideLeft = left + kWideParWidth + kMargin;
    AddParameter(kParModRate, left, 1275, kWideParWidth, true);
    AddParameter(kParModFeedback, besideLeft, 1275, kNarrowParWidth, false);
    // Lies exactly where the feedback parameter lies, so Sync must show just one of the two.
    emptyFeedbackFrame_ = new QWidget(this);
    ui::SetTwipsGeometry(emptyFeedbackFrame_, {besideLeft, 1275, kNarrowParWidth, kParHeight});

    labelTremolo_ = AddLabel(this, {}, left + 60, 1860, kInnerWidth - 120);
    labelTremolo_->setFont(ui::KitFont(8, true));
    AddParameter(kParTremoloRate, left, 2115, kWideParWidth, true);
    AddParameter(kParModAmp, besideLeft, 2115, kNarrowParWidth, false);
    AddFilter(3, left, 2745);
    AddFilter(4, left, 3090);
    AddEqBand(5, left, 3450);
}

void FrmEditEfx::BuildRoom()
{
    AddHeading(kRoomPair, QStringLiteral("ROOM"));
    const double left = InsideLeft(kRoomPair);
    // Positions count from the room's own panel: the row starts at 2955 + 330 = 3285, with the
    // list 240 twips below its caption.
    const double top = kRoomTop + 330;
    AddLabel(this, QStringLiteral("Room Type"), left + 60, top, kWideParWidth - 120);
    comboEfx4_ = AddCombo(this, kRoomTypeItems.data(), static_cast<int>(kRoomTypeItems.size()), left + 60, top + 240,
                          kWideParWidth - 120);
    connect(comboEfx4_, &QComboBox::activated, this,
            [this](int item) { Run([this, item] { console_.ComboEfx4_Click(item); }); });
    AddParameter(kParRoomDecay, left + kWideParWidth + kMargin, top, kNarrowParWidth, false);
    // The wave shaping field belongs to no effect: it exists, out of sight.
    AddParameter(kParWaveShaping, left + kWideParWidth + kMargin, top, kNarrowParWidth, false)->setVisible(false);
}

// ---------------------------------------------------------------- painting

void FrmEditEfx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::UseTwipsCoordinates(painter);
    painter.setPen(QPen(QColor(ui::kPanelEdge), 15));
    for (int pair = 0; pair < kEfxPairCount; ++pair) {
        const TwipsRect r = PanelOf(pair);
        ui::DrawFrame(painter, QRectF(r.left, r.top, r.width, r.height));
    }
    // The band frames are children of the page, so their geometry is already in the page's
    // coordinates. The lines are painted on the page, under whatever the children draw.
    for (QWidget* band : eqFrames_) {
        const TwipsRect r = ui::TwipsGeometry(band);
        ui::DrawFrame(painter, QRectF(r.left, r.top, r.width, r.height));
    }
}

// ---------------------------------------------------------------- console to screen

template <typename Action>
void FrmEditEfx::Run(Action action)
{
    // The pull must come first: the actions take typed texts from the console, and Sync afterwards
    // overwrites the fields with the look's texts.
    PullTexts();
    action();
    Sync();
}

// Gain and Q texts are left out, since those fields hand their values over as codes in their
// change events.
void FrmEditEfx::PullTexts()
{
    for (int i = 0; i < kEfxParCount; ++i)
        console_.SetTextEfxPar(i, parFields_[static_cast<size_t>(i)]->text());
    for (int i = 0; i < kEfxFilterCount; ++i)
        console_.SetTxtHpF(i, filterFields_[static_cast<size_t>(i)]->text());
    for (int i = 0; i < kEfxEqBandCount; ++i)
        console_.SetTxtEqFreq(i, eqFreq_[static_cast<size_t>(i)]->text());
}

void FrmEditEfx::Sync()
{
    const EfxEditorLook& look = console_.Look();
    for (size_t i = 0; i < parFields_.size(); ++i) {
        // The text is set after the code, so the look's text stands whatever setCode does to the
        // display.
        parFields_[i]->setCode(look.par[i].step);
        parFields_[i]->setText(look.par[i].text);
        // The frame is switched rather than the field, which takes the caption and a "BPM" button
        // along.
        SetEnabled(parFrames_[i], look.par[i].enabled);
    }
    // Exactly one of the two frames in this place is shown, and it is raised above the other.
    const bool feedback = look.par[kParModFeedback].shown;
    SetShown(parFrames_[kParModFeedback], feedback);
    SetShown(emptyFeedbackFrame_, !feedback);
    (feedback ? parFrames_[kParModFeedback] : emptyFeedbackFrame_)->raise();
    SetEnabled(lfoFrame_, look.lfoEnabled);
    // The limits for typing come from the table now in use, from its first entry to the one at the
    // highest step, so they are set anew on each Sync. With no table, limits left from an earlier
    // one have to be removed.
    const std::span<const double> roomDecay = console_.EditedRoomDecay();
    if (roomDecay.empty())
        parFields_[kParRoomDecay]->clearTypedRange();
    else
        parFields_[kParRoomDecay]->setTypedRange(roomDecay.front(), roomDecay[static_cast<size_t>(kEfxParMax[kParRoomDecay])]);

    for (size_t i = 0; i < filterFields_.size(); ++i) {
        filterFields_[i]->setText(look.filter[i].freqText);
        // The comparison uses the list entry to show, not the raw type from the look, because that
        // entry is what the list holds.
        const int type = ShownFilterType(look.filter[i].type);
        if (filterCombos_[i]->currentIndex() != type)
            filterCombos_[i]->setCurrentIndex(type);
    }
    for (size_t i = 0; i < eqFrames_.size(); ++i) {
        const EfxEqBandLook& band = look.eq[i];
        eqGain_[i]->setCode(band.gainCode);
        eqGain_[i]->setText(band.gainText);
        eqFreq_[i]->setText(band.freqText);
        eqQ_[i]->setCode(band.qCode);
        eqQ_[i]->setText(band.qText);
        eqBypass_[i]->setOn(band.on);
        eqBypass_[i]->setCaption(BandSwitchCaption(band.on));
        // Fields and frame have separate states: with only the fields disabled, the bypass switch
        // in the same frame can still be clicked to bring the band back.
        for (QWidget* field : {static_cast<QWidget*>(eqGain_[i]), static_cast<QWidget*>(eqFreq_[i]),
                               static_cast<QWidget*>(eqQ_[i])})
            SetEnabled(field, band.fieldsEnabled);
        SetEnabled(eqFrames_[i], band.frameEnabled);
    }
    eqEnable_->setActive(look.eqEnableOn);
    eqEnable_->setCaption(BandSwitchCaption(look.eqEnableOn));

    // Three lists that differ only in their look index share one treatment. The entry count goes
    // along because the entry to show is worked out for a list of that length.
    for (auto [combo, index] : {std::pair{comboEfx3_, look.modType}, std::pair{combo3_, look.lfoTable},
                                std::pair{comboEfx4_, look.roomType}}) {
        const int shown = ShownEntry(index, combo->count());
        if (combo->currentIndex() != shown)
            combo->setCurrentIndex(shown);
    }
    labelMod_->setText(look.labelMod);
    SetTextColour(labelMod_, LabelColour(look.labelModOn));
    labelTremolo_->setText(look.labelTremolo);
    SetTextColour(labelTremolo_, LabelColour(look.labelTremoloOn));

    // These arrays have one entry per pair, while the member labels below have two, so they need a
    // loop of their own.
    for (size_t k = 0; k < fxNames_.size(); ++k) {
        SetShown(fxNames_[k], look.fxNameShown[k]);
        SetShown(linkSwitches_[k], look.linkShown[k]);
        linkSwitches_[k]->setLinked(look.linkOn[k]);
        if (linkSwitches_[k]->toolTip() != look.linkToolTip[k])
            linkSwitches_[k]->setToolTip(look.linkToolTip[k]);
    }
    for (size_t i = 0; i < memberLabels_.size(); ++i) {
        SetShown(memberLabels_[i], look.memberLabelShown[i]);
        memberLabels_[i]->setActive(look.memberLit[i]);
    }
}

// ---------------------------------------------------------------- public operations

void FrmEditEfx::Form_Load()
{
    setVisible(false);
    // The fill goes through Run like an edit, so the widgets already hold the console's state when
    // the hidden window is shown again.
    Run([this] { console_.Form_Load(); });
}

// Callers outside the page get the same pull, action and Sync as a control event, so they need no
// refresh of their own.
void FrmEditEfx::InitEfx15() { Run([this] { console_.InitEfx15(); }); }
void FrmEditEfx::CopyEfx15() { Run([this] { console_.CopyEfx15(); }); }
void FrmEditEfx::InitEfx26() { Run([this] { console_.InitEfx26(); }); }
void FrmEditEfx::CopyEfx26() { Run([this] { console_.CopyEfx26(); }); }
void FrmEditEfx::InitEfx37() { Run([this] { console_.InitEfx37(); }); }
void FrmEditEfx::CopyEfx37() { Run([this] { console_.CopyEfx37(); }); }
void FrmEditEfx::InitEfx48() { Run([this] { console_.InitEfx48(); }); }
void FrmEditEfx::CopyEfx48() { Run([this] { console_.CopyEfx48(); }); }
void FrmEditEfx::SetEfxLink(int Index) { Run([this, Index] { console_.SetEfxLink(Index); }); }
void FrmEditEfx::PrintEfxLink(int Index) { Run([this, Index] { console_.PrintEfxLink(Index); }); }
void FrmEditEfx::InitFrmEditEFX() { Run([this] { console_.InitFrmEditEFX(); }); }
void FrmEditEfx::InitEfx3() { Run([this] { console_.InitEfx3(); }); }
void FrmEditEfx::UpdateDelayChanged(int Index) { Run([this, Index] { console_.UpdateDelayChanged(Index); }); }
void FrmEditEfx::UpdateRateChanged(int Index) { Run([this, Index] { console_.UpdateRateChanged(Index); }); }
void FrmEditEfx::LoadHPLP(int Index) { Run([this, Index] { console_.LoadHPLP(Index); }); }
void FrmEditEfx::LoadEfxEqFilter(int Index) { Run([this, Index] { console_.LoadEfxEqFilter(Index); }); }
void FrmEditEfx::InitLoadHPLP(int Index) { Run([this, Index] { console_.InitLoadHPLP(Index); }); }
void FrmEditEfx::InitLoadEfxEqFilter(int Index) { Run([this, Index] { console_.InitLoadEfxEqFilter(Index); }); }

void FrmEditEfx::ShowReceivedPair(int pair) { Run([this, pair] { console_.ShowReceivedPair(pair); }); }
void FrmEditEfx::ShowReceivedBandControls(int Index, int gainCode, int qCode, const QString& frequency)
{
    // Capturing by reference is enough here, because Run calls the action before it returns. The
    // connected handlers above run later and therefore capture by value.
    Run([&] { console_.ShowReceivedBandControls(Index, gainCode, qCode, frequency); });
}
void FrmEditEfx::ShowReceivedBand(int Index) { Run([this, Index] { console_.ShowReceivedBand(Index); }); }
void FrmEditEfx::ShowReceivedFilter(int Index) { Run([this, Index] { console_.ShowReceivedFilter(Index); }); }
void FrmEditEfx::ShowReceivedPar(int Index, int step) { Run([this, Index, step] { console_.ShowReceivedPar(Index, step); }); }
void FrmEditEfx::ShowReceivedParStep(int Index, int step) { Run([this, Index, step] { console_.ShowReceivedParStep(Index, step); }); }
void FrmEditEfx::ShowReceivedLfoTable(int listIndex) { Run([this, listIndex] { console_.ShowReceivedLfoTable(listIndex); }); }
void FrmEditEfx::ShowReceivedModType(int listIndex) { Run([this, listIndex] { console_.ShowReceivedModType(listIndex); }); }
void FrmEditEfx::ShowReceivedRoomType(int listIndex) { Run([this, listIndex] { console_.ShowReceivedRoomType(listIndex); }); }

// A number outside the parameters gives an empty text instead of reading past the array.
QString FrmEditEfx::TextEfxPar(int Index) const
{
    if (Index < 0 || Index >= kEfxParCount)
        return {};
    return parFields_[static_cast<size_t>(Index)]->text();
}

// Changes the widget only; the console learns of the text at the next pull. A caller that sets the
// text and then calls UpdateDelayChanged or UpdateRateChanged has it applied, because their Run
// pulls first. A number outside the parameters is ignored.
void FrmEditEfx::SetTextEfxPar(int Index, const QString& text)
{
    if (Index >= 0 && Index < kEfxParCount)
        parFields_[static_cast<size_t>(Index)]->setText(text);
}

// Not wrapped in Run: exec keeps its own event loop going until the dialog closes, and the editor
// operations called meanwhile each do their own pull and Sync. A Run around it would end with one
// more Sync after closing.
void FrmEditEfx::LabelBPM_Click()
{
    FrmBPM dialog(*this, host_.EditorState(), this);
    dialog.exec();
}

void FrmEditEfx::LabelBPMRate_Click(int Index)
{
    // Must be set before the dialog exists, since the dialog works out its target parameter from
    // it. The value stays in the editor state after closing, until the next click on a rate's
    // "BPM".
    host_.EditorState().BpmRateTarget = Index;
    FrmBPMRate dialog(*this, host_.EditorState(), this);
    dialog.exec();
}

} // namespace qz::effects
