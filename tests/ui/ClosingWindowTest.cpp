// A window's close handling runs once however the window closes, and never when it does not.

#include "platform/ui/ClosingWindow.h"
#include "ui/WidgetEvents.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using qz::ui::ClosingDialog;
using qz::ui::ClosingWindow;

namespace {

// Counts its close handling; refuses close events while `refuse` is set.
template <class Base>
class Counting : public Base {
public:
    using Base::Base;
    int runs = 0;
    bool refuse = false;

protected:
    // Only counts; the base class's own handling isn't called.
    void Form_Unload() override { ++runs; }
    // An ignored event that never reaches Base leaves the window open, as when a program declines
    // to close.
    void closeEvent(QCloseEvent* event) override
    {
        if (refuse)
            event->ignore();
        else
            Base::closeEvent(event);
    }
};

using CountingDialog = Counting<ClosingDialog>;
using CountingMainWindow = Counting<ClosingWindow<QMainWindow>>;
using CountingWindow = Counting<ClosingWindow<QWidget>>;

// The values index Way::runs, so their order has to match the order of the counts there.
enum class Kind { Dialog, MainWindow, PlainWindow };

struct Way {
    const char* name;
    std::function<void(QWidget&)> close;
    // Runs of the handling expected: dialog, main window, plain window.
    int runs[3];
};

// Each call gives a fresh, unshown window with a count of 0. Only the dialog has a Cancel button,
// which the "Cancel" way finds by its object name.
std::unique_ptr<QWidget> Make(Kind kind)
{
    switch (kind) {
    case Kind::Dialog: {
        auto dialog = std::make_unique<CountingDialog>();
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog.get());
        cancel->setObjectName(QStringLiteral("Cancel"));
        QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
        return dialog;
    }
    case Kind::MainWindow: return std::make_unique<CountingMainWindow>();
    case Kind::PlainWindow: return std::make_unique<CountingWindow>(nullptr, Qt::Window);
    }
    return {};
}

// The three Counting classes share no base that holds the count, so each type is tried in turn.
// The last cast is to a reference and throws std::bad_cast for a foreign widget instead of giving
// null.
int Runs(QWidget& window)
{
    if (auto* d = dynamic_cast<CountingDialog*>(&window))
        return d->runs;
    if (auto* m = dynamic_cast<CountingMainWindow*>(&window))
        return m->runs;
    return dynamic_cast<CountingWindow&>(window).runs;
}

void Refuse(QWidget& window)
{
    if (auto* d = dynamic_cast<CountingDialog*>(&window))
        d->refuse = true;
    else if (auto* m = dynamic_cast<CountingMainWindow*>(&window))
        m->refuse = true;
    else
        dynamic_cast<CountingWindow&>(window).refuse = true;
}

} // namespace

// Ten ways on three kinds make 30 cases, each on its own new window, so no count carries over from
// one case to the next.
TEST(ClosingWindow, EveryWayOfClosingRunsTheHandlingOnce)
{
    // A dialog's own ways do nothing to the other windows.
    const auto dialog = [](QWidget& w, const std::function<void(QDialog&)>& close) {
        // For the other two kinds the cast gives null and nothing is called, hence their expected
        // 0 and a window still showing.
        if (auto* d = qobject_cast<QDialog*>(&w))
            close(*d);
    };
    // "closed twice" closes three times in a row and still expects one run. "close refused" tries
    // two ways of closing, and both are turned down, so it expects none.
    const Way ways[] = {
        {"close box", [](QWidget& w) { qz::test::CloseBox(&w); }, {1, 1, 1}},
        {"Escape", [](QWidget& w) { qz::test::SendKey(&w, Qt::Key_Escape); }, {1, 0, 0}},
        {"Cancel",
         [&](QWidget& w) { dialog(w, [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Cancel"))->click(); }); },
         {1, 0, 0}},
        {"accept", [&](QWidget& w) { dialog(w, [](QDialog& d) { d.accept(); }); }, {1, 0, 0}},
        {"done", [&](QWidget& w) { dialog(w, [](QDialog& d) { d.done(7); }); }, {1, 0, 0}},
        {"program close", [](QWidget& w) { w.close(); }, {1, 1, 1}},
        {"program hide", [](QWidget& w) { w.hide(); }, {1, 1, 1}},
        {"closed twice", [](QWidget& w) { w.close(); qz::test::CloseBox(&w); w.hide(); }, {1, 1, 1}},
        {"minimised", [](QWidget& w) { w.showMinimized(); }, {0, 0, 0}},
        {"close refused", [](QWidget& w) { Refuse(w); qz::test::CloseBox(&w); w.close(); }, {0, 0, 0}},
    };
    for (const Way& way : ways) {
        for (Kind kind : {Kind::Dialog, Kind::MainWindow, Kind::PlainWindow}) {
            const int k = static_cast<int>(kind);
            SCOPED_TRACE(testing::Message() << way.name << ", window kind " << k);
            std::unique_ptr<QWidget> window = Make(kind);
            window->show();
            way.close(*window);
            EXPECT_EQ(Runs(*window), way.runs[k]);
            // Ties the count to what is on screen: one run goes with a hidden window, no run with
            // one still open. A minimised window isn't hidden in Qt's sense, so it fits the second
            // case.
            EXPECT_EQ(window->isHidden(), way.runs[k] == 1);
        }
    }
}

TEST(ClosingWindow, EachOpeningArmsTheHandlingAgainFromTheStart)
{
    // A window loads before it is shown: closed before it ever was, it unloads.
    CountingWindow never(nullptr, Qt::Window);
    // There is no show before this close, so the handling can't depend on the window having been
    // visible.
    never.close();
    EXPECT_EQ(never.runs, 1);
    CountingDialog unseen;
    unseen.reject();
    EXPECT_EQ(unseen.runs, 1);

    // Two openings closed in different ways, by reject and then by Escape, add up to 2. If the
    // second show didn't arm the handling again, the count would stay at 1.
    CountingDialog dialog;
    dialog.show();
    dialog.reject();
    dialog.show();
    qz::test::SendKey(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.runs, 2);
}

// A window inside the main window's frame: the frame's close box closes it, minimising the
// frame does not.
TEST(ClosingWindow, AWindowInAFrameClosesWithItsFrame)
{
    QMdiArea area;
    auto* window = new CountingWindow;
    QMdiSubWindow* frame = area.addSubWindow(window);
    // Qt sets this attribute on frames made by addSubWindow. Left on, the first close would delete
    // the frame and the window in it, and the count read afterwards would be gone.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    frame->show();
    frame->showMinimized();
    frame->showNormal();
    // Hiding the area takes the window off screen through its parent, without closing it. Together
    // with the minimising above, this must leave the count at 0.
    area.hide();
    area.show();
    EXPECT_EQ(window->runs, 0);
    frame->close();
    EXPECT_EQ(window->runs, 1);
    frame->show();
    // A child that was hidden explicitly doesn't come back with its parent, so the window is shown
    // by itself as well. The next close then brings the total from 1 to 2.
    window->show();
    frame->close();
    EXPECT_EQ(window->runs, 2);
}
