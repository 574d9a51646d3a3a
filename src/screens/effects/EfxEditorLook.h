#pragma once
// What the effects editor shows: the value of every control (steps, codes, texts, chosen list
// entries), which frames are shown or enabled, and the colours of its switches. The console
// writes it, the screen paints from it; the screen's typed texts are handed back before every
// operation that reads them.

#include "screens/effects/EfxEditorTables.h"

#include <QString>

#include <array>

namespace qz::effects {

// A list selector's index when the stored code names no entry.
inline constexpr int kNoListEntry = -1;

// The list index of a stored code: the code itself, or none beyond the list's entries.
int ListIndexOf(int code, int entries);

// The entry a list shows for a list index: a stored code beyond the list (none in the look, so
// an edit elsewhere keeps that code) shows the last entry, the list's nearest end.
inline int ShownEntry(int listIndex, int entries) { return listIndex == kNoListEntry ? entries - 1 : listIndex; }
// A filter's type list shows a type beyond it as "Bypass", as the FX1 low-pass's is brought
// into range.
inline int ShownFilterType(int listIndex) { return listIndex == kNoListEntry ? 0 : listIndex; }

struct EfxParLook {
    int step = 0;       // UpDownEfxPar
    QString text;       // TextEfxPar
    bool enabled = true;
    bool shown = true;
};

struct EfxFilterLook {
    QString freqText = QStringLiteral("20000"); // TxtHpF
    int type = 0;                               // Combo1
};

struct EfxEqBandLook {
    int gainCode = 24; // UDEqGain
    int qCode = 0;     // UDEqQ
    QString gainText;
    QString freqText;  // TxtEqFreq
    QString qText;
    bool on = true;            // ImageCheckEqSByp: on picture while the band is not bypassed
    bool fieldsEnabled = true; // gain, Q and frequency fields
    bool frameEnabled = true;  // FrameEq4: the reverb bands follow the EQ Enable switch
};

struct EfxEditorLook {
    std::array<EfxParLook, kEfxParCount> par;
    std::array<EfxFilterLook, kEfxFilterCount> filter;
    std::array<EfxEqBandLook, kEfxEqBandCount> eq;

    int modType = 0;  // ComboEfx3
    int lfoTable = 0; // Combo3
    int roomType = 0; // ComboEfx4
    bool lfoEnabled = true;

    // The reverb's EQ Enable switch: "ON" orange or "OFF" grey.
    bool eqEnableOn = true;

    QString labelMod = QStringLiteral("MODULATION: ON");
    bool labelModOn = true;
    QString labelTremolo = QStringLiteral("TREMOLO: OFF");
    bool labelTremoloOn = false;

    // Family 0: the effect names "FX1:" .. "FX4:". Family 1: the member labels and their
    // highlight shapes, FX(i+1) at i, and the link switch of each pair.
    std::array<bool, kEfxPairCount> fxNameShown{true, true, true, true};
    std::array<bool, 8> memberLabelShown{};
    std::array<bool, 8> memberLit{true, true, true, true, false, false, false, false};
    std::array<bool, kEfxPairCount> linkShown{};
    std::array<bool, kEfxPairCount> linkOn{};
    std::array<QString, kEfxPairCount> linkToolTip;
};

} // namespace qz::effects
