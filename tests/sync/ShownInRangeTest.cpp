// A record that holds values beyond their laws, as a damaged preset or another client may leave
// it, looks on screen as values within the boxes: every box that takes a typed number shows a
// number within its range and every list shows an entry, on every screen of both families,
// through every fill the program runs and after received parameter messages and memory blocks
// that carry such values. The delay boxes are the one exception: they show the delay as the
// mixer holds it.

#include "shell/ShellFixture.h"

#include "EveryScreenFill.h"
#include "MemoryBlockFrame.h"

#include "link/ReceiveDispatch.h"
#include "link/ReceivedHandlers.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ValueField.h"
#include "state/DeviceImage.h"
#include "state/MemoryImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace qz {
namespace {

// The widget's place on its screen, and the caption beside it.
std::string NameOf(const QWidget* widget)
{
    std::string path;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        path = name.toStdString() + (path.empty() ? "" : "/" + path);
    }
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    path += " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    if (const QWidget* parent = widget->parentWidget())
        for (const QObject* child : parent->children())
            if (const auto* caption = qobject_cast<const QLabel*>(child))
                return path + " \"" + caption->text().toStdString() + "\"";
    return path;
}

// On view on its screen: no part between it and its screen (a window, or the content of a
// window of the main window, shown or not) is hidden.
bool OnViewOnItsScreen(const QWidget* widget)
{
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr)
            return true;
        if (w->isHidden())
            return false;
    }
    return true;
}

class ShownInRangeTest : public test::ShellFixture, public testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam() == 28 ? 1 : 0; }

    std::span<uint8_t> State()
    {
        return Family() == 1 ? std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceState28[0]))
                             : std::span<uint8_t>(RecordBytes(Ctx().Image.DeviceState16[0]));
    }

    void StartFamily()
    {
        ASSERT_TRUE(Start());
        AppContext& c = Ctx();
        c.Image.SelectedDevice = 0;
        c.Image.SelectedFamily = Family() == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
        c.Image.InputParShown[0] = true;
        c.Shell.MasterShown[0] = true;
        c.Shell.AuxShown[0] = true;
        c.Shell.EditEfxShown[0] = true;
    }

    // Every box and list on view, on every screen; the first fault each one showed.
    void Check(const std::string& step)
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (const auto* field = qobject_cast<const ui::ValueField*>(widget)) {
                const auto range = field->typedRange();
                if (!range || field->objectName() == QStringLiteral("TextInDly") || !OnViewOnItsScreen(field))
                    continue;
                const QString text = field->textBox()->displayText();
                const std::optional<double> value = ui::ParseTypedNumber(text);
                if (!value || *value < range->first || *value > range->second)
                    faults.try_emplace(NameOf(field), "shows \"" + text.toStdString() + "\" after " + step);
            } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
                if (list->count() > 0 && list->currentIndex() < 0 && OnViewOnItsScreen(list))
                    faults.try_emplace(NameOf(list), "shows no entry after " + step);
            }
        }
    }

    void ExpectNoFaults()
    {
        std::vector<std::string> found;
        for (const auto& [widget, fault] : faults)
            found.push_back(widget + " " + fault);
        EXPECT_EQ(found, std::vector<std::string>{});
    }

    // A parameter message of `code` with random arguments; targets and indexes kept small so
    // that most of them name a control on view.
    std::vector<uint8_t> RandomFrame(int code)
    {
        std::vector<uint8_t> frame{0xF0, 0x16, 9, static_cast<uint8_t>(code)};
        frame.push_back(static_cast<uint8_t>(random() % 4));
        frame.push_back(static_cast<uint8_t>(random() % 8));
        while (frame.size() < 16)
            frame.push_back(static_cast<uint8_t>(random()));
        frame.push_back(0xF7);
        return frame;
    }

    // A memory block of random bytes over the mix memory, as a recall of a damaged preset
    // brings it.
    std::vector<uint8_t> RandomBlock(int start, int count)
    {
        std::vector<uint8_t> data(static_cast<size_t>(count));
        for (uint8_t& byte : data)
            byte = static_cast<uint8_t>(random());
        return synctest::MemoryBlockFrame(start, data);
    }

    std::mt19937 random{7};
    std::map<std::string, std::string> faults;
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord& record) {
        return record.buttons == ui::PromptButtons::YesNo ? ui::PromptAnswer::No : ui::PromptAnswer::Ok;
    }};
};

TEST_P(ShownInRangeTest, EveryFillShowsARecordBeyondItsLawsWithinTheBoxes)
{
    StartFamily();
    for (const uint32_t seed : {21u, 22u}) {
        random.seed(seed);
        for (uint8_t& byte : State())
            byte = static_cast<uint8_t>(random());
        synctest::FillEveryScreen(Ctx(), Family(), [&](const std::string& step) {
            Check("seed " + std::to_string(seed) + ", " + step);
        });
    }
    ExpectNoFaults();
}

// Another client's messages and memory blocks with such values reach the screens on view.
TEST_P(ShownInRangeTest, ReceivedValuesBeyondTheirLawsAreShownWithinTheBoxes)
{
    StartFamily();
    synctest::ReadAsAtConnect(Ctx(), Family());
    const synctest::OpenEqEditors editors(Ctx());
    const int memoryEnd = Family() == 1 ? kMemorySize28 : kMemorySize16;
    for (int start = kSetupBlockSize; start < memoryEnd; start += 256) {
        RC_CommandHandler(Ctx().Link, 0, RandomBlock(start, std::min(256, memoryEnd - start)));
        Check("memory block at " + std::to_string(start));
    }
    for (int round = 0; round < 8; ++round) {
        for (const ReceivedCommand& command : kReceivedCommands) {
            // The memory blocks are above; a factory reload, a recall or a store reads the mixer again.
            if (command.code == 17 || command.code == 23 || command.code == 55 || command.code == 56)
                continue;
            RC_CommandHandler(Ctx().Link, 0, RandomFrame(command.code));
            Check(command.handlerName);
        }
    }
    ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Families, ShownInRangeTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz
