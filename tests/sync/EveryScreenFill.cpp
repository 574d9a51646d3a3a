/*
 * Drives the program's own fill routines over slot 0, with a named step reported after each stage
 * so that a caller can check in between. FillEveryScreen starts with ReadAsAtConnect, then moves
 * the selected bus, aux and input through the family's ranges; each index is stored in the shared
 * context before the Init calls, which receive only the family. The caller must have registered an
 * effects editor in the context beforehand, while the output EQ editors are made here and live for
 * just one step.
 */
#include "EveryScreenFill.h"

#include "platform/ui/ShapeSwitch.h"
#include "screens/buses/BusFamily.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/OutputBusDescriptor.h"
#include "state/DeviceImage.h"
#include "state/StatePacking.h"
#include "ui/WidgetEvents.h"

#include <gtest/gtest.h>

#include <memory>

namespace synctest {

OpenEqEditors::OpenEqEditors(qz::AppContext& c) : c_(c)
{
    for (const qz::outputs::OutputBus bus : {qz::outputs::OutputBus::Main, qz::outputs::OutputBus::Aux}) {
        const bool main = bus == qz::outputs::OutputBus::Main;
        // The vector owns the editor and the context holds a plain pointer to it; flag and pointer
        // are set before loading, so the editor already counts as open while it fills.
        auto editor = std::make_unique<qz::output_eq::OutputEqEditor>(c.EqEditors, qz::output_eq::EditorInstanceOf(bus));
        (main ? c.OutputEq.EditOutWindowOpen : c.OutputEq.EditAuxGraphWindowOpen) = true;
        (main ? c.Screens.FrmEditOut : c.Screens.FrmEditAuxGraph) = editor.get();
        editor->Form_Load();
        editor->InitLoadFormExternal();
        editors_.push_back(std::move(editor));
    }
}

OpenEqEditors::~OpenEqEditors()
{
    // This body runs before editors_ is destroyed, so the context drops its pointers while the
    // widgets still exist.
    c_.Screens.FrmEditOut = nullptr;
    c_.Screens.FrmEditAuxGraph = nullptr;
    c_.OutputEq.EditOutWindowOpen = false;
    c_.OutputEq.EditAuxGraphWindowOpen = false;
}

void ReadAsAtConnect(qz::AppContext& c, int family)
{
    qz::DeviceImage& image = c.Image;
    // Clearing first means that bytes the packing doesn't write are unpacked as 0, not as
    // leftovers of an earlier read.
    image.MemoryBuffer.fill(0);
    if (family == 1) {
        qz::PackState28(image, 0);
        qz::UnpackState28(image, 0, c);
    } else {
        qz::PackState16(image, 0);
        qz::UnpackState16(image, 0, c);
    }
}

void FillEveryScreen(qz::AppContext& c, int family, const std::function<void(const std::string& step)>& after)
{
    const auto step = [&after](const std::string& name) {
        // Calling an empty std::function would throw, and the default argument is empty.
        if (after)
            after(name);
    };
    const qz::MixerFamily selected = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
    const qz::buses::BusFamily& f = qz::buses::BusFamilyFor(family);
    c.Image.InputParShown[0] = true;
    ReadAsAtConnect(c, family);
    step("unpack");
    for (int view = 0; view < f.views; ++view) {
        c.Connect.SelectedBus[0] = static_cast<int16_t>(view);
        c.InitFrmBusEfx(selected);
        c.InitFrmFaderSelect(selected);
        c.InitFrmBus(selected);
        step("view " + std::to_string(view));
    }
    c.Connect.SelectedBus[0] = 0;
    for (int aux = 0; aux < f.auxBuses; ++aux) {
        c.Connect.SelectedAux[0] = static_cast<int16_t>(aux);
        c.InitFrmAux(selected);
        step("aux " + std::to_string(aux));
    }
    for (int input = 0; input < f.inputs; ++input) {
        c.Connect.SelectedInput[0] = static_cast<int16_t>(input);
        c.InitFrmInputPar(selected);
        c.InitInputParPageInputMix(selected);
        step("input " + std::to_string(input));
    }
    c.InitFrmMaster(selected);
    c.InitFrmOutput(selected);
    c.InitFrmMainOut(selected);
    c.InitFrmBusGroup(selected);
    c.InitFrmFaderMonitor(selected);
    c.InitFrmDucker(selected);
    c.InitFrmEditFeeback(selected);
    c.InitStatusInfo(selected);
    step("other screens");
    qz::effects::FrmEditEfx* editor = c.Screens.FrmEditEfx;
    // A failed assertion returns from this function only; the caller carries on.
    ASSERT_NE(editor, nullptr);
    editor->Form_Load();
    step("effects editor");
    // The second member of each pair that is not linked, clicked on its label.
    for (int pair = 0; family == 1 && pair < 4; ++pair) {
        // Pairs 0 to 3 have their second members at labels 4 to 7, so pair 1 clicks label 5.
        QWidget* label = editor->MemberLabel(pair + 4);
        const QPointF centre(label->width() / 2.0, label->height() / 2.0);
        qz::test::Press(label, centre);
        qz::test::Release(label, centre);
    }
    step("effects editor, second members");
    {
        // The inner scope keeps both editors open during the callback and closes them right after
        // it.
        const OpenEqEditors editors(c);
        step("output EQ editors");
    }
}

}  // namespace synctest
