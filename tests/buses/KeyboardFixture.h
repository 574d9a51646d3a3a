#pragma once
// The program on line with a simulated mixer of one family (the test's parameter, 16 or 28), its
// screens shown and active, and the means to check where the engineer's keys would go: press an
// EDIT key, type keys to the window that has the keyboard, name the widget that has it, and see
// what reached the mixer and the record.

#include "shell/ShellFixture.h"

#include "link/CommandFrame.h"
#include "platform/net/AnnounceListener.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmEditButton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qz::test {

class KeyboardFixture : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    int FamilyIndex() const { return GetParam() == 28 ? 1 : 0; }

    // The program with the family's screens in front, shown and active, and a simulated mixer of
    // the family on line in slot 0.
    void StartOnLine()
    {
        ASSERT_TRUE(Start());
        buses::LabelSelectMixer_Click(Ctx().Buses, FamilyIndex());
        qzsim::SimConfig config;
        config.family = GetParam();
        config.modelCode = GetParam() == 16 ? 0 : 16;
        config.host = QStringLiteral("127.0.0.3");
        // Another client's changes reach the program's listener.
        config.forwardPort = static_cast<quint16>(Ctx().UDP->LocalPort());
        sim_ = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim_->Start());
        WaitForAnswersOf(sim_);
        ASSERT_EQ(Ctx().TcpLink->OpenLink(0, config.host, sim_->Port(), 2000), 0);
        DeviceEntry& entry = Ctx().Image.DeviceTable[0];
        entry.Connected = -1;
        entry.InUse = -1;
        entry.Host = config.host.toStdString();
        Ctx().Link.ClientId = 1;
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    // Another client's change, as the mixer forwards it; the program has dealt with it when this
    // returns.
    void Receive(const std::vector<uint8_t>& frame)
    {
        int received = 0;
        const QMetaObject::Connection counting =
            QObject::connect(Ctx().UDP.get(), &net::AnnounceListener::MsgReceived, [&received] { ++received; });
        sim_->InjectFrame(frame);
        QDeadlineTimer deadline(testsupport::kAnswerWaitMs);
        while (received == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(counting);
        ASSERT_EQ(received, 1);
    }

    // A parameter command of another client (its id 2), eight argument bytes.
    static std::vector<uint8_t> OtherClientsCommand(uint8_t code, std::array<uint8_t, 8> args)
    {
        std::vector<uint8_t> frame{0xF0, 0x16, 0x02, code};
        frame.insert(frame.end(), args.begin(), args.end());
        frame.push_back(0xF7);
        return frame;
    }

    buses::FrmEditButton* EditPanel()
    {
        return FamilyIndex() == 1 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton;
    }

    void Press(int index)
    {
        ui::ShapeSwitch* key = EditPanel()->PageButton(index);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isVisible());
        QTest::mouseClick(key, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Keys as the engineer types them: to the window that has the keyboard, which hands them to
    // its focus widget, if any. Digits, then Enter.
    static void Type(const char* keys)
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        for (const char* key = keys; *key != '\0'; ++key)
            QTest::keyClick(window, *key);
        QTest::keyClick(window, Qt::Key_Return);
    }

    // Keys that move a knob, a fader or a list.
    static void PressArrows()
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(window, key);
    }

    std::vector<uint8_t> Record()
    {
        const std::span<uint8_t> bytes = SelectedStateRecord(Ctx().Image, FamilyIndex());
        return {bytes.begin(), bytes.end()};
    }

    // The frames the mixer got beside the meter poll and memory reads, which change nothing.
    std::vector<std::string> Edits() const
    {
        std::vector<std::string> edits;
        for (const qzsim::LogEntry& entry : sim_->Log()) {
            if (entry.kind != qzsim::LogEntry::Kind::Frame || entry.bytes.size() < 4)
                continue;
            const int code = entry.bytes[3];
            if (code != CmdMeterPoll && code != CmdMemRead)
                edits.push_back("code " + std::to_string(code));
        }
        return edits;
    }

    void ClearEdits() { sim_->ClearLog(); }

    static std::string FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            return "nothing";
        std::string name = focus->metaObject()->className();
        if (auto* f = qobject_cast<const QMdiSubWindow*>(focus))
            name += std::string(" of ") + (f->widget() ? f->widget()->metaObject()->className() : "none");
        for (const QWidget* w = focus->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (!w->objectName().isEmpty())
                return name + " in " + w->objectName().toStdString();
        }
        return name;
    }

    // The keyboard is in a box, knob, list or any other control of a screen: below the screen
    // a frame of the workspace holds, not on the frame or the screen itself.
    static bool KeyboardInAControl() { return IsControl(QApplication::focusWidget()); }

public:
    // A widget below the screen a frame of the workspace holds.
    static bool IsControl(const QWidget* widget)
    {
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (const auto* frame = qobject_cast<const QMdiSubWindow*>(w))
                return widget != frame && widget != frame->widget();
        }
        return false;
    }

protected:

    std::unique_ptr<qzsim::Simulator> sim_;
    ui::ScopedPromptAnswers answers_{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
};

} // namespace qz::test
