#pragma once
// The four DCA masters of FrmBusGroup, on the selected family's record: level, MUTE, SOLO.

#include "screens/buses/BusConsole.h"

#include <array>
#include <string>

namespace qz::buses {

inline constexpr int kDcaCount = 4;

struct DcaLook {
    std::array<bool, kDcaCount> muteOn{};
    std::array<bool, kDcaCount> soloOn{}; // the solo-on picture (the DCA's solo bit is clear)
    std::array<std::string, kDcaCount> caption{"DCA1", "DCA2", "DCA3", "DCA4"};
};

class DcaConsole : public FaderConsole {
public:
    explicit DcaConsole(BusHost& host);

    const DcaLook& Look() const { return look_; }

    void InitFrmBusGroup();
    void LoadInGainsFader(int index) override;
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    void ImageInMute_Click(int d);
    void ImageInSolo_Click(int d);
    void SetCaption(int d, const std::string& name);

private:
    DcaLook look_;
};

} // namespace qz::buses
