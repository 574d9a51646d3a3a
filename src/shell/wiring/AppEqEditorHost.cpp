/*
 * Lets the output equaliser editors reach the output and analyser hosts and the master screen, and
 * runs such an editor as a modal dialog. Refreshes of the master screen are skipped while it is
 * null.
 */
#include "shell/wiring/AppEqEditorHost.h"

#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

namespace qz::output_eq {

AppEqEditorHost::AppEqEditorHost(AppContext& ctx) : ctx_(ctx) {}

OutputHost& AppEqEditorHost::Outputs() { return ctx_.Outputs; }
RtaHost& AppEqEditorHost::Rta() { return ctx_.Rta; }
std::filesystem::path AppEqEditorHost::StartFolder() const { return ctx_.Connect.StartFolder; }

void AppEqEditorHost::PrintMasterGeqByp()
{
    if (ctx_.Screens.FrmMaster != nullptr)
        ctx_.Screens.FrmMaster->PrintCheckGeqByp();
}

void AppEqEditorHost::RefreshMasterEqAndFilters()
{
    if (ctx_.Screens.FrmMaster != nullptr)
        ctx_.Screens.FrmMaster->ReloadEqAndFilters();
}

void AppEqEditorHost::ShowEditor(outputs::OutputBus bus)
{
    const bool main = bus == outputs::OutputBus::Main;
    OutputEqEditor editor(*this, EditorInstanceOf(bus), ctx_.MainWindow);
    OutputEqEditor*& shown = main ? ctx_.Screens.FrmEditOut : ctx_.Screens.FrmEditAuxGraph;
    // Published before Form_Load, so code that looks the editor up through Screens can find it
    // while it loads and runs.
    shown = &editor;
    editor.Form_Load();
    editor.exec();
    // exec returns once the dialog closes. The pointer is cleared then because the editor is a
    // local object that dies at the end of this function.
    shown = nullptr;
}

} // namespace qz::output_eq
