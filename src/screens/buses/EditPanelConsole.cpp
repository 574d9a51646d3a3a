/*
 * Turns a press on a page button into one visible editor window. LoadButtonBus maps the index
 * through WindowOf, sets the page flags of its slot, refreshes the forms, hides the competing
 * windows and shows the chosen one last. The USB and RTA buttons work apart from this: each opens
 * its window through the host and keeps a host-owned open flag beside the lit state in the look.
 */
#include "screens/buses/EditPanelConsole.h"

#include <array>

namespace qz::buses {

namespace {

constexpr std::array<EditorWindow, 9> kWindows{EditorWindow::Overview,       EditorWindow::InputEditor,
                                               EditorWindow::EffectsEditor,  EditorWindow::Ducker,
                                               EditorWindow::FeedbackEditor, EditorWindow::MainOutput,
                                               EditorWindow::AuxOutput,      EditorWindow::OutputLevels,
                                               EditorWindow::Setup};

// The windows each family has of its own; the others serve both families.
bool OwnedByFamily(EditorWindow window)
{
    return window == EditorWindow::Overview || window == EditorWindow::InputEditor || window == EditorWindow::Ducker ||
           window == EditorWindow::FeedbackEditor;
}

bool IsAuxButton(int index, int family)
{
    // Family 0 has 17 to 20 only; family 1 also has 23 and 24. The numbers between, 21 and 22, are
    // MAIN and FX, so the aux buttons cannot be tested as one range.
    return (index >= kEditAux1 && index <= kEditAux1 + 3) || (family == 1 && (index == kEditAux5 || index == kEditAux5 + 1));
}

} // namespace

std::vector<EditButton> EditButtonsOf(int family)
{
    std::vector<EditButton> buttons{{kEditMixer, "MIXER"},   {kEditInput, "INPUT"}, {kEditFx, "FX"},
                                    {kEditDucker, "DUCKER"}, {kEditFeedback, "FBK ELIM"},
                                    {kEditMain, "MAIN"},     {17, "AUX1"},          {18, "AUX2"},
                                    {19, "AUX3"},            {20, "AUX4"}};
    // Added at this point, not at the end, so that AUX5 and AUX6 follow AUX4 and stay to the left
    // of LEVEL and SETUP.
    if (family == 1) {
        buttons.push_back({23, "AUX5"});
        buttons.push_back({24, "AUX6"});
    }
    buttons.push_back({kEditLevel, "LEVEL"});
    buttons.push_back({kEditSetup, "SETUP"});
    return buttons;
}

EditPanelConsole::EditPanelConsole(BusHost& host, int family) : BusConsole(host, family) {}

std::optional<EditorWindow> EditPanelConsole::WindowOf(int index) const
{
    // Tested before the switch because the answer depends on the family: 23 gives AuxOutput for
    // family 1, but for family 0 it falls through to the default and gives no window.
    if (IsAuxButton(index, Family()))
        return EditorWindow::AuxOutput;
    switch (index) {
    case kEditMixer: return EditorWindow::Overview;
    case kEditInput: return EditorWindow::InputEditor;
    case kEditFx: return EditorWindow::EffectsEditor;
    case kEditDucker: return EditorWindow::Ducker;
    case kEditFeedback: return EditorWindow::FeedbackEditor;
    case kEditMain: return EditorWindow::MainOutput;
    case kEditLevel: return EditorWindow::OutputLevels;
    case kEditSetup: return EditorWindow::Setup;
    default: return std::nullopt;
    }
}

// The four windows that receive the family number here are the same four that OwnedByFamily names.
// The two have to stay in step, or a window of the other family would be left open by
// LoadButtonBus.
void EditPanelConsole::ShowWindow(EditorWindow window)
{
    const int family = Family();
    switch (window) {
    case EditorWindow::Overview: host_.ShowOverview(family); break;
    case EditorWindow::InputEditor: host_.ShowInputEditor(family); break;
    case EditorWindow::EffectsEditor: host_.ShowEffectsEditor(); break;
    case EditorWindow::Ducker: host_.ShowDucker(family); break;
    case EditorWindow::FeedbackEditor: host_.ShowFeedbackEditor(family); break;
    case EditorWindow::MainOutput: host_.ShowMainOutput(); break;
    case EditorWindow::AuxOutput: host_.ShowAuxOutput(); break;
    case EditorWindow::OutputLevels: host_.ShowOutputLevels(); break;
    case EditorWindow::Setup: host_.ShowSetupWindow(); break;
    }
}

void EditPanelConsole::LoadButtonBus(int index)
{
    const std::optional<EditorWindow> window = WindowOf(index);
    if (!window)
        return;
    const int family = Family();
    const int slot = Slot();

    // All five flags are cleared first, so at most one is on afterwards. Overview, Ducker,
    // FeedbackEditor and Setup turn none back on.
    for (Page page : {Page::InputPar, Page::Aux, Page::EditEfx, Page::Master, Page::Output})
        host_.SetPageShown(slot, page, false);
    switch (*window) {
    case EditorWindow::InputEditor: host_.SetPageShown(slot, Page::InputPar, true); break;
    case EditorWindow::OutputLevels: host_.SetPageShown(slot, Page::Output, true); break;
    case EditorWindow::MainOutput: host_.SetPageShown(slot, Page::Master, true); break;
    case EditorWindow::EffectsEditor: host_.SetPageShown(slot, Page::EditEfx, true); break;
    case EditorWindow::AuxOutput:
        host_.SetPageShown(slot, Page::Aux, true);
        // Gives a zero-based aux number across the gap in the button indexes: 17 gives 0, 20 gives
        // 3, 23 gives 23 - 19 = 4 and 24 gives 5.
        host_.SetSelectedAux(slot, index <= kEditAux1 + 3 ? index - kEditAux1 : index - 19);
        break;
    default: break;
    }
    look_.litPage = index;

    // These refreshes follow the page flags and the aux selection, so they run with the new page
    // already handed to the host.
    host_.InitFrmInputMix(family);
    host_.InitFrmBusEfx(family);
    host_.InitFrmFaderSelect(family);
    if (*window != EditorWindow::InputEditor && *window != EditorWindow::FeedbackEditor)
        host_.InitFrmOutput();

    // One page at a time: the pages share one place, and one left behind the page in front would
    // still show at its edges and take clicks there. The other family's own pages go as well.
    for (EditorWindow other : kWindows) {
        if (other != *window)
            host_.HideEditorWindow(family, other);
        // The other family is 1 - family, which relies on the family being 0 or 1. This test also
        // runs for the chosen window: opening the Overview of family 0 hides the Overview of
        // family 1.
        if (OwnedByFamily(other))
            host_.HideEditorWindow(1 - family, other);
    }
    ShowWindow(*window);
    if (family == 1 && *window == EditorWindow::Overview)
        host_.InitStatusInfo(family);
}

void EditPanelConsole::LabelUSB_Click()
{
    // This is a reference into the host, so the assignment further down changes the flag that
    // LabelSelectMixer_Click reads before it allows a change of family.
    bool& open = host_.UsbWindowOpen();
    if (open) {
        host_.ShowUsbWindow();
        return;
    }
    // A window that fails to open leaves both the flag and the lamp as they were; otherwise the
    // family selector would be blocked by a window that is not there.
    if (!host_.ShowUsbWindow())
        return;
    open = true;
    look_.usbLit = true;
}

void EditPanelConsole::LabelRTA_Click()
{
    bool& open = host_.RtaWindowOpen();
    // A second press only asks the host to show the window again; its result is not used, and the
    // flag and the lamp keep their values.
    if (open) {
        host_.ShowRtaWindow();
        return;
    }
    if (!host_.ShowRtaWindow())
        return;
    open = true;
    look_.rtaLit = true;
}

} // namespace qz::buses
