#pragma once
// The effects editor as the user works it, for both families: filling it from the selected
// slot's record, the pair model of the 28-channel family (member shown, link, pair copies),
// and every edit of a parameter, type, filter or EQ band (record, look, command, linked
// partner). The screen FrmEditEfx shows its look and passes its control events to it.
//
// Fills never send: each runs inside a scoped EfxSendingSuppressed guard and writes no record
// byte, copies to the second member of a linked pair included. A value outside its control's
// range is shown at its nearest end (the FX1 low-pass frequency and type brought into range,
// the other filters' frequencies within 20..20000 Hz, a filter type beyond its list as
// "Bypass", another list's code beyond it as its last entry) and stays in the record as the
// mixer holds it.

#include "link/AddressBytes.h"
#include "screens/effects/EfxEditorHost.h"
#include "screens/effects/EfxEditorLook.h"
#include "screens/effects/EfxRecordMap.h"

#include <cstdint>
#include <span>

namespace qz::effects {

class EfxEditorConsole {
public:
    explicit EfxEditorConsole(EfxEditorHost& host);

    const EfxEditorLook& Look() const { return look_; }
    // Visibility and colour properties written so far (each only when it changes).
    long PropertyWrites() const { return writes_; }
    int Family() const;

    // The window's load: the member flags from the selected record, then the whole fill.
    void Form_Load();
    void InitFrmEditEFX();

    // Panel fills and pair copies.
    void InitEfx15();
    void InitEfx26();
    void InitEfx37();
    void InitEfx48();
    void InitEfx3();
    void CopyEfx15();
    void CopyEfx26();
    void CopyEfx37();
    void CopyEfx48();

    // Pairs.
    void SetEfxLink(int Index);
    void PrintEfxLink(int Index);
    void ImageEfxLink_Click(int Index);
    void LabelEfxEfx28_Click(int Index);
    int CheckChnEfxPar(int Index) const;
    int CheckChnEfxHpLP(int Index) const;
    int CheckChnEfxEq(int Index) const;

    // Parameters.
    void LoadEfxPar(int Index);
    void InitLoadEfxPar(int Index);
    void UpdateDelayChanged(int Index);
    void UpdateRateChanged(int Index);
    // The user set a parameter's step (arrows, drag or typed value).
    void UpDownEfxPar_Change(int Index, int step);

    // Types and the modulation block.
    void LoadRoomType();
    void LoadModType();
    void LoadModTable();
    void SendModBlock();
    void SendModBlock28(int member);
    void ComboEfx4_Click(int listIndex);
    void ComboEfx3_Click(int listIndex);
    void Combo3_Click(int listIndex);

    // Filters.
    void LoadHPLP(int Index);
    void InitLoadHPLP(int Index);
    void Combo1_Click(int Index, int listIndex);
    // A drag step or Enter changed the frequency text.
    void TxtHpF_Applied(int Index);

    // EQ bands.
    void LoadEfxEqFilter(int Index);
    void InitLoadEfxEqFilter(int Index);
    void UDEqGain_Change(int Index, int code);
    void UDEqQ_Change(int Index, int code);
    void TxtEqFreq_Applied(int Index);
    void ImageCheckEqSByp_Click(int Index);
    void LabelCheckEqByp_Click();

    // Texts the user typed (or a tempo dialog wrote) into the boxes, without applying them.
    void SetTextEfxPar(int Index, const QString& text);
    void SetTxtHpF(int Index, const QString& text);
    void SetTxtEqFreq(int Index, const QString& text);
    // The stored frequency of a filter or band of the member the panel edits, as text.
    QString StoredFilterFrequency(int Index);
    QString StoredBandFrequency(int Index);

    // The decay table of the room the room panel edits; empty for a type beyond the list.
    std::span<const double> EditedRoomDecay();

    // Another client's change, shown from the record: the controls the received message names
    // take their values, the commits only paint. Nothing is stored, copied to a linked partner
    // or sent; a value beyond its control's range is shown as the fill shows it.
    void ShowReceivedPair(int pair);
    void ShowReceivedBandControls(int Index, int gainCode, int qCode, const QString& frequency);
    void ShowReceivedBand(int Index);
    void ShowReceivedFilter(int Index);
    void ShowReceivedPar(int Index, int step);
    void ShowReceivedParStep(int Index, int step);
    void ShowReceivedLfoTable(int listIndex);
    void ShowReceivedModType(int listIndex);
    void ShowReceivedRoomType(int listIndex);

private:
    const EfxRecordMap& Map() const;
    std::span<uint8_t> Record();
    uint8_t& Byte(int offset, int member = 0);
    // A commit's record write; fills show and copy but store nothing.
    void Store(int offset, int member, int value);
    int Send(int code, const CommandArgs& args);
    int Slot() const;
    bool PairLinked(int pair);
    // A commit repeats on the pair's second member: the pair is linked and the change is the
    // user's, not a fill's (another client's change is shown as a fill).
    bool CopiesToPartner(int pair);
    // The member the panel of a pair edits: 0 in the 16-channel family.
    int EditedMember(int pair) const;

    template <typename T>
    void Paint(T& property, const T& value);

    void ShowSelectors(bool family1);
    void RefillPair(int pair);
    void CopyPair(int pair);

    void SetParStep(int Index, int step);
    void ShowParText(int Index, int member, int step);
    void ShowRoomDecayText(int member);
    // A member's modulation and room types as their lists show them (beyond a list: its last
    // entry).
    int ShownModType(int member);
    int ShownRoomType(int member);
    void ApplyTypedValue(int Index, double low, double high, int (*search)(double));
    int SendParCommand(int Index, int m, int memberByte);
    int SendModBlockOf(int m, int memberByte);
    void FillModPanel(int member, bool tremoloOfCombinedTypes);

    void FillFilter(int Index, int member);
    AddressBytes TakeFrequencyText(QString& text, const QString& stored);

    void BandCodeChanged(int Index, int EfxEqBandLook::*field, int code, int codes);
    void FillEqBand(int Index, int member);
    void FillAndShowBand(int Index, int member);
    void PaintBand(int Index, int member);
    void PaintReverbEq(int member);
    bool ReverbEqOff(int member);

    EfxEditorHost& host_;
    EfxEditorLook look_;
    long writes_ = 0;
    // Raised while a fill runs: the commits it calls show and copy but store nothing.
    bool filling_ = false;
    // Raised while another client's change is shown: nothing is stored, copied or sent.
    bool showingReceived_ = false;
};

// Writes a look property only when it changes, and counts the write.
template <typename T>
void EfxEditorConsole::Paint(T& property, const T& value)
{
    if (property == value)
        return;
    property = value;
    ++writes_;
}

} // namespace qz::effects
