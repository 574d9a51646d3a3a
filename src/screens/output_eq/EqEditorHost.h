#pragma once
// What the output EQ editors use of the rest of the program beyond the output screens' own
// services: the analyser state, the graphic-EQ file dialog's start folder and last name, and
// the main-bus screen the main editor keeps in line. The application context implements it;
// a screen that does not exist yet does nothing.

#include <filesystem>
#include <string>

namespace qz {

class OutputHost;

namespace output_eq {

class RtaHost;

class EqEditorHost {
public:
    virtual ~EqEditorHost() = default;

    virtual OutputHost& Outputs() = 0;
    virtual RtaHost& Rta() = 0;

    // The graphic-EQ files start in StartFolder/PresetGeq; the dialog keeps the name chosen last.
    virtual std::filesystem::path StartFolder() const = 0;
    virtual std::string& GeqFileName() = 0;

    // FrmMaster: its graphic-EQ switch painted from the record, and its parametric EQ and
    // filters brought in line with the record with their curves (sending nothing).
    virtual void PrintMasterGeqByp() {}
    virtual void RefreshMasterEqAndFilters() {}
};

} // namespace output_eq
} // namespace qz
