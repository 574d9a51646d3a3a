#pragma once
// The output EQ editor window, one design in two instances: FrmEditOut edits the main bus,
// FrmEditAuxGraph the aux bus SelectedAux of the selected slot. A modal dialog with the
// response graph and its handles, the graphic-EQ strips, switch, Flat and files, the
// parametric bands with their switch (and Flat on the main bus), the high- and low-pass filters,
// and, beyond the right edge where the user cannot reach them, the value holders, the analyser
// switch, the View switch and an empty frame. It shows its console's look and passes its
// control events to it.

#include "platform/ui/ClosingWindow.h"
#include "screens/output_eq/EqEditorConsole.h"
#include "screens/outputs/OutputScreenParts.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;

namespace qz::ui {
class GraphHandle;
class PictureSwitch;
class ShapeSwitch;
class ValueField;
class VerticalFader;
} // namespace qz::ui

namespace qz::output_eq {

class EditorGraphView;

class OutputEqEditor : public ui::ClosingDialog {
    Q_OBJECT
public:
    OutputEqEditor(EqEditorHost& host, const EqEditorInstance& instance, QWidget* parent = nullptr);
    ~OutputEqEditor() override;

    EqEditorConsole& Console() { return console_; }

    // The window's load (before it is shown) and the reload after a recalled state.
    void Form_Load();
    void InitLoadFormExternal();

    // What the receive side and the memory refresh call while the editor is open.
    void LoadParametricFilter(int band);
    void Grafica_filtro_Geq(int band);
    void GeqBypfromExternal();
    void GEqFlatfromExternal();
    void SetSlider(int band, int position);
    void EqFlatfromExternal();
    void ShowReceivedBand(int band);
    void ShowReceivedFilter(int i);
    // Filter i's handle placed from its controls, without storing or sending.
    void LoadHPLPExternal(int i);
    // Grafica_filtro / Grafica_filtro_Out and graf_bp_Main / graf_bp_out: one curve of the
    // bus recomputed from the record and the editor's graph redrawn.
    void Grafica_filtro(int band);
    void graf_bp(int i);
    void LoadEqFilter(int band);
    void LoadHPLP(int i);

    // Controls, for tests.
    ui::VerticalFader* Knob(int band) const { return strips_[static_cast<size_t>(band)].knob; }
    ui::ValueField* TxtGeqGain(int band) const { return strips_[static_cast<size_t>(band)].gain; }
    QFrame* FrameInput(int band) const { return strips_[static_cast<size_t>(band)].frame; }
    QLabel* LabelEqFreq(int band) const { return strips_[static_cast<size_t>(band)].caption; }
    ui::GraphHandle* Label5G(int band) const { return markers_[static_cast<size_t>(band)]; }
    ui::GraphHandle* Label5(int h) const { return handles_[static_cast<size_t>(h)]; }
    ui::ShapeSwitch* LabelCheckGeqByp() const { return geqSwitch_; }
    ui::ShapeSwitch* LabelGEqFlat() const { return geqFlat_; }
    ui::ShapeSwitch* LabelCheckEqByp() const { return peqSwitch_; }
    ui::ShapeSwitch* LabelEqFlat() const { return peqFlat_; }
    ui::ShapeSwitch* ImageSave() const { return save_; }
    ui::ShapeSwitch* ImageLoad() const { return load_; }
    QFrame* FrameEq4(int band) const { return rows_[static_cast<size_t>(band)].frame; }
    ui::ValueField* UDEqType(int band) const { return rows_[static_cast<size_t>(band)].type; }
    ui::ValueField* TxtEqGain(int band) const { return rows_[static_cast<size_t>(band)].gain; }
    ui::ValueField* TxtEqFreq(int band) const { return rows_[static_cast<size_t>(band)].freq; }
    ui::ValueField* TxtEqQ(int band) const { return rows_[static_cast<size_t>(band)].q; }
    ui::PictureSwitch* ImageCheckEqSByp(int band) const { return rows_[static_cast<size_t>(band)].bypass; }
    QComboBox* ComboHpLP(int i) const { return filterSlope_[static_cast<size_t>(i)]; }
    ui::ValueField* TxtHpLpF(int i) const { return filterFreq_[static_cast<size_t>(i)]; }
    QWidget* Picture1() const;
    QFrame* FrameRTAGraph() const { return rtaFrame_; }
    QFrame* HiddenFrame(int k) const { return hidden_[static_cast<size_t>(k)]; }

    // Brings every control in line with the console's look.
    void Sync();

protected:
    // However the window closes: the analyser off, and the main-bus screen in line.
    void Form_Unload() override;

private:
    struct Strip {
        QFrame* frame = nullptr;
        QLabel* caption = nullptr;
        ui::VerticalFader* knob = nullptr;
        ui::ValueField* gain = nullptr;
        int textWrites = -1;
    };
    struct Row {
        QFrame* frame = nullptr;
        ui::ValueField* type = nullptr;
        ui::ValueField* gain = nullptr;
        ui::ValueField* freq = nullptr;
        ui::ValueField* q = nullptr;
        ui::PictureSwitch* bypass = nullptr;
    };

    QFrame* Section(const ui::TwipsRect& rect);
    void BuildGraph();
    void BuildFiles();
    void BuildFilter(int i);
    void BuildGeqSwitches();
    void BuildPeqSwitches();
    void BuildPeqRow(int band);
    void BuildStrip(int band);
    void BuildHiddenFrames();
    void BuildRtaPanel();
    void SyncGeq();
    void SyncPeq();
    void SyncRta();
    void SetBandCaptions();

    EqEditorConsole console_;
    // Holds every section; disabled while the editor's bus cannot be edited.
    QWidget* content_ = nullptr;
    QFrame* graphFrame_ = nullptr;
    QFrame* rtaFrame_ = nullptr;
    EditorGraphView* graph_ = nullptr;
    std::array<Strip, kGeqBandCount> strips_{};
    std::array<ui::GraphHandle*, kGeqBandCount> markers_{};
    std::array<ui::GraphHandle*, 10> handles_{};
    std::array<Row, 8> rows_{};
    std::array<QComboBox*, 2> filterSlope_{};
    std::array<ui::ValueField*, 2> filterFreq_{};
    ui::ShapeSwitch* geqSwitch_ = nullptr;
    ui::ShapeSwitch* geqFlat_ = nullptr;
    ui::ShapeSwitch* peqSwitch_ = nullptr;
    ui::ShapeSwitch* peqFlat_ = nullptr;
    ui::ShapeSwitch* save_ = nullptr;
    ui::ShapeSwitch* load_ = nullptr;
    std::array<QFrame*, 4> hidden_{};
    ui::ShapeSwitch* rtaSwitch_ = nullptr;
    QLabel* rtaLabel_ = nullptr;
    std::array<ui::ValueField*, 3> rtaFields_{};
    std::vector<outputs::ShownField> fields_;
    int graphDrawingsShown_ = -1;
};

} // namespace qz::output_eq
