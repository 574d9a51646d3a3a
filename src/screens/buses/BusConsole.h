#pragma once
// What every bus console shares: its host, the family whose record it edits (its own, or for
// the screens both families share the selected one), the selected slot and its strip view, and
// for the consoles with faders the typed entry and the user's moves of a fader.

#include "screens/buses/BusFader.h"
#include "screens/buses/BusFamily.h"
#include "screens/buses/BusHost.h"
#include "screens/strips/TypedLevel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace qz::buses {

inline constexpr int kCmdLevel = 1;
inline constexpr int kCmdSwitch = 2;
inline constexpr int kCmdMonToAux = 25;
inline constexpr int kCmdMonSource = 44;

inline std::array<uint8_t, 8> Args(int a1, int a2, int a3 = 0, int a4 = 0)
{
    return {static_cast<uint8_t>(a1), static_cast<uint8_t>(a2), static_cast<uint8_t>(a3), static_cast<uint8_t>(a4),
            0, 0, 0, 0};
}

// Console of a screen of one family, or (family -1) of a screen both families share.
class BusConsole {
public:
    BusConsole(BusHost& host, int family);
    virtual ~BusConsole() = default;
    BusConsole(const BusConsole&) = delete;
    BusConsole& operator=(const BusConsole&) = delete;

    int Family() const;
    BusHost& Host() const { return host_; }
    // The screen repaints the console's looks; called where an operation must show a change
    // before it goes on (a button lit while a modal window is open).
    void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

protected:
    const BusFamily& Fam() const { return BusFamilyFor(Family()); }
    int Slot() const;
    int View() const;
    std::span<uint8_t> Record() const;
    uint8_t& Byte(int offset) const { return Record()[static_cast<size_t>(offset)]; }
    uint32_t Read(const MaskRef& ref) const { return ReadMask(Record(), ref); }
    void Write(const MaskRef& ref, uint32_t mask) const { WriteMask(Record(), ref, mask); }
    // 1 when the bit is set, else 0: the state byte a switch command carries.
    static int BitValue(uint32_t mask, int bit) { return MaskBit(mask, bit) ? 1 : 0; }
    // A switch the mixer keeps as a whole byte (the main bus and main output mutes): bit 0 flips
    // and the record takes the byte the command carries, 0 or 1, as the mixer does; other bits
    // the byte held do not stay behind. Returns that byte.
    uint8_t ToggleSwitchByte(int offset) const
    {
        uint8_t& byte = Byte(offset);
        byte = static_cast<uint8_t>(1 - BitValue(byte, 0));
        return byte;
    }
    // Family 1: effect pair p (0..3) is linked.
    bool PairLinked(int pair) const;
    void Repaint() const
    {
        if (repaint_)
            repaint_();
    }

    BusHost& host_;

private:
    int family_;
    std::function<void()> repaint_;
};

// A console whose screen has level faders.
class FaderConsole : public BusConsole {
public:
    FaderConsole(BusHost& host, int family, FaderBank faders);

    const FaderBank& Faders() const { return faders_; }
    // The form's commit of a fader's position.
    virtual void LoadInGainsFader(int index) = 0;
    // The user moved fader `index` (drag step, key or double click) to a position.
    void FaderUserMoved(int index, int position);
    // A key typed into a fader's box (its character code, -1 for keys that type none).
    strips::LevelKeyOutcome FaderKeyPress(int index, int keyCode, const QString& boxText);
    bool DoubleClickAllowed() const { return !host_.ControlsBeingSet(); }
    // A level reported by the mixer: position, box and knob, without a commit.
    void ShowFaderCode(int index, int code);

protected:
    // Shows a fader's record byte without a commit: a fill stores, copies and sends nothing, and
    // a byte beyond the fader's range is shown clamped while the record keeps what the mixer holds.
    void FillFader(int index, int recordOffset);

    FaderBank faders_;
};

} // namespace qz::buses
