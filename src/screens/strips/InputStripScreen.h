#pragma once
// What the two strip screens share: the strip console, one strip widget per channel and the
// public operations the rest of the program calls by name. Every operation runs on the console
// and then repaints the strips whose look changed.

#include "screens/strips/StripConsole.h"

#include <QWidget>

#include <string>
#include <vector>

namespace qz::strips {

class InputStripWidget;

class InputStripScreen : public QWidget {
    Q_OBJECT
public:
    StripConsole& Console() { return console_; }
    InputStripWidget* Strip(int channel) const { return strips_[static_cast<size_t>(channel)]; }
    int FaderRange() const { return console_.FaderRange(); }

    void InitFrmInputMix();
    void SetInMicLineCaption(int index, const std::string& caption);
    void SetPhaseMark(int index, bool on);
    void SetPhantomMark(int index, bool on);
    void SetLinkMarks(int pair, bool shown);
    void UpdateInGainsFader(int index, int tmpModeView);
    void UpdateLinkInGainsFader(int idx, int tmpModeView);
    void LoadInGainsFader(int index);
    void LinkLoadInGainsFader(int idx);
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    void LoadInAuxPaflVal(uint32_t x, int idx);
    void LoadInPan(int index);
    // Display only, for another client's change: the strip shows what the record holds.
    void ShowLevelFromRecord(int index);
    void ShowPanFromRecord(int index);
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void EnableDisbaleDCADest(int sourceType, int idx, int fEnDis);
    void LoadImgDCAAFL(int x, int idx, int tipo);
    void LinkLoadImageEnableDCA_AFL(int idx, int tipo);
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreSoloGroupToEeprom();
    void LoadInpSoloPafl(uint32_t x, int idx);

    // Meter painting of the selected family's strips, from the meter timer.
    void PaintInputStripMeters(const MeterValues& meters, int view);
    void PaintGateLeds(const MeterValues& meters);
    void PaintInputGainReduction(const MeterValues& meters, int view);

protected:
    InputStripScreen(StripHost& host, int family, QWidget* parent);
    // Creates the strip widgets inside `stripParent` and wires their events.
    void BuildStrips(QWidget* stripParent);
    // Repaints the strips whose look changed.
    void Sync();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wire(InputStripWidget* strip);

    StripConsole console_;
    std::vector<InputStripWidget*> strips_;
};

} // namespace qz::strips
