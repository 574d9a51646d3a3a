/*
 * Joins one strip console to the widgets that draw it. A widget signal or a public operation goes
 * to the console first, and Sync then repaints the strips the console reports as changed. Strips
 * exist only after the derived constructor has called BuildStrips, because the constructor here
 * makes just the console. The event filter covers what the strip signals do not: typing in a level
 * box and double clicks on the fader and pan knobs.
 */
#include "screens/strips/InputStripScreen.h"

#include "platform/ui/PanKnob.h"
#include "platform/ui/VerticalFader.h"
#include "screens/strips/InputStripWidget.h"
#include "screens/strips/LevelBoxKeys.h"

#include <QEvent>
#include <QLineEdit>

namespace qz::strips {

InputStripScreen::InputStripScreen(StripHost& host, int family, QWidget* parent)
    : QWidget(parent), console_(host, family)
{
}

// Strips are appended in channel order, so the index in strips_ is the channel number; Strip and
// Sync both depend on this. The widgets belong to stripParent, and strips_ only points at them.
// The closing Sync needs all strips in place, as a change may name any channel.
void InputStripScreen::BuildStrips(QWidget* stripParent)
{
    for (int ch = 0; ch < console_.Strips(); ++ch) {
        auto* strip = new InputStripWidget(ch, stripParent);
        strips_.push_back(strip);
        Wire(strip);
    }
    Sync();
}

void InputStripScreen::Wire(InputStripWidget* strip)
{
    const int ch = strip->Channel();
    // Wraps a signal without arguments: run the operation, then Sync. The returned lambda holds
    // its own copy of op, because run itself is gone when Wire returns. Signals that carry a value
    // spell out the same two steps below.
    auto run = [this](auto&& op) {
        return [this, op] {
            op();
            Sync();
        };
    };
    connect(strip, &InputStripWidget::captionClicked, this, run([this, ch] { console_.LabelInChn_Click(ch); }));
    connect(strip, &InputStripWidget::muteClicked, this, run([this, ch] { console_.ImageInMute_Click(ch); }));
    connect(strip, &InputStripWidget::soloClicked, this, run([this, ch] { console_.ImageInSolo_Click(ch); }));
    connect(strip, &InputStripWidget::faderMoved, this, [this, ch](int position) {
        console_.FaderUserMoved(ch, position);
        Sync();
    });
    connect(strip, &InputStripWidget::panMoved, this, [this, ch](int position) {
        console_.PanUserMoved(ch, position);
        Sync();
    });
    connect(strip, &InputStripWidget::soloPickClicked, this, [this, ch](bool afl) {
        console_.SoloPick_Click(ch, afl);
        Sync();
    });
    connect(strip, &InputStripWidget::sendPickClicked, this, [this, ch](bool afl) {
        console_.SendPick_Click(ch, afl);
        Sync();
    });
    connect(strip, &InputStripWidget::muteGroupClicked, this, [this, ch](int g) {
        console_.MuteGroup_Click(ch, g);
        Sync();
    });
    connect(strip, &InputStripWidget::soloGroupClicked, this, [this, ch](int g) {
        console_.SoloGroup_Click(ch, g);
        Sync();
    });
    connect(strip, &InputStripWidget::dcaClicked, this, [this, ch](int d) {
        console_.Dca_Click(ch, d);
        Sync();
    });
    // These three go through the event filter so that the screen sees their events before the
    // widgets do.
    strip->LevelBox()->installEventFilter(this);
    strip->Fader()->installEventFilter(this);
    strip->Pan()->installEventFilter(this);
}

bool InputStripScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the double click before the fader or pan knob can act on it. Other
    // events on the knobs pass on, and so do double clicks while the console allows them.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<ui::TravelKnob*>(watched) != nullptr &&
        !console_.DoubleClickAllowed())
        return true;
    for (InputStripWidget* strip : strips_) {
        if (watched != strip->LevelBox())
            continue;
        QLineEdit* box = strip->LevelBox();
        // The console gets the key together with the text now in the box. Sync runs only for a
        // taken event; an event not taken returns false and so reaches the line edit as usual.
        const bool taken = TypeIntoLevelBox(*box, *event, [&](int keyCode) {
            return console_.LevelKeyPress(strip->Channel(), keyCode, box->text());
        });
        if (taken)
            Sync();
        return taken;
    }
    return QWidget::eventFilter(watched, event);
}

// A meter change takes the short path, which touches only meters, gain reduction and lamps. Any
// other change repaints the whole strip, meters included, so a strip needs no second call for
// them.
void InputStripScreen::Sync()
{
    console_.TakeChanges([this](int ch, StripChange change) {
        InputStripWidget& strip = *strips_[static_cast<size_t>(ch)];
        if (change == StripChange::Meters)
            strip.ShowMeters(console_.Look(ch));
        else
            strip.ShowLook(console_.Look(ch));
    });
}

// The console must run before Sync in these forwards: the other way round, the change would stay
// unpainted until some later operation called Sync.
void InputStripScreen::InitFrmInputMix() { console_.InitFrmInputMix(); Sync(); }
void InputStripScreen::SetInMicLineCaption(int index, const std::string& caption) { console_.SetInMicLineCaption(index, caption); Sync(); }
void InputStripScreen::SetPhaseMark(int index, bool on) { console_.SetPhaseMark(index, on); Sync(); }
void InputStripScreen::SetPhantomMark(int index, bool on) { console_.SetPhantomMark(index, on); Sync(); }
void InputStripScreen::SetLinkMarks(int pair, bool shown) { console_.SetLinkMarks(pair, shown); Sync(); }
void InputStripScreen::UpdateInGainsFader(int index, int tmpModeView) { console_.UpdateInGainsFader(index, tmpModeView); Sync(); }
void InputStripScreen::UpdateLinkInGainsFader(int idx, int tmpModeView) { console_.UpdateLinkInGainsFader(idx, tmpModeView); Sync(); }
void InputStripScreen::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void InputStripScreen::LinkLoadInGainsFader(int idx) { console_.LinkLoadInGainsFader(idx); Sync(); }
void InputStripScreen::LoadInMuteVal(uint32_t x, int idx) { console_.LoadInMuteVal(x, idx); Sync(); }
void InputStripScreen::LoadInSolo(uint32_t x, int idx) { console_.LoadInSolo(x, idx); Sync(); }
void InputStripScreen::LoadInAuxPaflVal(uint32_t x, int idx) { console_.LoadInAuxPaflVal(x, idx); Sync(); }
void InputStripScreen::LoadInPan(int index) { console_.LoadInPan(index); Sync(); }
void InputStripScreen::ShowLevelFromRecord(int index) { console_.ShowLevelFromRecord(index); Sync(); }
void InputStripScreen::ShowPanFromRecord(int index) { console_.ShowPanFromRecord(index); Sync(); }
void InputStripScreen::LoadInMuteGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInMuteGroupVal(x, idx, nImg); Sync(); }
// This one and StoreSoloGroupToEeprom leave out the Sync that the other forwards end with.
void InputStripScreen::StoreGroupToEeprom() { console_.StoreGroupToEeprom(); }
void InputStripScreen::EnableDisbaleDCADest(int sourceType, int idx, int fEnDis) { console_.EnableDisbaleDCADest(sourceType, idx, fEnDis); Sync(); }
void InputStripScreen::LoadImgDCAAFL(int x, int idx, int tipo) { console_.LoadImgDCAAFL(x, idx, tipo); Sync(); }
void InputStripScreen::LinkLoadImageEnableDCA_AFL(int idx, int tipo) { console_.LinkLoadImageEnableDCA_AFL(idx, tipo); Sync(); }
void InputStripScreen::LoadInSoloGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInSoloGroupVal(x, idx, nImg); Sync(); }
void InputStripScreen::StoreSoloGroupToEeprom() { console_.StoreSoloGroupToEeprom(); }
void InputStripScreen::LoadInpSoloPafl(uint32_t x, int idx) { console_.LoadInpSoloPafl(x, idx); Sync(); }

// Called at the meter timer's pace, as are the two painters after it, so it matters that a strip
// reported as a meter change avoids the full ShowLook.
void InputStripScreen::PaintInputStripMeters(const MeterValues& meters, int view)
{
    console_.PaintInputStripMeters(meters, view);
    Sync();
}

void InputStripScreen::PaintGateLeds(const MeterValues& meters)
{
    console_.PaintGateLeds(meters);
    Sync();
}

void InputStripScreen::PaintInputGainReduction(const MeterValues& meters, int view)
{
    console_.PaintInputGainReduction(meters, view);
    Sync();
}

} // namespace qz::strips
