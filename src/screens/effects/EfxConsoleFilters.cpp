// The high- and low-pass filters of the reverb, delay and modulation effects.
#include "screens/effects/EfxEditorConsole.h"

#include "link/AddressBytes.h"
#include "platform/ui/NumberText.h"
#include "screens/effects/EfxCommands.h"
#include "state/ValueLaws.h"

namespace qz::effects {

// A frequency text that holds no number takes the stored frequency back; the text is then
// clamped to 20..20000 Hz. The result: the frequency in whole hertz, halves to the even one.
AddressBytes EfxEditorConsole::TakeFrequencyText(QString& text, const QString& stored)
{
    if (!ui::ParseTypedNumber(text))
        text = stored;
    double hz = ui::ParseTypedNumber(text).value_or(kLowestHz);
    if (hz < kLowestHz) {
        text = QStringLiteral("20");
        hz = kLowestHz;
    }
    if (hz > kHighestHz) {
        text = QStringLiteral("20000");
        hz = kHighestHz;
    }
    return AddressToBytes(hz);
}

void EfxEditorConsole::Combo1_Click(int Index, int listIndex)
{
    if (host_.ControlsBeingSet() || Index < 0 || Index >= kEfxFilterCount)
        return;
    look_.filter[static_cast<size_t>(Index)].type = ListIndexOf(listIndex, static_cast<int>(kFilterTypeItems.size()));
    LoadHPLP(Index);
}

void EfxEditorConsole::TxtHpF_Applied(int Index) { LoadHPLP(Index); }

void EfxEditorConsole::LoadHPLP(int Index)
{
    if (Index < 0 || Index >= kEfxFilterCount)
        return;
    const EfxFilterInfo& info = kEfxFilters[static_cast<size_t>(Index)];
    const EfxFilterFields& f = Map().filters[static_cast<size_t>(Index)];
    const int m = EditedMember(info.pair);
    EfxFilterLook& look = look_.filter[static_cast<size_t>(Index)];

    const AddressBytes hz = TakeFrequencyText(look.freqText, StoredFilterFrequency(Index));
    Store(f.freqHi, m, hz[2]);
    Store(f.freqLo, m, hz[3]);
    // A stored type beyond the list stays as the mixer holds it.
    if (look.type != kNoListEntry)
        Store(f.type, m, look.type);

    const auto kind = static_cast<uint8_t>(info.kind);
    const auto effect = static_cast<uint8_t>(info.pair + 4 * m);
    const int sent = Send(kCmdHpLp, {kHpLpTargetEffects, effect, kind, Byte(f.type, m), Byte(f.freqHi, m),
                                     Byte(f.freqLo, m), 0, 0});
    if (sent == -1 || !CopiesToPartner(info.pair))
        return;
    for (int offset : {f.type, f.freqHi, f.freqLo})
        Byte(offset, 1) = Byte(offset, 0);
    Send(kCmdHpLp, {kHpLpTargetEffects, static_cast<uint8_t>(info.pair + 4), kind, Byte(f.type, 1),
                    Byte(f.freqHi, 1), Byte(f.freqLo, 1), 0, 0});
}

void EfxEditorConsole::InitLoadHPLP(int Index)
{
    if (Family() != 0 || Index < 0 || Index >= kEfxFilterCount)
        return;
    FillFilter(Index, 0);
}

} // namespace qz::effects
