#pragma once
// Options for running the program unattended, as the measurement scripts do:
//   --connect HOST     once the main window is shown, puts the mixer at HOST into the first grid
//                      row and connects it, taking the mixer's state ("MIXER --> GUI"); given
//                      more than once, the mixers go into rows 1, 2, ... and are connected in
//                      turn (a connect closes the link before it).
//   --open-screens     then shows every screen and window the program has created.
//   --quit-when-shown  quits as soon as the main window is shown.
// Each step prints a line on standard output: "qzconsole: shown held_ms=N" (N the splash's hold),
// "qzconsole: connected HOST" or "qzconsole: not connected HOST", "qzconsole: ready".

#include <QStringList>

namespace qz {

class AppContext;
class FrmSplash;
class MDIFrmMain;

struct StartOptions {
    QStringList connectHosts;
    bool openScreens = false;
    bool quitWhenShown = false;

    bool Any() const { return !connectHosts.isEmpty() || openScreens || quitWhenShown; }
};

StartOptions ParseStartOptions(const QStringList& arguments);

// Runs the options once the main window is first shown.
void ArmStartOptions(const StartOptions& options, AppContext& ctx, MDIFrmMain& mainWindow, const FrmSplash& splash);

} // namespace qz
