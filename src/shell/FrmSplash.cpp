/*
 * Runs the start-up sequence: the constructor clears the arming flags, centres the window and
 * starts a single-shot timer, and the timeout loads and shows the main window. Key presses in
 * between only set flags in the shared context, for later code to read. The picture is painted
 * from scratch, scaled to the widget's size.
 */
#include "shell/FrmSplash.h"

#include "platform/ui/TextFit.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace qz {

namespace {
constexpr int kPictureWidthPx = 700;
constexpr int kPictureHeightPx = 540;
} // namespace

FrmSplash::FrmSplash(AppContext& ctx, MDIFrmMain& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ctx_(ctx), main_(mainWindow)
{
    setFixedSize(kPictureWidthPx, kPictureHeightPx);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &FrmSplash::Timer1_Timer);
    Form_Load();
}

void FrmSplash::Form_Load()
{
    ShellState& shell = ctx_.Shell;
    ctx_.Connect.TraceButtonVisible = false;
    shell.ResetArmKey1 = false;
    shell.ResetArmKey2 = false;
    ctx_.Connect.ResetMemoryRequest = false;

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        shell.ScreenWidthPx = r.width();
        shell.ScreenHeightPx = r.height();
        // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (349, 269), which
        // puts the window at (610, 270).
        move(r.center() - rect().center());
    }
    Timer1.start(kShowMs);
    held_.start();
}

void FrmSplash::Form_KeyPress(QChar key)
{
    // Keys count only while the timer runs; once it has fired, the flags stay as they are.
    if (!Timer1.isActive()) {
        return;
    }
    ShellState& shell = ctx_.Shell;
    const QChar k = key.toUpper();
    if (k == QLatin1Char(kTraceKey)) {
        ctx_.Connect.TraceButtonVisible = true;
    } else if (k == QLatin1Char(kResetKey1)) {
        shell.ResetArmKey1 = true;
    } else if (k == QLatin1Char(kResetKey2)) {
        shell.ResetArmKey2 = true;
    }
    // Each key leaves its own flag set, so the two can be typed in either order and need not be
    // held together. One alone requests nothing.
    if (shell.ResetArmKey1 && shell.ResetArmKey2) {
        ctx_.Connect.ResetMemoryRequest = true;
    }
}

void FrmSplash::Timer1_Timer()
{
    Timer1.stop();
    // Taken before the load, so the time the main window needs is not counted.
    heldMs_ = held_.elapsed();
    if (!main_.MDIForm_Load()) {
        close();
        QCoreApplication::exit(1);
        return;
    }
    // Shown before the splash closes, so that Qt does not see its last visible window close and
    // quit the program.
    main_.showMaximized();
    close();
}

void FrmSplash::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1) {
        Form_KeyPress(text.at(0));
    }
    QWidget::keyPressEvent(event);
}

void FrmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    // A band of meter bars across the lower half, drawn in the console's meter colours.
    const int bars = 28;
    // The width is split into 43 units: 28 bars at a pitch of 1.5, plus 1. At 700 px a bar is
    // about 16.3 px wide; the first starts at 0.75 units and the last ends at 42.25, leaving equal
    // margins.
    const double barWidth = area.width() / (bars * 1.5 + 1.0);
    for (int i = 0; i < bars; ++i) {
        const double level = 0.35 + 0.6 * std::abs(std::sin(i * 0.55));
        const double height = area.height() * 0.35 * level;
        const QRectF bar(barWidth * 0.75 + i * barWidth * 1.5, area.height() * 0.9 - height,
                         barWidth, height);
        // The gradient spans each bar's own height, so short bars also end in red.
        QLinearGradient g(bar.bottomLeft(), bar.topLeft());
        g.setColorAt(0.0, QColor(0, 170, 60));
        g.setColorAt(0.7, QColor(250, 200, 0));
        g.setColorAt(1.0, QColor(220, 30, 30));
        painter.fillRect(bar, g);
    }

    painter.setPen(QColor(38, 40, 44));
    QFont title = font();
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    ui::DrawFittedText(painter, QRectF(0, area.height() * 0.12, area.width(), 70), Qt::AlignCenter,
                       QStringLiteral("Mixer QZ Series"));
    QFont sub = font();
    sub.setPixelSize(20);
    painter.setFont(sub);
    painter.setPen(QColor(250, 160, 28));
    ui::DrawFittedText(painter, QRectF(0, area.height() * 0.12 + 80, area.width(), 30), Qt::AlignCenter,
                       QStringLiteral("v0.9.2"));
}

} // namespace qz
