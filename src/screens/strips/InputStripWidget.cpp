/*
 * Builds one channel strip from switches, labels, knobs and meters, and paints it from a
 * StripLook. The constructor places the parts and passes their clicks and moves on as the strip's
 * own signals, without changing the look itself. New state comes in through ShowLook, which
 * settles the layout first and then values and visibility, or through ShowMeters for the
 * fast-changing parts alone. LayOut switches the meter area and the fader range between the main
 * and the send view. The shown... members remember what was last applied, so that unchanged
 * layout, place and level text are left alone.
 */
#include "screens/strips/InputStripWidget.h"

#include "platform/ui/DarkBox.h"
#include "platform/ui/FaderScale.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PanKnob.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VerticalFader.h"
#include "screens/strips/StripKeyPlaces.h"
#include "screens/strips/StripPager.h"

#include <QLabel>
#include <QLineEdit>

namespace qz::strips {

namespace {

using ui::PictureSwitch;
using ui::SetTwipsGeometry;

// The frame spans 480 to 680, inside the fader scale's 0 to 690. The clip lamps are placed from
// the same left edge and move with it.
constexpr double kMeterFrameLeft = 480.0;
constexpr double kMeterFrameWidth = 200.0;

// Tests isHidden and not isVisible: while the whole screen is hidden, isVisible is false for each
// child, so a part that should be hidden would look done already and would appear with the screen.
// isHidden reports the widget's own state. The two values being equal means that state is the
// wrong one.
void SetShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

PictureSwitch* Key(const QString& caption, QWidget* parent, const ui::TwipsRect& rect)
{
    auto* key = new PictureSwitch(PictureSwitch::Picture::Key, caption, parent);
    SetTwipsGeometry(key, rect);
    return key;
}

} // namespace

InputStripWidget::InputStripWidget(int channel, QWidget* parent) : QWidget(parent), channel_(channel)
{
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kStripPitch, kStripHeight);

    // The whole width between the strip's margins: a name of eight wide letters stands in it.
    caption_ = new ui::ShapeSwitch({}, this);
    SetTwipsGeometry(caption_, {30, 60, 675, 255});
    connect(caption_, &ui::ShapeSwitch::clicked, this, &InputStripWidget::captionClicked);

    sourceCaption_ = new ui::FittedLabel({}, this);
    sourceCaption_->setTextFormat(Qt::PlainText);
    sourceCaption_->setAlignment(Qt::AlignCenter);
    sourceCaption_->setFont(ui::KitFont(6));
    ui::UseTextColour(sourceCaption_, ui::kCaptionText);
    SetTwipsGeometry(sourceCaption_, {60, 390, 615, 195});

    // Indicators only: the channel editor paints them, nothing clicks them.
    phase_ = new PictureSwitch(PictureSwitch::Picture::Lamp, QStringLiteral("INV"), this);
    phantom_ = new PictureSwitch(PictureSwitch::Picture::Lamp, QStringLiteral("+48V"), this);
    // The left edge lies beyond kStripPitch, the strip's own width, so both lamps are clipped out
    // of sight although ShowLook keeps their state current.
    SetTwipsGeometry(phase_, {kStripPitch + 30, 390, 600, 180});
    SetTwipsGeometry(phantom_, {kStripPitch + 30, 620, 600, 180});
    for (auto* indicator : {phase_, phantom_}) {
        indicator->setCaptionPointSize(5.0);
        indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    panFrame_ = new QWidget(this);
    // The pan frame and the send pick frame take the same rectangle. ShowLook shows the first in
    // the main layout and the second otherwise, so they must not be shown together.
    SetTwipsGeometry(panFrame_, {30, 620, 675, 305});
    pan_ = new ui::PanKnob(panFrame_);
    pan_->setTravel(30, 40, 480);
    pan_->setShowsFocus(true);
    connect(pan_, &ui::TravelKnob::userMoved, this, &InputStripWidget::panMoved);

    sendPickFrame_ = new QWidget(this);
    SetTwipsGeometry(sendPickFrame_, {30, 620, 675, 305});
    sendPfl_ = Key(QStringLiteral("PFL"), sendPickFrame_, {15, 20, 315, 265});
    sendAfl_ = Key(QStringLiteral("AFL"), sendPickFrame_, {345, 20, 315, 265});
    // The flag tells the two keys apart: false is PFL, true is AFL. The solo pick keys further
    // down follow the same convention.
    connect(sendPfl_, &PictureSwitch::clicked, this, [this] { emit sendPickClicked(false); });
    connect(sendAfl_, &PictureSwitch::clicked, this, [this] { emit sendPickClicked(true); });

    levelBox_ = new ui::DarkBox(this);
    levelBox_->setAlignment(Qt::AlignCenter);
    levelBox_->setFont(ui::KitFont(8));
    SetTwipsGeometry(levelBox_, {60, 990, 615, 240});

    scale_ = new ui::FaderScale(this);
    SetTwipsGeometry(scale_, {0, 1260, 690, 3075});
    scale_->setLabelEdge(160);
    fader_ = new ui::VerticalFader(this);
    fader_->setKnobSize(290, 420);
    // The travel ends 1300 and 3760 are repeated for the scale in LayOut. Change both together, or
    // the marks no longer line up with the knob.
    fader_->setTravel(175, 1300, 3760);
    fader_->setShowsFocus(true);
    connect(fader_, &ui::TravelKnob::userMoved, this, &InputStripWidget::faderMoved);

    // The meter frame lies over the right part of the fader scale and hides it there.
    meterFrame_ = new QWidget(this);
    // A plain child widget paints no background of its own, so without this the scale would show
    // through between the meter columns.
    meterFrame_->setAutoFillBackground(true);
    meterL_ = new ui::MeterColumn(meterFrame_);
    meterR_ = new ui::MeterColumn(meterFrame_);
    gainReduction_ = new ui::GainReductionBar(meterFrame_);
    // The clip lamps are children of the strip, not of the meter frame, because they sit above the
    // frame's top edge and would be clipped there. LayOut gives them their place.
    clipL_ = new ui::LedShape(this);
    clipR_ = new ui::LedShape(this);
    gate_ = new ui::LedShape(this);
    SetTwipsGeometry(gate_, {530, 4080, 120, 120});

    // An even channel carries the left half of the link sign at its right end, an odd channel the
    // right half at its left end. On neighbouring strips such as 0 and 1 the halves face each
    // other.
    link_ = new PictureSwitch(channel % 2 == 0 ? PictureSwitch::Picture::LinkLeft : PictureSwitch::Picture::LinkRight,
                              {}, this);
    SetTwipsGeometry(link_, {channel % 2 == 0 ? 540.0 : 0.0, 4230, 180, 180});
    // Stays on from here; ShowLook reports a link only by showing or hiding the widget.
    link_->setOn(true);
    link_->setAttribute(Qt::WA_TransparentForMouseEvents);

    mute_ = Key(QStringLiteral("MUTE"), this, {30, 4455, 345, 300});
    connect(mute_, &PictureSwitch::clicked, this, &InputStripWidget::muteClicked);
    solo_ = Key(QStringLiteral("SOLO"), this, {30, 4800, 320, 280});
    connect(solo_, &PictureSwitch::clicked, this, &InputStripWidget::soloClicked);
    soloPfl_ = Key(QStringLiteral("PFL"), this, kSoloPflPlace);
    soloAfl_ = Key(QStringLiteral("AFL"), this, kSoloAflPlace);
    connect(soloPfl_, &PictureSwitch::clicked, this, [this] { emit soloPickClicked(false); });
    connect(soloAfl_, &PictureSwitch::clicked, this, [this] { emit soloPickClicked(true); });

    dcaCaption_ = new ui::FittedLabel(QStringLiteral("DCA's"), this);
    dcaCaption_->setTextFormat(Qt::PlainText);
    dcaCaption_->setFont(ui::KitFont(6));
    ui::UseTextColour(dcaCaption_, ui::kCaptionText);
    SetTwipsGeometry(dcaCaption_, {40, 5420, 655, 165});
    // Captions count from 1 while the signals carry g from 0. The 167.5 step puts keys at 40,
    // 207.5, 375 and 542.5; at 160 wide they leave gaps of 7.5, and the last ends at 702.5.
    for (int g = 0; g < 4; ++g) {
        const QString number = QString::number(g + 1);
        muteGroups_[static_cast<size_t>(g)] = Key(number, this, MuteGroupKeyPlace(g));
        soloGroups_[static_cast<size_t>(g)] = Key(number, this, {40 + 167.5 * g, 5110, 160, 260});
        dcas_[static_cast<size_t>(g)] = Key(number, this, {40 + 167.5 * g, 5590, 160, 200});
        connect(muteGroups_[static_cast<size_t>(g)], &PictureSwitch::clicked, this, [this, g] { emit muteGroupClicked(g); });
        connect(soloGroups_[static_cast<size_t>(g)], &PictureSwitch::clicked, this, [this, g] { emit soloGroupClicked(g); });
        connect(dcas_[static_cast<size_t>(g)], &PictureSwitch::clicked, this, [this, g] { emit dcaClicked(g); });
    }
    // Kept out of sight below the strip; no operation uses these buttons.
    auto* dcaPflFrame = new QWidget(this);
    SetTwipsGeometry(dcaPflFrame, {0, kStripHeight + 100, kStripPitch, 420});
    auto* dcaPflCaption = new ui::FittedLabel(QStringLiteral("DCA PFL"), dcaPflFrame);
    dcaPflCaption->setTextFormat(Qt::PlainText);
    dcaPflCaption->setFont(ui::KitFont(6));
    ui::UseTextColour(dcaPflCaption, ui::kCaptionText);
    SetTwipsGeometry(dcaPflCaption, {40, 0, 655, 165});
    for (int g = 0; g < 4; ++g) {
        PictureSwitch* key = Key(QString::number(g + 1), dcaPflFrame, {40 + 167.5 * g, 190, 160, 200});
        key->setCaptionPointSize(5.5);
        key->setObjectName(QStringLiteral("ImageEnableDCA_PFL") + QString::number(g + 1));
    }

    for (auto* key : {mute_, solo_, sendPfl_, sendAfl_, soloPfl_, soloAfl_})
        key->setCaptionPointSize(5.0);
    for (int g = 0; g < 4; ++g) {
        muteGroups_[static_cast<size_t>(g)]->setCaptionPointSize(5.5);
        soloGroups_[static_cast<size_t>(g)]->setCaptionPointSize(5.5);
        dcas_[static_cast<size_t>(g)]->setCaptionPointSize(5.5);
    }
    // The names carry no channel number, so each strip has the same set. A lookup by name has to
    // start from the strip wanted, not from the screen.
    const std::pair<QWidget*, const char*> names[] = {
        {caption_, "LabelInChn"},        {sourceCaption_, "LabelInMicLine"},
        {phase_, "ImagePhase"},           {phantom_, "ImagePhantom"},   {dcaPflFrame, "FrameEnableDCA_PFL"},
        {panFrame_, "FramePanPot"},       {pan_, "ImgInPan"},
        {sendPickFrame_, "FrameAuxPafl"}, {sendPfl_, "ImageAuxPFL"},   {sendAfl_, "ImageAuxAFL"},
        {levelBox_, "TextInGain"},        {scale_, "ImageFader"},      {fader_, "ImgSlInGain"},
        {meterFrame_, "FrameMeter"},      {meterL_, "LabelinMeterL"},  {meterR_, "LabelinMeterR"},
        {gainReduction_, "LabelGainReduction"}, {clipL_, "ShapeLedClipL"}, {clipR_, "ShapeLedClip"},
        {gate_, "ShapeLedNG"},            {link_, "ImageLinkLR"},      {mute_, "ImageInMute"},
        {solo_, "ImageInSolo"},           {soloPfl_, "ImageSoloPFL"},  {soloAfl_, "ImageSoloAFL"},
        {dcaCaption_, "LabelEnableDCA"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    for (int g = 0; g < 4; ++g) {
        const QString n = QString::number(g + 1);
        muteGroups_[static_cast<size_t>(g)]->setObjectName(QStringLiteral("ImageInMuteGroup") + n);
        soloGroups_[static_cast<size_t>(g)]->setObjectName(QStringLiteral("ImageInSoloGroup") + n);
        dcas_[static_cast<size_t>(g)]->setObjectName(QStringLiteral("ImageEnableDCA_AFL") + n);
    }
    // Gives the meters, clip lamps, fader and scale their geometry and ranges before the first
    // look arrives.
    LayOut(StripLayout::Main);
}

// Applies the geometry and ranges that differ between the two views. None is not a view of its
// own: it keeps the last layout standing, and hiding the parts is left to contentShown.
void InputStripWidget::LayOut(StripLayout layout)
{
    if (layout == shownLayout_ || layout == StripLayout::None)
        return;
    shownLayout_ = layout;
    const bool main = layout == StripLayout::Main;
    // The main view leaves room for keys the send view does not show, so its meters are shorter:
    // they run from 2325 to 3835, against 1555 to 3775 for a send.
    const double top = main ? 2325.0 : 1555.0;
    const double height = main ? 1510.0 : 2220.0;
    SetTwipsGeometry(meterFrame_, {kMeterFrameLeft, top, kMeterFrameWidth, height});
    SetTwipsGeometry(meterL_, {20, 0, 45, height});
    SetTwipsGeometry(meterR_, {110, 0, 45, height});
    // The height starts at zero because ShowMeters sets the length of the bar.
    SetTwipsGeometry(gainReduction_, {165, 0, 30, 0});
    const float minus10 = main ? 630.0f : 915.0f;
    meterL_->setScaleMarks(0.0f, minus10);
    meterR_->setScaleMarks(0.0f, minus10);
    // Each lamp is centred over its column: the left column spans 500 to 545 and its lamp 485 to
    // 560, both centred on 522.5. The lamp ends 60 above the frame.
    SetTwipsGeometry(clipL_, {kMeterFrameLeft + 5, top - 135, 75, 75});
    SetTwipsGeometry(clipR_, {kMeterFrameLeft + 95, top - 135, 75, 75});
    // Fader and scale must get the same range, since the scale draws its marks for the steps the
    // knob moves in.
    fader_->setSteps(main ? kMainFaderRange : kSendFaderRange);
    // In the main layout the double click goes to the step where the shorter send range would
    // begin if both ranges ended at the same step. In the send layout that offset is 0.
    fader_->setDoubleClickPosition(main ? kMainFaderRange - kSendFaderRange : 0);
    scale_->setTravel(1300, 3760, main ? kMainFaderRange : kSendFaderRange, 450);
    scale_->setMarks(ui::FaderScale::LevelMarks(main ? kMainFaderRange : kSendFaderRange));
}

void InputStripWidget::ShowLook(const StripLook& look)
{
    const bool content = look.contentShown;
    const bool main = look.layout == StripLayout::Main;
    // Must come before the fader position is set below, because sliderPosition counts in the range
    // of the new layout.
    LayOut(look.layout);
    if (shownLeft_ != look.left) {
        shownLeft_ = look.left;
        ui::MoveTwips(this, look.left, 0);
    }

    // Captions, tool tips and positions are compared first, so a look that repeats them does not
    // call the setters again.
    if (caption_->caption() != QString::fromStdString(look.caption))
        caption_->setCaption(QString::fromStdString(look.caption));
    caption_->setActive(look.captionSelected);
    SetShown(caption_, content);
    if (sourceCaption_->text() != QString::fromStdString(look.sourceCaption))
        sourceCaption_->setText(QString::fromStdString(look.sourceCaption));
    SetShown(sourceCaption_, content);

    // With no content both frames are hidden; otherwise the layout picks exactly one of them.
    SetShown(sendPickFrame_, content && !main);
    SetShown(panFrame_, content && main);
    if (pan_->position() != look.panPosition)
        pan_->setPosition(look.panPosition);
    if (pan_->toolTip() != QString::fromStdString(look.panToolTip))
        pan_->setToolTip(QString::fromStdString(look.panToolTip));
    sendPfl_->setOn(!look.sendPickAfl);
    sendAfl_->setOn(look.sendPickAfl);

    // levelTextWrites counts the writes of the level text, not its value. While someone is typing,
    // a look changed for another reason, such as a mute, carries the same count and leaves the
    // half-typed text alone. A new count puts the text back even if it equals the one written
    // before.
    if (shownLevelTextWrites_ != look.levelTextWrites) {
        shownLevelTextWrites_ = look.levelTextWrites;
        const QString levelText = QString::fromStdString(look.levelText);
        // QLineEdit::setText moves the cursor and clears the selection and undo history, so equal
        // text is not set again.
        if (levelBox_->text() != levelText)
            levelBox_->setText(levelText);
    }
    SetShown(levelBox_, content);
    SetShown(scale_, content);
    if (fader_->position() != look.sliderPosition)
        fader_->setPosition(look.sliderPosition);
    SetShown(fader_, content);

    SetShown(meterFrame_, content);
    ShowMeters(look);
    SetShown(clipL_, content);
    SetShown(clipR_, content);
    SetShown(gate_, content && main);

    // linkShown alone decides here; contentShown is not consulted, unlike for the parts around it.
    SetShown(link_, look.linkShown);
    phase_->setOn(look.phaseOn);
    phantom_->setOn(look.phantomOn);

    // The on state is set even for keys that are hidden, so it is already right when a later
    // layout shows them again.
    mute_->setOn(look.muteOn);
    SetShown(mute_, content && main);
    solo_->setOn(look.soloOn);
    SetShown(solo_, content);
    soloPfl_->setOn(!look.soloPickAfl);
    soloAfl_->setOn(look.soloPickAfl);
    SetShown(soloPfl_, content && main);
    SetShown(soloAfl_, content && main);
    SetShown(dcaCaption_, content);
    // Mute groups belong to the main layout only, while solo groups and the DCA keys stay in both.
    for (size_t g = 0; g < 4; ++g) {
        muteGroups_[g]->setOn(look.muteGroup[g]);
        SetShown(muteGroups_[g], content && main);
        soloGroups_[g]->setOn(look.soloGroup[g]);
        SetShown(soloGroups_[g], content);
        dcas_[g]->setOn(look.dca[g]);
        if (dcas_[g]->isEnabled() != look.dcaEnabled[g])
            dcas_[g]->setEnabled(look.dcaEnabled[g]);
        SetShown(dcas_[g], content);
    }
}

// Touches values and colours but not layout or visibility of the lamps, so it can run on its own
// between full looks. The gate lamp gets its colour even while the send layout hides it.
void InputStripWidget::ShowMeters(const StripLook& look)
{
    meterL_->setCoverTop(look.coverL.top);
    meterL_->setCoverHeight(look.coverL.height);
    meterL_->setCoverVisible(look.coverL.visible);
    meterR_->setCoverTop(look.coverR.top);
    meterR_->setCoverHeight(look.coverR.height);
    meterR_->setCoverVisible(look.coverR.visible);
    gainReduction_->setBarHeight(look.gainReductionHeight);
    gainReduction_->setBarVisible(look.gainReductionShown);
    // The look holds colours as red, green and blue without alpha. The OR fills the top byte to
    // make them opaque: 0x00FF0000 becomes 0xFFFF0000.
    clipL_->setFillColor(0xFF000000u | look.clipL);
    clipR_->setFillColor(0xFF000000u | look.clipR);
    gate_->setFillColor(0xFF000000u | look.gate);
}

} // namespace qz::strips
