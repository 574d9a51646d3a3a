#pragma once
// One output bus's processing as the user works it: filling the screen from the selected slot's
// record, every edit of polarity, delay, compressor, feedback eliminator and dynamic filter
// (record, look, command), and what received changes show. The screens FrmMaster and FrmAux
// show its look and pass their control events to it.

#include "screens/outputs/OutputBusDescriptor.h"
#include "screens/outputs/OutputHost.h"
#include "screens/outputs/OutputLook.h"

#include <cstdint>
#include <span>
#include <string>

namespace qz::outputs {

class OutputConsole {
public:
    OutputConsole(OutputHost& host, const OutputBusDescriptor& bus);

    const OutputBusDescriptor& Bus() const { return bus_; }
    const OutputLook& Look() const { return look_; }
    // True once after the look changed.
    bool TakeChanged();
    int Family() const;
    int Slot() const;
    // The bus the screen edits: SelectedAux of the selected slot on the aux screen, limited to
    // the family's aux buses (a slot's selection may stem from a mixer of the other family);
    // 0 on the main screen.
    int AuxIndex() const;

    // The screen's fill (InitFrmMaster / InitFrmAux), sending nothing and storing nothing.
    void Init();

    // Polarity and delay.
    void LoadInPhase(uint32_t mask, int n);
    void LoadMainPhase();
    void LabelCheckInPhase_Click();
    void LoadInDly(int n);
    // The user set the delay code (arrows, drag step or Enter).
    void UpDownInDlyA_Change(int code);

    // Compressor.
    void LoadInCmp(int n);
    void LoadInitCmp(int n);
    void ImageCheckInCmp_Click();
    void UpDownInCmp_Change(int i, int code);
    // Enter in TextInCmp(i): `code` is the typed value's code.
    void TextInCmp_Enter(int i, int code);

    // Feedback eliminator.
    void PrintImageFeedbackByp();
    void ImageFeedbackByp_Click();
    void UpDownFreqFeedback_Change(int code);

    // Dynamic filter (main bus).
    void LoadMainDLF();
    void ImageDLF_Click();
    void UpDownDLF_Change(int i, int code);

    // What the receive side shows after it has written the record; nothing is sent.
    void ShowReceivedDelay(int32_t twentieths);
    // The compressor bytes as the command carries them.
    void ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold);
    void ShowReceivedFeedback(int displacement);
    void ShowReceivedDynFilter(int loBoost, int hiBoost);

    // Bit k of the mask flipped, every other bit kept.
    static uint32_t ToggleBusBit(uint32_t mask, int k);

private:
    static constexpr size_t kRatio = static_cast<size_t>(CmpField::Ratio);
    static constexpr size_t kRelease = static_cast<size_t>(CmpField::Release);
    static constexpr size_t kAttack = static_cast<size_t>(CmpField::Attack);

    std::span<uint8_t> Record();
    int LimitAux(int n) const;
    BusFields FieldsOf(int n) const;
    uint8_t& At(int offset);
    bool SwitchSet(int offset, int bit);
    // The bus byte (a2 or a3) of a command: 0 on the main bus, the aux index n on an aux bus.
    uint8_t IndexByte(int n) const;
    void Send(int code, const std::array<uint8_t, 8>& args);
    template <typename T>
    void Assign(T& field, const T& value);
    void SetCode(FieldLook& field, int code);
    void WriteText(FieldLook& field, const std::string& text);
    void SetEnabled(FieldLook& field, bool enabled);

    void InitAux();
    void InitMain();
    void FillDelay(const BusFields& f);
    void FillFeedback(const BusFields& f);
    void FillCompressor(const BusFields& f);

    void MirrorPhase(bool inverted, int shownBus);
    void ApplyDelay(int n, bool store);
    void ApplyCompressor(int n, bool compare, bool store);
    void ShowCompressorSwitch(bool off);
    void CompressorChanged(size_t i);
    void AttackYields();
    void ReleaseYields();
    void SendFeedbackEliminator(bool store);
    void SendMainDLF(bool store);

    // Equaliser, filters and response graph: their fill steps, in the order the fills call them.
    void FillFilters();
    void FillGraphicEq();
    void FillEqBands();
    void ShowViewGraphButton();

    OutputHost& host_;
    const OutputBusDescriptor& bus_;
    OutputLook look_;
    bool changed_ = true;
};

// Writes a look property only when it changes, and remembers that the look changed.
template <typename T>
void OutputConsole::Assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    changed_ = true;
}

} // namespace qz::outputs
