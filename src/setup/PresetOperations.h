#pragma once
// The preset buttons of the EDIT panels, for the selected slot: read the mixer again ("DEV -->
// GUI"), the factory preset, the preset dialog for recall and store, and saving and loading
// preset files (.q16 / .q28) on the PC. The panels call these from their click handlers.

#include <filesystem>

class QWidget;

namespace qz {

struct SetupContext;

// "DEV --> GUI": refused off line, skipped while a re-read is pending, asks first.
void UpdateGuiClick(SetupContext& ctx);
// Reads the whole memory of the selected slot again and refreshes every screen of its family.
void ResyncFromDevice(SetupContext& ctx);

// Asks first; a connected mixer reloads its factory state and is read again, an off-line slot
// takes the family's factory file.
void SetDefaultClick(SetupContext& ctx);

// Open the preset dialog in recall or store mode; refused off line.
void RecallClick(SetupContext& ctx, QWidget* parent = nullptr);
void StoreClick(SetupContext& ctx, QWidget* parent = nullptr);

// Ask for a file, then save or load it; cancelling does nothing. The dialog starts in the start
// folder's PresetMixer, which is made when it is missing.
void SavePresetToPC(SetupContext& ctx, QWidget* parent = nullptr);
void LoadPresetFromPC(SetupContext& ctx, QWidget* parent = nullptr);

// The slot's state record as the file's whole content. False (and the user told) on failure.
bool SavePresetToFile(SetupContext& ctx, const std::filesystem::path& file);
// The file into the slot (keeping the slot's current preset name) and, when connected, into the
// mixer; then the names and every screen of the family. A refused file changes nothing; a
// failed write stops before the mixer is told to take the image over. True when loaded.
bool LoadPresetFromFile(SetupContext& ctx, const std::filesystem::path& file);

}  // namespace qz
