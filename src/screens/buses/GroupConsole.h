#pragma once
// The four mute groups and four solo groups of the status panel FrmBus, on the selected
// family's record. Switching a group on mutes (solos) every member not yet muted (soloed);
// switching it off releases every member no other active group of its kind still holds. The
// group's on byte is written into the mixer's memory; each member change is the member's own
// switch command, repainted where it is shown.

#include "screens/buses/BusConsole.h"

#include <array>

namespace qz::buses {

inline constexpr int kGroupCount = 4;

struct GroupLook {
    std::array<bool, kGroupCount> muteGroupOn{};
    std::array<bool, kGroupCount> soloGroupOn{};
};

class GroupConsole : public BusConsole {
public:
    explicit GroupConsole(BusHost& host);

    const GroupLook& Look() const { return look_; }

    void PrintMuteGrpChn(int index);
    void PrintSoloGrpChn(int index);
    // Apply group ix (0..3) just switched on (valMuteGroup non-zero) or off; the on byte in the
    // record already holds the new state.
    void SendAllMuteGroup(int valMuteGroup, int ix);
    void SendAllSoloGroup(int valMuteGroup, int ix);
    void LabelMuteGrpChn_Click(int index);
    void ImageSoloGrpChn_Click(int index);

private:
    // One kind of member: its four group tables, its switch mask and how one member switches.
    struct Block;
    void ApplyGroup(const Block& block, int group, bool on, uint8_t activeGroups, bool inverted);
    void SwitchMember(const Block& block, int entry);
    // Flips the group's on bit, repaints its button and writes the on byte; the group is
    // applied only when the write went through (or nothing had to be sent).
    void ClickGroup(int onMaskOffset, int index, void (GroupConsole::*print)(int),
                    void (GroupConsole::*apply)(int, int));

    GroupLook look_;
};

} // namespace qz::buses
