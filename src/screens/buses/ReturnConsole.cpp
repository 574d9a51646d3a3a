/*
 * Runs the effect-return strips, whose level, mute and mute groups belong to the main bus in view
 * 0 and to aux view - 1 in an aux view, while solo and solo groups are shared by these views. A
 * user's edit goes to the record, the look and the mixer, and is then repeated on the linked
 * partner. Levels, pans, mutes and solos are sent one by one, and their partner follows only if
 * the first send returned 0. Group edits change the record for both strips and then write a whole
 * table. The Load and Show methods that take a value only paint it.
 */
#include "screens/buses/ReturnConsole.h"

#include "screens/effects/ReturnTypeCaption.h"
#include "screens/strips/PanToolTip.h"

#include <algorithm>
#include <vector>

namespace qz::buses {

namespace {
constexpr int kLevelEfxReturn = 11;
constexpr int kLevelEfxReturnPan = 12;
constexpr int kLevelEfxReturnAux = 13;
constexpr int kSwitchEfxReturnMute = 13;
constexpr int kSwitchEfxReturnAuxMute = 14;
constexpr int kSwitchEfxSolo = 18;
constexpr double kPanKnobLeft = 40.0;
constexpr double kPanTravel = 440.0;
constexpr int kPageScroll = 4;
} // namespace

ReturnConsole::ReturnConsole(BusHost& host, int family)
    : FaderConsole(host, family, FaderBank(BusFamilyFor(family).effects, kReturnSteps, kUpperTravel))
{
    // The strips must exist before the loop and LoadTypeCaptions reach them through At().
    look_.strips.resize(static_cast<size_t>(Strips()));
    look_.pageButtonsShown = family == 1;
    for (int k = 0; k < Strips(); ++k) {
        ReturnStripLook& strip = At(k);
        strip.caption = "FX" + std::to_string(k + 1);
        strip.fixedCaption = strip.caption;
        strip.left = kReturnPitch * k;
        strip.panToolTip = strips::PanToolTip(host.PanText(), kPanCentre);
    }
    LoadTypeCaptions();
}

int ReturnConsole::LinkedPartner(int index) const
{
    // Effects pair up four apart and share one link flag: index 6 asks for pair 2 and gets partner
    // 2, index 2 gets partner 6.
    if (!PairLinked(index % 4))
        return -1;
    return index < 4 ? index + 4 : index - 4;
}

void ReturnConsole::InitFrmBusEfx()
{
    LoadTypeCaptions();
    const BusFamily& f = Fam();
    const int view = View();
    const bool main = view == 0;
    const bool aux = f.IsAuxView(view);
    for (int k = 0; k < Strips(); ++k) {
        // In any other view the strips are hidden, and below only the solo lamps are refreshed.
        // Pan exists for the main bus alone.
        At(k).shown = main || aux;
        At(k).panShown = main;
    }
    if (f.family == 1)
        look_.pageButtonsShown = main || aux;
    for (int k = 0; k < Strips(); ++k)
        LoadInSolo(Byte(f.efxSoloMask), k);
    if (main) {
        for (int k = 0; k < Strips(); ++k) {
            FillFader(k, f.efxRtn + k);
            LoadInMuteVal(Byte(f.efxRtnMuteMask), k);
            ShowPan(k, Byte(f.efxRtnPan + k));
            for (int g = 0; g < 4; ++g)
                LoadInMuteGroupVal(Byte(f.efxRtnMuteGroupMask + g), k, g);
            for (int g = 0; g < 4; ++g)
                LoadInSoloGroupVal(Byte(f.efxSoloGroupMask + g), k, g);
        }
    } else if (aux) {
        // Aux views start at 1, so view 1 reads the tables of aux 0.
        const int a = view - 1;
        for (int k = 0; k < Strips(); ++k) {
            FillFader(k, f.EfxRtnAuxOffset(a, k));
            LoadInMuteVal(Byte(f.efxRtnAuxMuteMask + a), k);
            for (int g = 0; g < 4; ++g)
                LoadAuxMuteGroupVal(Byte(f.EfxRtnAuxMuteGroupOffset(a, g)), k, g);
            // The same solo group table as in the main view, since solo does not depend on the
            // bus.
            for (int g = 0; g < 4; ++g)
                LoadInSoloGroupVal(Byte(f.efxSoloGroupMask + g), k, g);
        }
    }
}

void ReturnConsole::LoadInGainsFader(int index)
{
    if (!Valid(index))
        return;
    const BusFamily& f = Fam();
    const int view = View();
    int sub = kLevelEfxReturn;
    int bus = 0;
    // Called only after the view check below, because view - 1 is an aux number only in an aux
    // view.
    const auto field = [&](int k) { return view == 0 ? f.efxRtn + k : f.EfxRtnAuxOffset(view - 1, k); };
    if (f.IsAuxView(view)) {
        sub = kLevelEfxReturnAux;
        bus = view - 1;
    } else if (view != 0) {
        return;
    }
    const int code = faders_.Code(index);
    Byte(field(index)) = static_cast<uint8_t>(code);
    faders_.ShowPosition(index);
    if (host_.SendCommand(kCmdLevel, Args(sub, code, index, bus)) != 0)
        return;
    const int partner = LinkedPartner(index);
    if (partner < 0)
        return;
    // The partner takes the code already computed, so both records hold exactly the same level.
    Byte(field(partner)) = static_cast<uint8_t>(code);
    faders_.CopyLook(index, partner);
    host_.SendCommand(kCmdLevel, Args(sub, code, partner, bus));
}

void ReturnConsole::ShowPanPosition(int index)
{
    ReturnStripLook& strip = At(index);
    // The knob runs from 40 at position 0 to 480 at kPanFullRight; half way it stands at 260. The
    // floating-point factor comes first, so the division keeps its fraction.
    strip.panKnobLeft = kPanKnobLeft + kPanTravel * strip.panPosition / kPanFullRight;
    strip.panToolTip = strips::PanToolTip(host_.PanText(), strip.panPosition);
}

void ReturnConsole::LoadInPan(int index)
{
    if (!Valid(index) || View() != 0)
        return;
    const BusFamily& f = Fam();
    // The input is the strip's panPosition, so a caller has to set it first, as PanUserMoved does.
    const int pan = std::clamp(At(index).panPosition, 0, kPanFullRight);
    Byte(f.efxRtnPan + index) = static_cast<uint8_t>(pan);
    ShowPanPosition(index);
    if (host_.SendCommand(kCmdLevel, Args(kLevelEfxReturnPan, pan, index)) != 0)
        return;
    const int partner = LinkedPartner(index);
    if (partner < 0)
        return;
    Byte(f.efxRtnPan + partner) = static_cast<uint8_t>(pan);
    // Unlike a level, the pan look is rebuilt from the partner's own position, which therefore has
    // to be set before ShowPanPosition.
    At(partner).panPosition = pan;
    ShowPanPosition(partner);
    host_.SendCommand(kCmdLevel, Args(kLevelEfxReturnPan, pan, partner));
}

void ReturnConsole::PanUserMoved(int index, int position)
{
    if (!Valid(index))
        return;
    At(index).panPosition = std::clamp(position, 0, kPanFullRight);
    LoadInPan(index);
}

void ReturnConsole::ShowPan(int index, int pan)
{
    if (!Valid(index))
        return;
    // Paints a stored pan without writing or sending it, which makes it fit for filling the page.
    At(index).panPosition = std::clamp(pan, 0, kPanFullRight);
    ShowPanPosition(index);
}

void ReturnConsole::LoadInMuteVal(uint32_t x, int idx)
{
    if (Valid(idx))
        At(idx).muteOn = MaskBit(x, idx);
}

void ReturnConsole::LoadInSolo(uint32_t x, int idx)
{
    // Solo is stored inverted: a clear bit means on. With mask 0xFE effect 0 is soloed and effects
    // 1 to 7 are not.
    if (Valid(idx))
        At(idx).soloOn = !MaskBit(x, idx);
}

void ReturnConsole::LoadInMuteGroupVal(uint32_t x, int idx, int nImg)
{
    if (Valid(idx) && nImg >= 0 && nImg < 4)
        At(idx).muteGroup[static_cast<size_t>(nImg)] = MaskBit(x, idx);
}

// Main and aux mute groups share the same lamps, so only the table the caller reads from differs.
void ReturnConsole::LoadAuxMuteGroupVal(uint32_t x, int idx, int nImg) { LoadInMuteGroupVal(x, idx, nImg); }

void ReturnConsole::LoadInSoloGroupVal(uint32_t x, int idx, int nImg)
{
    if (Valid(idx) && nImg >= 0 && nImg < 4)
        At(idx).soloGroup[static_cast<size_t>(nImg)] = MaskBit(x, idx);
}

void ReturnConsole::ImageInMute_Click(int index)
{
    if (!Valid(index))
        return;
    const BusFamily& f = Fam();
    const int view = View();
    int offset = f.efxRtnMuteMask;
    int sub = kSwitchEfxReturnMute;
    int bus = 0;
    // View 0 keeps the defaults above. An aux view has one mask byte per aux, in which the bit is
    // still the effect number.
    if (f.IsAuxView(view)) {
        offset = f.efxRtnAuxMuteMask + view - 1;
        sub = kSwitchEfxReturnAuxMute;
        bus = view - 1;
    } else if (view != 0) {
        return;
    }
    const MaskRef ref = ByteMaskRef(offset);
    const uint32_t x = ToggleMaskBit(Read(ref), index);
    Write(ref, x);
    LoadInMuteVal(x, index);
    const int state = BitValue(x, index);
    if (host_.SendCommand(kCmdSwitch, Args(sub, state, index, bus)) != 0)
        return;
    const int partner = LinkedPartner(index);
    if (partner < 0)
        return;
    // The mask is read again because it already holds the new bit of index; CopyMaskBit then sets
    // the partner to that state instead of toggling it, so two strips that differed end up equal.
    Write(ref, CopyMaskBit(Read(ref), index, partner));
    At(partner).muteOn = At(index).muteOn;
    host_.SendCommand(kCmdSwitch, Args(sub, state, partner, bus));
}

void ReturnConsole::ImageInSolo_Click(int index)
{
    if (!Valid(index) || !InMainOrAuxView(View()))
        return;
    const MaskRef ref = ByteMaskRef(Fam().efxSoloMask);
    const uint32_t x = ToggleMaskBit(Read(ref), index);
    Write(ref, x);
    LoadInSolo(x, index);
    // The raw bit is sent, so switching a solo on sends the state of a cleared bit.
    const int state = BitValue(x, index);
    if (host_.SendCommand(kCmdSwitch, Args(kSwitchEfxSolo, state, index)) != 0)
        return;
    const int partner = LinkedPartner(index);
    if (partner < 0)
        return;
    Write(ref, CopyMaskBit(Read(ref), index, partner));
    At(partner).soloOn = At(index).soloOn;
    host_.SendCommand(kCmdSwitch, Args(kSwitchEfxSolo, state, partner));
}

void ReturnConsole::MuteGroup_Click(int index, int g)
{
    const BusFamily& f = Fam();
    const int view = View();
    if (!Valid(index) || g < 0 || g >= 4 || !InMainOrAuxView(view))
        return;
    // Each group has its own mask byte and the effect is the bit within it: effect 5 in group 2 of
    // the main view is bit 5 of the third byte.
    const MaskRef ref =
        ByteMaskRef(view == 0 ? f.efxRtnMuteGroupMask + g : f.EfxRtnAuxMuteGroupOffset(view - 1, g));
    Write(ref, ToggleMaskBit(Read(ref), index));
    LoadInMuteGroupVal(Read(ref), index, g);
    // Group edits have no send result to wait for here, so the partner is changed at once and the
    // single store below carries both bits.
    if (const int partner = LinkedPartner(index); partner >= 0) {
        Write(ref, CopyMaskBit(Read(ref), index, partner));
        LoadInMuteGroupVal(Read(ref), partner, g);
    }
    StoreGroupToEeprom();
}

void ReturnConsole::SoloGroup_Click(int index, int g)
{
    if (!Valid(index) || g < 0 || g >= 4 || !InMainOrAuxView(View()))
        return;
    // No view enters the offset, so a change made in an aux view also shows in the main view.
    const MaskRef ref = ByteMaskRef(Fam().efxSoloGroupMask + g);
    Write(ref, ToggleMaskBit(Read(ref), index));
    LoadInSoloGroupVal(Read(ref), index, g);
    if (const int partner = LinkedPartner(index); partner >= 0) {
        Write(ref, CopyMaskBit(Read(ref), index, partner));
        LoadInSoloGroupVal(Read(ref), partner, g);
    }
    StoreSoloGroupToEeprom();
}

void ReturnConsole::StoreGroupToEeprom()
{
    const BusFamily& f = Fam();
    const int view = View();
    const auto record = Record();
    if (view == 0) {
        // All four group bytes go out together, although a click changes only one of them.
        const std::vector<uint8_t> table(record.begin() + f.efxRtnMuteGroupMask,
                                         record.begin() + f.efxRtnMuteGroupMask + 4);
        host_.SendMemoryWrite(DeviceAddress(f.efxRtnMuteGroupMask), table);
    } else if (f.IsAuxView(view)) {
        // The mixer keeps the table aux by aux, four groups each.
        std::vector<uint8_t> table;
        // Collecting through the offset function fixes the sent order whatever the order in the
        // record: aux 0 groups 0 to 3, then aux 1 groups 0 to 3. Four auxes make 16 bytes.
        for (int a = 0; a < f.auxBuses; ++a)
            for (int g = 0; g < 4; ++g)
                table.push_back(record[static_cast<size_t>(f.EfxRtnAuxMuteGroupOffset(a, g))]);
        host_.SendMemoryWrite(DeviceAddress(f.efxRtnAuxMuteGroupMask), table);
    }
}

void ReturnConsole::StoreSoloGroupToEeprom()
{
    // The test only rules out the effect views; main and aux views write the same four bytes.
    if (!InMainOrAuxView(View()))
        return;
    const int table = Fam().efxSoloGroupMask;
    const auto record = Record();
    host_.SendMemoryWrite(DeviceAddress(table), std::vector<uint8_t>(record.begin() + table, record.begin() + table + 4));
}

void ReturnConsole::InitilaizePosition()
{
    if (Family() != 1)
        return;
    const strips::StripOrder order = host_.StripOrders();
    // The order lists the effect at each place, not the place of each effect: if efx[0] is 4,
    // strip 4 moves to the left edge. Every entry must be a valid strip index, as it is used
    // without a check.
    for (int i = 0; i < Strips(); ++i)
        At(order.efx[static_cast<size_t>(i)]).left = kReturnPitch * i;
    // Moves the view back to the first page but leaves scroll_ alone, which PlaceAgain relies on.
    look_.mobileLeft = 0.0;
}

void ReturnConsole::PageButton_MouseDown()
{
    if (Family() != 1)
        return;
    // scroll_ counts strips and is either 0 or 4, so page two shifts the row left by four strip
    // pitches.
    if (scroll_ <= 0) {
        scroll_ = kPageScroll;
        look_.pageCaption = "Pg. 2/2";
    } else {
        scroll_ = 0;
        look_.pageCaption = "Pg. 1/2";
    }
    look_.mobileLeft = -kReturnPitch * scroll_;
}

void ReturnConsole::ConfigButton_MouseDown()
{
    if (Family() != 1)
        return;
    look_.configLit = true;
    // Repainting before the editor is shown lets the lit button appear first.
    Repaint();
    // Must be set before the editor is shown, because its Form_Load picks the effect page when the
    // mode is 1.
    host_.OrderEditorMode() = 1;
    host_.ShowOrderEditor();
    look_.configLit = false;
}

void ReturnConsole::PlaceAgain()
{
    InitilaizePosition();
    // InitilaizePosition has just reset the shift to 0, so the page the user was on is restored
    // from scroll_ afterwards.
    look_.mobileLeft = -kReturnPitch * scroll_;
}

void ReturnConsole::SetCaption(int index, const std::string& name)
{
    // Replaces only the changeable caption; fixedCaption keeps the FX number given by the
    // constructor.
    if (Valid(index))
        At(index).caption = name;
}

void ReturnConsole::LoadTypeCaptions()
{
    // Derives each caption from the record, so a text set through SetTypeCaption lasts until the
    // next fill of the page.
    for (int k = 0; k < Strips(); ++k)
        At(k).typeCaption = effects::ReturnTypeCaption(Record(), Family(), k);
}

void ReturnConsole::SetTypeCaption(int index, const std::string& caption)
{
    if (Valid(index))
        At(index).typeCaption = caption;
}

} // namespace qz::buses
