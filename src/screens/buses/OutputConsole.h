#pragma once
// The aux output level page FrmOutput28, on the selected family's record: strip k (1..4 in the
// 16-channel family, 1..6 in the 28-channel family) is the output level and MUTE of aux k.
// While the monitor feeds the family's last aux pair as a stereo pair and the monitor link is
// on, a change of either aux of the pair is mirrored to the other.

#include "screens/buses/BusConsole.h"

#include <array>
#include <string>

namespace qz::buses {

inline constexpr int kOutputStrips = 6; // strips 1..6; index 0 is not used

struct OutputLook {
    std::array<bool, kOutputStrips + 1> muteOn{};
    std::array<double, kOutputStrips + 1> left{};
    std::array<std::string, kOutputStrips> caption{"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6"};
};

class OutputConsole : public FaderConsole {
public:
    explicit OutputConsole(BusHost& host);

    const OutputLook& Look() const { return look_; }
    // Strips of the selected family.
    int Strips() const { return Fam().auxBuses; }

    void InitFrmOutput();
    void LoadInGainsFader(int index) override;
    void LoadInMuteVal(uint32_t x, int idx, int idPic);
    void ImageInMute_Click(int k);
    // Strip `to` shows strip `from`: fader, text, knob and MUTE picture.
    void CopyStrip(int from, int to);
    void SetCaption(int aux, const std::string& name);

private:
    // Strip k at origin + 780 (k - 1) twips; in the 16-channel family aux 5 and 6 fall beyond
    // the page's right edge.
    void PlaceStrips();
    bool InRange(int k) const { return k >= 1 && k <= Strips(); }
    // The other strip of the monitor-fed pair while the pair is mirrored, else 0.
    int MirrorOf(int k) const;

    OutputLook look_;
};

} // namespace qz::buses
