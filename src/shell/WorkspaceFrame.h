#pragma once
// The frame a screen of the workspace sits in.
// A frame shown is activated, and activation takes the keyboard from every other frame and hands
// it to a control of the one shown (the one that had it there last, or its first). Shown by the
// program, it leaves the keyboard where the engineer has it: a box the engineer is typing in on a
// screen that stays shown keeps it, with what it had selected; otherwise the shown frame's screen
// takes it, never a control of it.
// A widget of its screen hidden or disabled while it has the keyboard would pass it along the tab
// chain: the screen takes it instead.

#include <QMdiSubWindow>

class QMdiArea;

namespace qz {

class WorkspaceFrame : public QMdiSubWindow {
public:
    // Not yet added to the workspace: QMdiArea::addSubWindow takes it as it is.
    WorkspaceFrame(QMdiArea& workspace, QWidget* screen, Qt::WindowFlags flags = {});

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    // The frame is activated as soon as its screen shows, before the frame's own show.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qz
