#pragma once
// The main output strip FrmMainOut, on the selected family's record: the left and right output
// faders, their MUTE and the LINK that ties the two faders together.

#include "screens/buses/BusConsole.h"

namespace qz::buses {

struct MainOutLook {
    bool muteOn = false;
    bool linkLit = false;
};

class MainOutConsole : public FaderConsole {
public:
    explicit MainOutConsole(BusHost& host);

    const MainOutLook& Look() const { return look_; }

    void InitFrmMainOut();
    // Commit of side 0 (left) or 1 (right), repeated on the other side while linked.
    void LoadInGainsFader(int index) override;
    void LoadInMuteVal(uint32_t x, int idx);
    void PrintLink();
    void LoadCopyMainGain();
    void ImageInMute_Click();
    void LabelLinkMain_Click();

private:
    bool Linked() const;

    MainOutLook look_;
};

} // namespace qz::buses
