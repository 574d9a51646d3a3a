// A steady meter answer, painted on every console screen of a family at once, writes no widget
// property the second time: no widget repaints, moves, resizes, shows, hides or changes its tip.
#include "ShellFixture.h"

#include "platform/ui/MeterWrites.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/MeterPoll.h"

#include <QApplication>
#include <QEvent>

namespace qz::test {

namespace {

// Counts, on every widget of the program, the events a property write leaves behind.
class WidgetWriteCounter : public QObject {
public:
    // The filter is installed on the application for the life of the object, so the scope that
    // holds a counter marks exactly which event deliveries it counts.
    WidgetWriteCounter() { qApp->installEventFilter(this); }
    ~WidgetWriteCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter also sees events of timers and other plain objects, which are no
        // sign of a painted property.
        if (watched->isWidgetType()) {
            switch (event->type()) {
            case QEvent::Paint:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ToolTipChange:
            case QEvent::EnabledChange:
            case QEvent::StyleChange:
                ++count_;
                break;
            default:
                break;
            }
        }
        // Returning false lets each event go on to its widget, so counting changes nothing on
        // screen.
        return false;
    }

private:
    int count_ = 0;
};

// Each meter at its own level, some clipping, some gates and reductions.
std::vector<uint8_t> Answer(uint8_t seed)
{
    // With seed 7, byte 0 is 7 and byte 11 is (143 + 7) % 150 = 0. Raising the seed by one changes
    // every byte, so seeds 7 and 8 agree nowhere.
    std::vector<uint8_t> block(600);
    for (size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<uint8_t>((k * 13 + seed) % 150);
    return block;
}

void Settle()
{
    // Handling one event may post another, such as a repaint after a resize, so the queue is run
    // more than once.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct FamilyScreens {
    int simFamily;
    std::vector<QWidget*> (*screens)(const ShellScreens&);
};

std::vector<QWidget*> Screens16(const ShellScreens& s)
{
    return {s.FrmInputMix, s.FrmBusEfx, s.FrmFaderSelect, s.FrmFaderMonitor, s.FrmMainOut,
            s.FrmOutput28, s.FrmAux,    s.FrmMaster,      s.FrmInputPar};
}

std::vector<QWidget*> Screens28(const ShellScreens& s)
{
    return {s.FrmInputMix28, s.FrmBusEfx28, s.FrmFaderSelect28, s.FrmFaderMonitor28, s.FrmMainOut,
            s.FrmOutput28,   s.FrmAux,      s.FrmMaster,        s.FrmInputPar28};
}

} // namespace

class SteadyMeterSceneTest : public ShellFixture {};

TEST_F(SteadyMeterSceneTest, SecondPaintOfTheSameAnswerWritesNothing)
{
    for (const FamilyScreens& f : {FamilyScreens{16, Screens16}, FamilyScreens{28, Screens28}}) {
        SCOPED_TRACE(f.simFamily);
        StartWithMixer(f.simFamily);
        Main().show();
        for (QWidget* screen : f.screens(Ctx().Screens)) {
            ASSERT_NE(screen, nullptr);
            MDIFrmMain::BringScreenToFront(screen);
        }
        Ctx().Image.InputParShown[0] = true;
        Ctx().Shell.OutputShown[0] = true;
        Ctx().Shell.AuxShown[0] = true;
        Ctx().Shell.MasterShown[0] = true;
        // The show and raise events must be spent here, or they would reach the first counter and
        // satisfy its check without any meter write.
        Settle();

        for (int view : {0, 1}) {
            SCOPED_TRACE(view);
            Ctx().Connect.SelectedBus[0] = static_cast<int16_t>(view);
            Sim().SetMeterScene({Answer(static_cast<uint8_t>(7 + view))});
            {
                // A new answer does reach the screens: the counter sees its writes.
                WidgetWriteCounter moved;
                // The baseline is read just before the tick, so only writes made from here on
                // count.
                const auto writes = ui::MeterWriteCount();
                Main().Meters().Tick();
                Settle();
                EXPECT_GT(ui::MeterWriteCount(), writes);
                EXPECT_GT(moved.Count(), 0);
            }
            // The first counter is gone and its repaints are settled by now, so this one sees only
            // what the second tick causes.
            WidgetWriteCounter steady;
            const auto writes = ui::MeterWriteCount();
            // The scene is not set again, so this tick gets the same answer as the one before.
            Main().Meters().Tick();
            Settle();
            EXPECT_EQ(ui::MeterWriteCount(), writes);
            EXPECT_EQ(steady.Count(), 0);
        }
        // Each family needs a fresh fixture. The closing SetUp leaves one standing for the
        // TearDown that the framework itself runs after the test.
        TearDown();
        SetUp();
    }
}

} // namespace qz::test
