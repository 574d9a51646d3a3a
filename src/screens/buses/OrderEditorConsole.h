#pragma once
// The strip-order editor FrmOrderBusChn of the 28-channel family: edits a copy of the input
// strip order (moved as channel pairs) or of the effect-return order; Apply makes the copy
// live, places the strips again and writes "InpBusPos.pos", Cancel discards it.

#include "screens/buses/BusHost.h"

#include <array>

namespace qz::buses {

inline constexpr int kInputPairs = 15;

struct OrderEditorLook {
    bool effectPage = false;
    std::array<int, strips::kOrderedInputStrips> inputLabel{}; // channel number shown, 1-based
    std::array<bool, strips::kOrderedInputStrips> inputLit{};
    std::array<int, strips::kOrderedEfxStrips> efxLabel{};     // effect number shown, 1-based
    std::array<bool, strips::kOrderedEfxStrips> efxLit{};
    bool applyLit = false;
    bool applyEnabled = false;
};

class OrderEditorConsole {
public:
    explicit OrderEditorConsole(BusHost& host);

    const OrderEditorLook& Look() const { return look_; }
    const strips::StripOrder& Copy() const { return copy_; }

    // Takes a fresh copy of the live order on the page OrderEditorMode chooses.
    void Form_Load();
    // A position's label was clicked: its pair (input page) or strip is marked for the menu.
    // Returns the menu's x in twips.
    double LabelInChn_Click(int position);
    double LabelEfxChn_Click(int position);
    // The menu closed, with or without a choice.
    void MenuClosed();
    // Menu choices: pair Index (channels 2 Index, 2 Index + 1) or effect Index to the marked place.
    void SetNewPosition(int index);
    void SetNewEfxPosition(int index);
    // Every second: Apply blinks and can be clicked while the copy differs from the live order.
    void Timer1_Timer();
    // Makes the copy live and writes the file; false when the file could not be written (the
    // user has been told; the order is live all the same).
    bool Apply();

private:
    bool CopyDiffers() const;
    void Relabel();

    BusHost& host_;
    OrderEditorLook look_;
    strips::StripOrder copy_;
    int marked_ = 0;
    int blinkPhase_ = 0;
};

} // namespace qz::buses
