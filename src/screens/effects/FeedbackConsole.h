#pragma once
// The two input feedback eliminators of one family as the user works them: each unit's enable
// switch, frequency displacement and source channel, never one channel for both units. Every
// edit is written into the selected slot's record, repaints the overview's feedback row and is
// sent (command 42 with target 0); the fill only shows. The screen FrmEditFeeback shows the
// look and passes its control events here.

#include "screens/effects/DuckerFbkLook.h"
#include "screens/effects/DuckerFeedbackHost.h"
#include "screens/effects/FeedbackRecordMap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qz::effects {

struct FeedbackUnitLook {
    DuckerFbkSwitchLook enable;
    DuckerFbkFieldLook displacement;
    std::vector<bool> lit; // the source choices: "NONE", "CH.1", ...
};

struct FeedbackLook {
    std::array<FeedbackUnitLook, kFeedbackUnits> units;
};

class FeedbackConsole {
public:
    FeedbackConsole(DuckerFeedbackHost& host, int family);

    const FeedbackRecordMap& Map() const { return map_; }
    const FeedbackLook& Look() const { return look_; }

    // Public operations, in the editor's order.
    void InitFrmEditFeeback();
    void PrintFbkBypass(int Index);
    // A received displacement, already in the record: the unit's control and text show it
    // (clamped to the list); nothing is stored or sent.
    void ShowFreqFeedback(int Index, int code);
    void PrintSrcChnFbk(int ntype, int Index);

    // Control events. Choices are numbered unit by unit: choice j of unit u is u x choices + j.
    void LabelCheckFbkByp_Click(int Index);
    void LabelFeedback_Click(int Index);
    // Ignored while the program sets controls.
    void UpDownFreqFeedback_Change(int Index, int code);

private:
    enum class Apply { Edit, Fill };

    std::span<uint8_t> Record();
    uint8_t RecordByte(int offset) { return Record()[static_cast<size_t>(offset)]; }
    bool UnitOff(int u);
    void LoadFreqFeedback(int Index, Apply apply);
    void SendFeedback(int u);

    DuckerFeedbackHost& host_;
    const FeedbackRecordMap& map_;
    FeedbackLook look_;
};

} // namespace qz::effects
