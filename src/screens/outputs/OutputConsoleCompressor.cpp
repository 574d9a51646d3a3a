// Compressor block of an output bus: five fields, the on/off switch in bit 7 of the ratio byte,
// and the rule that keeps the attack time below the release time.
#include "screens/outputs/OutputCommands.h"
#include "screens/outputs/OutputConsole.h"

#include "link/ScopedFlag.h"
#include "state/ValueLaws.h"

#include <cmath>

namespace qz::outputs {

namespace {

constexpr uint8_t kCompressorOff = 0x80;

double AttackMs(size_t code) { return kCmpAttackMs[code]; }
// Whole milliseconds, exact, to compare with the attack times.
double ReleaseMs(size_t code) { return static_cast<double>(std::lround(kCmpReleaseSec[code] * 1000.0)); }

} // namespace

void OutputConsole::LoadInCmp(int n)
{
    ApplyCompressor(n, true, true);
    const BusFields f = FieldsOf(n);
    const auto& c = f.compressor;
    // Attack goes before release on the wire, while the fields and the record list release first.
    Send(kCmdCompressor, {bus_.targetKind, IndexByte(n), At(c[kRatio]), At(c[2]), At(c[kAttack]),
                          At(c[kRelease]), At(c[0]), 0});
}

void OutputConsole::LoadInitCmp(int n)
{
    ApplyCompressor(n, false, false);
}

// Rewrites the text and stores the code of every field whose code differs from the record
// (every field when `compare` is off); bit 7 of the ratio byte stays as it was.
void OutputConsole::ApplyCompressor(int n, bool compare, bool store)
{
    const BusFields f = FieldsOf(n);
    const bool off = (At(f.compressor[kRatio]) & kCompressorOff) != 0;
    for (size_t i = 0; i < kCmpFields; ++i) {
        uint8_t& stored = At(f.compressor[i]);
        const int code = look_.compressor[i].code;
        const int storedCode = i == kRatio ? stored & 0x7F : stored;
        if (compare && code == storedCode)
            continue;
        WriteText(look_.compressor[i], CmpFieldText(static_cast<CmpField>(i), code));
        if (store)
            stored = static_cast<uint8_t>(i == kRatio && off ? code | kCompressorOff : code);
    }
    ShowCompressorSwitch(off);
}

void OutputConsole::ShowCompressorSwitch(bool off)
{
    Assign(look_.compressorOn, !off);
    for (FieldLook& field : look_.compressor)
        SetEnabled(field, !off);
}

void OutputConsole::ImageCheckInCmp_Click()
{
    const int n = AuxIndex();
    At(FieldsOf(n).compressor[kRatio]) ^= kCompressorOff;
    LoadInCmp(n);
}

void OutputConsole::UpDownInCmp_Change(int i, int code)
{
    if (i < 0 || i >= kCmpFields)
        return;
    SetCode(look_.compressor[static_cast<size_t>(i)], code);
    CompressorChanged(static_cast<size_t>(i));
}

// The change handling of UpDownInCmp(i): the other field of the attack/release pair yields,
// then the block is applied. A yield changes the other control, whose own change handling
// applies the block first, so the block then goes out twice with the same bytes.
void OutputConsole::CompressorChanged(size_t i)
{
    if (host_.ControlsBeingSet())
        return;
    if (i == kRelease)
        AttackYields();
    else if (i == kAttack)
        ReleaseYields();
    LoadInCmp(AuxIndex());
}

void OutputConsole::AttackYields()
{
    const auto release = static_cast<size_t>(look_.compressor[kRelease].code);
    auto attack = static_cast<size_t>(look_.compressor[kAttack].code);
    const size_t before = attack;
    while (attack > 0 && AttackMs(attack) >= ReleaseMs(release))
        --attack;
    if (attack == before)
        return;
    SetCode(look_.compressor[kAttack], static_cast<int>(attack));
    CompressorChanged(kAttack);
}

void OutputConsole::ReleaseYields()
{
    const auto attack = static_cast<size_t>(look_.compressor[kAttack].code);
    auto release = static_cast<size_t>(look_.compressor[kRelease].code);
    const size_t before = release;
    const size_t last = kCmpReleaseSec.size() - 1;
    while (release < last && ReleaseMs(release) <= AttackMs(attack))
        ++release;
    if (release == before)
        return;
    SetCode(look_.compressor[kRelease], static_cast<int>(release));
    CompressorChanged(kRelease);
}

// The typed code goes into the field without its change handling; the box shows the code's
// value, the other field of the pair yields, then the block is applied.
void OutputConsole::TextInCmp_Enter(int i, int code)
{
    if (i < 0 || i >= kCmpFields)
        return;
    const auto field = static_cast<size_t>(i);
    {
        ScopedFlag settingControls(host_.ControlsBeingSet(), true);
        SetCode(look_.compressor[field], code);
    }
    WriteText(look_.compressor[field], CmpFieldText(static_cast<CmpField>(i), look_.compressor[field].code));
    if (field == kRelease)
        AttackYields();
    else if (field == kAttack)
        ReleaseYields();
    LoadInCmp(AuxIndex());
}

} // namespace qz::outputs
