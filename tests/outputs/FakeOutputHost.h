/*
 * Stands in for the program around the output screens, so that they and their consoles run with no
 * mixer attached. A test fills the image and the selections, builds a screen on the host and then
 * reads the recorded commands, phase mirrors and editor calls. The screens change the sending
 * flags through the references handed out here, so test and screen share one state. Of those
 * flags, only the suppression flag affects what is recorded.
 */
#pragma once
// An output host without a mixer: records what the screens send and mirror, and which output
// EQ editors they show.

#include "screens/outputs/OutputBusDescriptor.h"
#include "screens/outputs/OutputEqShared.h"
#include "screens/outputs/OutputHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class FakeOutputHost : public qz::OutputHost {
public:
    qz::DeviceImage& Image() override { return *image; }
    // The per-slot arrays have 12 entries and the index isn't checked, so a slot must be from 0 to
    // 11.
    int SelectedAux(int slot) const override { return selectedAux[static_cast<size_t>(slot)]; }
    int SelectedBus(int slot) const override { return selectedBus[static_cast<size_t>(slot)]; }
    bool MasterShown(int slot) const override { return masterShown[static_cast<size_t>(slot)]; }
    bool AuxShown(int slot) const override { return auxShown[static_cast<size_t>(slot)]; }
    bool& SendingSuppressed() override { return sendingSuppressed; }
    bool& ControlsBeingSet() override { return controlsBeingSet; }
    int16_t& EqSendEnabled() override { return eqSendEnabled; }
    // A suppressed command leaves no record, and the caller gets 0 either way.
    int SendCommand(int code, const std::array<uint8_t, 8>& args) override
    {
        if (!sendingSuppressed)
            sent.emplace_back(code, args);
        return 0;
    }
    void ShowMasterStripPhase(int family, bool inverted) override { mirrors.emplace_back(family, inverted); }
    const qz::LookupTables& Tables() const override { return tables; }
    qz::outputs::OutputEqShared& EqShared() override { return eqShared; }
    void ShowGeqEditor(qz::outputs::OutputBus bus) override
    {
        // The bus is recorded before the hook runs, so the hook already finds it in the list.
        editorsShown.push_back(bus);
        if (whileEditorShown)
            whileEditorShown();
    }

    std::unique_ptr<qz::DeviceImage> image = std::make_unique<qz::DeviceImage>();
    std::array<int, 12> selectedAux{};
    std::array<int, 12> selectedBus{};
    std::array<bool, 12> masterShown{};
    std::array<bool, 12> auxShown{};
    bool sendingSuppressed = false;
    bool controlsBeingSet = false;
    // Starts at 0; a test that needs another value sets it before using the screen.
    int16_t eqSendEnabled = 0;
    std::vector<std::pair<int, std::array<uint8_t, 8>>> sent;
    std::vector<std::pair<int, bool>> mirrors;
    qz::LookupTables tables = qz::BuildLookupTables();
    qz::outputs::OutputEqShared eqShared;
    std::vector<qz::outputs::OutputBus> editorsShown;
    // Lets a test act while an editor counts as open. Left empty, it is skipped.
    std::function<void()> whileEditorShown;
};
