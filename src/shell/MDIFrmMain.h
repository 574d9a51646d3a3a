#pragma once
// The main window: a multiple-document area that brings the whole program up in one fixed order,
// owns every screen as a child window, limits its own size on large screens, polls the level
// meters and shuts everything down on close.

#include "shell/KeyboardStaysOut.h"
#include "shell/MeterPoll.h"
#include "state/MixerFamily.h"

#include <QMdiArea>
#include <QTimer>

class QMenu;

namespace qz {

class AppContext;
namespace channel {
class FrmInputPar;
}

class MDIFrmMain : public QMdiArea {
    Q_OBJECT
public:
    explicit MDIFrmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~MDIFrmMain() override;

    // Normal size of the main window, in twips.
    static constexpr double kNormalWidthTwips = 19400;
    static constexpr double kNormalHeightTwips = 11200;
    // Screens up to this size (pixels) leave the window maximised.
    static constexpr int kLimitAboveWidthPx = 1280;
    static constexpr int kLimitAboveHeightPx = 768;
    static constexpr int kMeterIntervalMs = 100;

    // The start-up sequence. False when the networking layer could not start; the user has
    // been told and nothing further may run.
    bool MDIForm_Load();

    // Copies the factory state of the selected family into slot idx: -1 when done, 0 when the
    // file is missing, shorter than a whole record or unreadable, or idx is no slot.
    int LoadDefaultPreset(int idx);

    MeterPoll& Meters() { return meters_; }
    // The popup menus other screens show.
    QMenu* ConnectionDevice() const { return ConnectionDevice_; }
    QMenu* MenuAssignedChn() const { return MenuAssignedChn_; }
    QMenu* MenuAssignedEfx() const { return MenuAssignedEfx_; }

    // Positions of the screens of each family, by the placement table; missing screens are
    // skipped. Family 0 is left visible, family 1 hidden.
    void PlaceFamily0Screens();
    void PlaceFamily1Screens();
    // Shows a screen (if it exists) and puts it in front of the others.
    static void BringScreenToFront(QWidget* screen);
    // Hides a screen (if it exists).
    static void HideScreen(QWidget* screen);
    // Hides every screen only the family has (console panels and editor pages); the screens
    // both families share stay as they are.
    void HideFamilyScreens(MixerFamily family);
    // Shows a window of its own (not modal) and raises it; false while it does not exist.
    static bool ShowWindow(QWidget* window);
    // Shows a window floating inside the main window, in front.
    void ShowInside(QWidget* window);

signals:
    // A menu item was chosen; each forwards only its index.
    void funDeviceChosen(int index);
    void AssignedChChosen(int index);
    void AssignedEfxChosen(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPopupMenus();
    // Each family's screens, in the order they are created; later screens join here.
    // Adds a screen as a child window of its designed size.
    void AddScreen(QWidget* screen);
    void CreateFamily0Screens();
    void CreateFamily1Screens();
    channel::FrmInputPar* CreateChannelEditor(int family);
    void SetAllCurrentNamesDefault(int family);
    void BringFamily1ToFront();
    void ResizeToNormal();
    void MDIForm_Resize();
    void MDIForm_QueryUnload(bool& cancel);
    void TimerVuMeter_Timer();
    void TimerUdpSync_Timer();

    AppContext& ctx_;
    // Keeps the keyboard out of every box the engineer did not choose, in every window.
    KeyboardStaysOut keyboard_;
    MeterPoll meters_;
    QTimer TimerVuMeter;
    QTimer TimerUdpSync;
    QMenu* ConnectionDevice_ = nullptr;
    QMenu* MenuAssignedChn_ = nullptr;
    QMenu* MenuAssignedEfx_ = nullptr;
    bool resizing_ = false;
};

} // namespace qz
