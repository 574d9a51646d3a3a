#pragma once
// An output EQ editor of either bus on an application context whose link talks to an
// in-process simulated mixer; the slot's record starts as the mixer's memory.

#include "screens/SimStripFixture.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "state/RecordField.h"
#include "support/LoopbackSim.h"
#include "ui/WidgetEvents.h"

#include "platform/ui/ValueField.h"

#include <QLineEdit>

#include <memory>

class SimEditorTest : public SimStripTest {
protected:
    using Bus = qz::outputs::OutputBus;

    void StartEditor(int family, Bus bus, int aux = 0)
    {
        StartMixer(family);
        ctx.Connect.SelectedAux[kSlot] = static_cast<int16_t>(aux);
        Open(bus);
    }

    // A fresh editor of the bus, loaded; the mixer's log starts empty.
    void Open(Bus bus)
    {
        ctx.Tables = qz::BuildLookupTables();
        editor.reset();
        editor = std::make_unique<qz::output_eq::OutputEqEditor>(ctx.EqEditors, qz::output_eq::EditorInstanceOf(bus));
        editor->Form_Load();
        sim->ClearLog();
    }

    void StopEditor()
    {
        editor.reset();
        StopMixer();
    }

    uint8_t& Byte(int offset)
    {
        if (family_ == 1)
            return qz::RecordBytes(ctx.Image.DeviceState28[kSlot])[static_cast<size_t>(offset)];
        return qz::RecordBytes(ctx.Image.DeviceState16[kSlot])[static_cast<size_t>(offset)];
    }

    static std::vector<uint8_t> Expected(uint8_t code, std::array<uint8_t, 8> args)
    {
        return testsupport::Frame(0x01, code, args);
    }

    static void Enter(qz::ui::ValueField* field, const QString& text)
    {
        field->textBox()->setText(text);
        qz::test::PressEnter(field->textBox());
    }

    static void Click(QWidget* widget)
    {
        const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
        qz::test::Press(widget, centre);
        qz::test::Release(widget, centre);
    }

    std::unique_ptr<qz::output_eq::OutputEqEditor> editor;
};
