// The output EQ editor's graphic EQ: applying a band from its slider, the curves, the switch
// and Flat, and the knobs, typed gains and markers of the bands.
#include "screens/output_eq/EqEditorConsole.h"

#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "screens/outputs/OutputCurveLaws.h"
#include "screens/outputs/OutputEqShared.h"
#include "screens/outputs/OutputHost.h"
#include "state/ChannelMask.h"
#include "state/LookupTables.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::output_eq {

namespace {

constexpr int kCmdGeqBypass = 11;
constexpr int kCmdGeqFlat = 12;
constexpr int kCmdGeqBand = 13;
// Codes and slider positions both run from 0 to 48 but in opposite directions: code = 48 -
// position. One step is 0.5 dB, so position 0 is code 48 and +12 dB, and position 48 is code 0 and
// -12 dB.
constexpr int kHighestPosition = 48;
constexpr int kFlatPosition = 24;

bool ValidBand(int band) { return band >= 0 && band < kGeqBandCount; }

} // namespace

// Returns a reference into the record, so assigning to it changes the stored band. The band is not
// checked here; callers keep it between 0 and kGeqBandCount - 1.
uint8_t& EqEditorConsole::GeqCode(int band)
{
    const outputs::BusFields f = Fields();
    return At(f.geqFirst + f.geqStride * band);
}

// A negative geqOffBit means the switch has a byte of its own, where bit 0 decides, so the stored
// 3 reads as off. Otherwise the byte is a mask and only bit geqOffBit belongs to this bus.
bool EqEditorConsole::GeqBypassed()
{
    const outputs::BusFields f = Fields();
    const uint8_t stored = At(f.geqOff);
    return f.geqOffBit < 0 ? (stored & 1) != 0 : ((stored >> f.geqOffBit) & 1) != 0;
}

int EqEditorConsole::Send(int code, uint8_t a3, uint8_t a4)
{
    return host_.Outputs().SendCommand(code, {instance_.geqTarget, AuxByte(), a3, a4, 0, 0, 0, 0});
}

// A stored code beyond 48 puts the slider at its +12 dB end; the record keeps the code.
void EqEditorConsole::SetPositionsFromRecord()
{
    for (int band = 0; band < kGeqBandCount; ++band)
        look_.geq[static_cast<size_t>(band)].position = kHighestPosition - std::min<int>(GeqCode(band), kHighestPosition);
}

// Moves the slider in the look only. The record, the graph and the mixer follow when UserApply
// runs.
void EqEditorConsole::SetSlider(int band, int position)
{
    if (ValidBand(band))
        look_.geq[static_cast<size_t>(band)].position = std::clamp(position, 0, kHighestPosition);
}

// The slider position is the source here, not the record, so it must be set before the call. The
// text and marker are always refreshed, while storing depends on the argument and sending on the
// shared EqSendEnabled flag.
void EqEditorConsole::ApplyGeqBand(int band, bool store)
{
    if (!ValidBand(band) || !Valid())
        return;
    GeqBandLook& row = look_.geq[static_cast<size_t>(band)];
    const int code = kHighestPosition - row.position;
    // Position 20 gives code 28, and 28 / 2 - 12 is +2.0 dB.
    const double db = code / 2.0 - 12.0;
    row.gainText = ui::FormatNumber(db, 1).toStdString();
    ++row.textWrites;
    if (store)
        GeqCode(band) = static_cast<uint8_t>(code);
    row.marker = GeqMarkerPlace(geometry_, row.position, kGeqFreq[static_cast<size_t>(band)]);
    changed_ = true;
    // The flag is shared and is not reset here, so callers set it just before the call: 1 to send,
    // 0 to only show.
    if (host_.Outputs().EqSendEnabled() == 1)
        Send(kCmdGeqBand, static_cast<uint8_t>(band), static_cast<uint8_t>(code));
}

// Shows the band from its slider without touching the record. It still sends if EqSendEnabled was
// left at 1.
void EqEditorConsole::LoadParametricFilter(int band) { ApplyGeqBand(band, false); }

// The band is stored before it is drawn because GeqBandCurve reads the code from the record, not
// from the slider.
void EqEditorConsole::UserApply(int band)
{
    host_.Outputs().EqSendEnabled() = 1;
    ApplyGeqBand(band, true);
    Grafica_filtro_Geq(band);
}

// The curve follows the record: a code beyond 48 is drawn at +12 dB.
void EqEditorConsole::GeqBandCurve(int band)
{
    outputs::BusCurves curves = Curves();
    const int code = std::min<int>(GeqCode(band), kHighestPosition);
    outputs::GeqBandResponse(band, code, host_.Outputs().Tables().GraphFreq,
                             curves.geqBand[static_cast<size_t>(band)]);
}

// Recalculates one band's curve, then the sum, then asks for a repaint. After a change to several
// bands use Grafica_InitfiltroGeq, which rebuilds them all.
void EqEditorConsole::Grafica_filtro_Geq(int band)
{
    if (!ValidBand(band) || !Valid())
        return;
    GeqBandCurve(band);
    outputs::BusCurves curves = Curves();
    outputs::SumGeqCurve(curves, GeqBypassed());
    Redraw();
}

// Rebuilds all band curves and sums them once at the end. It does not call Redraw, so the caller
// has to cause the repaint.
void EqEditorConsole::Grafica_InitfiltroGeq()
{
    if (!Valid())
        return;
    for (int band = 0; band < kGeqBandCount; ++band)
        GeqBandCurve(band);
    outputs::BusCurves curves = Curves();
    outputs::SumGeqCurve(curves, GeqBypassed());
}

void EqEditorConsole::PrintGeqByp()
{
    if (!Valid())
        return;
    look_.geqOn = !GeqBypassed();
    changed_ = true;
}

// Band 0 shown again, the sum rebuilt (flat while off) and the switch painted; nothing sent.
void EqEditorConsole::AfterGeqSwitch()
{
    host_.Outputs().EqSendEnabled() = 0;
    ApplyGeqBand(0, false);
    Grafica_filtro_Geq(0);
    PrintGeqByp();
}

// Flips the switch in the record first, because AfterGeqSwitch and the sum read the new state from
// there, and only then tells the mixer.
void EqEditorConsole::LabelCheckGeqByp_Click()
{
    if (!Valid())
        return;
    const outputs::BusFields f = Fields();
    const bool off = !GeqBypassed();
    uint8_t& stored = At(f.geqOff);
    // With a byte of its own the switch is stored as 3 or 0; in a shared mask only this bus's bit
    // may change, or other buses would be switched too.
    if (f.geqOffBit < 0)
        stored = off ? 3 : 0;
    else
        stored = static_cast<uint8_t>(SetMaskBit(stored, f.geqOffBit, off));
    AfterGeqSwitch();
    const int result = Send(kCmdGeqBypass, off ? 1 : 0);
    // The main-bus screen is repainted only when the command returned 0.
    if (instance_.bus == outputs::OutputBus::Main && result == 0)
        host_.PrintMasterGeqByp();
}

// For a switch already changed in the record by someone else: it is shown, not flipped, and no
// command goes to the mixer.
void EqEditorConsole::GeqBypfromExternal()
{
    if (!Valid())
        return;
    AfterGeqSwitch();
    if (instance_.bus == outputs::OutputBus::Main)
        host_.PrintMasterGeqByp();
}

// Does nothing while the graphic EQ is shown as off, and changes nothing unless the user answers
// Yes.
void EqEditorConsole::LabelGEqFlat_Click()
{
    if (!Valid() || !look_.geqOn)
        return;
    const auto answer = ui::PromptService::instance().ask(QStringLiteral("   Are you sure?"), QStringLiteral("GEQ Flat"),
                                                          ui::PromptIcon::Question, ui::PromptButtons::YesNo);
    if (answer != ui::PromptAnswer::Yes)
        return;
    look_.geqFlatLit = true;
    for (int band = 0; band < kGeqBandCount; ++band) {
        look_.geq[static_cast<size_t>(band)].position = kFlatPosition;
        // Sending is held off for each band because the single kCmdGeqFlat after the loop stands
        // for all of them. Position 24 becomes code 24, which is 24 / 2 - 12 = 0 dB.
        host_.Outputs().EqSendEnabled() = 0;
        ApplyGeqBand(band, true);
        Grafica_filtro_Geq(band);
    }
    look_.geqFlatLit = false;
    Send(kCmdGeqFlat, 0);
}

// Shows a flat that came from elsewhere: no question, no storing, no command. The curves are drawn
// from the record, so it must already hold the flat codes when this is called.
void EqEditorConsole::GEqFlatfromExternal()
{
    if (!Valid())
        return;
    look_.geqFlatLit = true;
    for (int band = 0; band < kGeqBandCount; ++band) {
        look_.geq[static_cast<size_t>(band)].position = kFlatPosition;
        host_.Outputs().EqSendEnabled() = 0;
        ApplyGeqBand(band, false);
        Grafica_filtro_Geq(band);
    }
    look_.geqFlatLit = false;
}

void EqEditorConsole::Slider2_Change(int band, int position)
{
    if (!ValidBand(band) || !Valid() || !look_.geqOn)
        return;
    SetSlider(band, position);
    UserApply(band);
}

// Takes a code, not a position or dB. A typed code of 60 is limited to 48 and becomes position 0,
// the +12 dB end.
void EqEditorConsole::TxtGeqGain_Enter(int band, int code)
{
    Slider2_Change(band, kHighestPosition - std::clamp(code, 0, kHighestPosition));
}

// Only arms the drag; nothing is applied until the mouse moves.
void EqEditorConsole::Label5G_MouseDown(int band)
{
    if (ValidBand(band))
        dragActive_ = true;
}

void EqEditorConsole::Label5G_MouseMove(int band, double y)
{
    if (!dragActive_ || !ValidBand(band) || !Valid() || !look_.geqOn)
        return;
    host_.Outputs().EqShared().HandleDragged = true;
    GeqBandLook& row = look_.geq[static_cast<size_t>(band)];
    // The new position is worked out from the marker's present place, which UserApply then moves,
    // so each move starts from where the last one left the marker.
    row.position = GeqMarkerDragPosition(geometry_, row.marker, y);
    UserApply(band);
}

// The drag ends even for an invalid band. HandleDragged is set only by a move, so a plain click
// stores and sends nothing, while a real drag applies its final position once more.
void EqEditorConsole::Label5G_MouseUp(int band)
{
    dragActive_ = false;
    bool& dragged = host_.Outputs().EqShared().HandleDragged;
    if (!dragged || !ValidBand(band))
        return;
    dragged = false;
    UserApply(band);
}

} // namespace qz::output_eq
