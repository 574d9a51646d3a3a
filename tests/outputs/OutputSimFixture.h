#pragma once
// Both output-processing screens on an application context whose link talks to an in-process
// simulated mixer, with the master strip's polarity mirror recorded.

#include "platform/ui/ValueField.h"
#include "screens/SimStripFixture.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/wiring/AppOutputHost.h"
#include "ui/WidgetEvents.h"

#include <QLineEdit>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The master strip and the output EQ editors do not exist here: the strip's polarity pictures
// and the editors shown are recorded instead, and a test may act while an editor is open.
class MirrorRecordingHost : public qz::AppOutputHost {
public:
    using AppOutputHost::AppOutputHost;
    void ShowMasterStripPhase(int family, bool inverted) override { mirrors.emplace_back(family, inverted); }
    void ShowGeqEditor(qz::outputs::OutputBus bus) override
    {
        editorsShown.push_back(bus);
        if (whileEditorShown)
            whileEditorShown();
    }
    std::vector<std::pair<int, bool>> mirrors;
    std::vector<qz::outputs::OutputBus> editorsShown;
    std::function<void()> whileEditorShown;
};

class SimOutputTest : public SimStripTest {
public:
    // Replaces the box's text and presses Enter.
    static void Enter(qz::ui::ValueField* field, const QString& text)
    {
        field->textBox()->setText(text);
        qz::test::PressEnter(field->textBox());
    }

    // A press, one move event per vertical step in pixels (negative = up), and a release.
    static void Drag(qz::ui::ValueField* field, const std::vector<double>& steps)
    {
        QPointF at(5, 10);
        qz::test::Press(field->textBox(), at);
        for (double dy : steps) {
            at.ry() += dy;
            qz::test::Move(field->textBox(), at);
        }
        qz::test::Release(field->textBox(), at);
    }

    static void Click(QWidget* widget)
    {
        const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
        qz::test::Press(widget, centre);
        qz::test::Release(widget, centre);
    }

    static QString Text(qz::ui::ValueField* field) { return field->text(); }

    // A frame of the client id the mixer gives the first client.
    static Bytes Expected(uint8_t code, std::array<uint8_t, 8> args)
    {
        Bytes frame{0xF0, 0x16, 0x01, code};
        frame.insert(frame.end(), args.begin(), args.end());
        frame.push_back(0xF7);
        return frame;
    }

protected:
    // A mixer of the family, the slot's record taken from it, and both screens loaded.
    void StartOutputs(int family)
    {
        StartMixer(family);
        ctx.Tables = qz::BuildLookupTables();
        master = std::make_unique<qz::outputs::FrmMaster>(outputs);
        master->Form_Load();
        aux = std::make_unique<qz::outputs::FrmAux>(outputs);
        aux->Form_Load();
    }

    void StopOutputs()
    {
        master.reset();
        aux.reset();
        StopMixer();
    }

    // Runs f on the selected slot's record of the family under test.
    template <typename F>
    void WithRecord(F&& f)
    {
        if (family_ == 1)
            f(ctx.Image.DeviceState28[kSlot]);
        else
            f(ctx.Image.DeviceState16[kSlot]);
    }

    void SelectAux(int n) { ctx.Connect.SelectedAux[kSlot] = static_cast<int16_t>(n); }

    // The mixer takes the record as it is now, so both hold the same again.
    void PushRecordToMixer() { sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder()); }

    MirrorRecordingHost outputs{ctx};
    std::unique_ptr<qz::outputs::FrmMaster> master;
    std::unique_ptr<qz::outputs::FrmAux> aux;
};
