#pragma once
// The application context's side of EqEditorHost, and the modal showing of the bus's editor
// that the output screens' "EDIT" asks for.

#include "screens/output_eq/EqEditorHost.h"
#include "screens/outputs/OutputBusDescriptor.h"

namespace qz {

class AppContext;

namespace output_eq {

class AppEqEditorHost : public EqEditorHost {
public:
    explicit AppEqEditorHost(AppContext& ctx);

    OutputHost& Outputs() override;
    RtaHost& Rta() override;
    std::filesystem::path StartFolder() const override;
    std::string& GeqFileName() override { return geqFileName_; }
    void PrintMasterGeqByp() override;
    void RefreshMasterEqAndFilters() override;

    // FrmEditOut / FrmEditAuxGraph: loaded, shown modally, and gone once the user closed it.
    void ShowEditor(outputs::OutputBus bus);

private:
    AppContext& ctx_;
    std::string geqFileName_;
};

} // namespace output_eq
} // namespace qz
