#pragma once
// The monitor strip (FrmFaderMonitor / FrmFaderMonitor28): two level faders with LINK, MUTE, the
// monitor source and the routing of the monitor onto aux buses. Choosing the main-output or
// main-bus source, or routing onto the aux buses, forces the link on; routing "L/R" onto the
// family's last aux pair copies the first aux's output level and mute onto the second. These
// rules act when the user makes the choice, and send what they change; the fill shows the
// record as the mixer holds it, with LINK locked while the routing is "L+R".

#include "screens/buses/BusConsole.h"

namespace qz::buses {

struct MonitorLook {
    bool linkLit = false;
    bool linkEnabled = true;
    bool muteOn = false;
    int sourceLit = -1;  // the lit source option, -1 for none
    int routingLit = -1; // the lit routing option, -1 for none
};

class MonitorConsole : public FaderConsole {
public:
    MonitorConsole(BusHost& host, int family);

    const MonitorLook& Look() const { return look_; }
    int SourceOptions() const { return static_cast<int>(Fam().monitorSources.size()); }

    // Shows the record; applies none of the coupling rules.
    void InitFrmFaderMonitor();
    void LoadInGainsFader(int index) override;
    void PrintLink();
    void LoadCopyMonitorGain();
    void PrintMonMute();
    // CopyLevelMuteAux3ToAux4 (16-channel family) / CopyLevelMuteAux5ToAux6 (28-channel family).
    void CopyLevelMuteAuxPair();
    void PaintMonSource();
    void PaintMonToAux();
    // The LINK switch as the received routing sets it: usable unless the routing is 2.
    void SetLinkEnabled(bool enabled) { look_.linkEnabled = enabled; }

    void LabelLinkMain_Click();
    void ImageInMute_Click();
    void ImageCheckMonSrc_Click(int index);
    void ImageCheckMontoAux_Click(int index);

private:
    bool Linked() const { return Byte(Fam().monLink) == 1; }
    int LinkWrite();
    // Link on, both sides at the left level, link written: the send result of the write.
    int ForceLink();
    void ApplyMonSourceLink();
    void ApplyMonToAuxRule();

    MonitorLook look_;
};

} // namespace qz::buses
