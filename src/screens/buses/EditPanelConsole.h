#pragma once
// The EDIT panel (FrmEditButton / FrmEditButton28): its page buttons choose the editor window
// that fills the working area; two more buttons open the USB window and the analyser.

#include "screens/buses/BusConsole.h"

#include <optional>
#include <vector>

namespace qz::buses {

inline constexpr int kEditMixer = 16;
inline constexpr int kEditInput = 13;
inline constexpr int kEditLevel = 15;
inline constexpr int kEditAux1 = 17;
inline constexpr int kEditMain = 21;
inline constexpr int kEditFx = 22;
inline constexpr int kEditAux5 = 23;
inline constexpr int kEditSetup = 26;
inline constexpr int kEditFeedback = 27;
inline constexpr int kEditDucker = 28;

struct EditButton {
    int index;
    const char* caption;
};

// The page buttons of a family, left to right.
std::vector<EditButton> EditButtonsOf(int family);

struct EditPanelLook {
    int litPage = -1;
    bool usbLit = false;
    bool rtaLit = false;
};

class EditPanelConsole : public BusConsole {
public:
    EditPanelConsole(BusHost& host, int family);

    const EditPanelLook& Look() const { return look_; }

    // The page switch; an index that is no page button of the family changes nothing.
    void LoadButtonBus(int index);
    void LabelUSB_Click();
    void LabelRTA_Click();
    // The windows paint their button idle when they close.
    void PaintUsbButton(bool lit) { look_.usbLit = lit; }
    void PaintRtaButton(bool lit) { look_.rtaLit = lit; }

private:
    std::optional<EditorWindow> WindowOf(int index) const;
    void ShowWindow(EditorWindow window);

    EditPanelLook look_;
};

} // namespace qz::buses
