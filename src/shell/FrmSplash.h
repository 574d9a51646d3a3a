#pragma once
// The start-up screen: shown for one second, then it opens the main window and closes. While it
// is up, three letter keys arm the trace button and the memory reset of the next connect.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace qz {

class AppContext;
class MDIFrmMain;

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash(AppContext& ctx, MDIFrmMain& mainWindow, QWidget* parent = nullptr);

    static constexpr int kShowMs = 1000;
    // Upper or lower case.
    static constexpr char kTraceKey = 'T';
    static constexpr char kResetKey1 = 'R';
    static constexpr char kResetKey2 = 'M';

    // One key typed on the splash, by its character.
    void Form_KeyPress(QChar key);
    // The splash timer: opens the main window. A start-up that fails ends the program.
    void Timer1_Timer();
    // How long the splash was up before it opened the main window, in ms.
    qint64 HeldMs() const { return heldMs_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    AppContext& ctx_;
    MDIFrmMain& main_;
    QTimer Timer1;
    QElapsedTimer held_;
    qint64 heldMs_ = 0;
};

} // namespace qz
