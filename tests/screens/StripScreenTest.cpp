// The strip screens of both families on the widget kit: the widgets follow the strip looks,
// user gestures on the kit reach the strips, and each family's MAIN view is rendered to a PNG.
#include "FakeStripHost.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PanKnob.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VerticalFader.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"
#include "support/Screenshot.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

void FillScene(FakeStripHost& host, int family)
{
    const int strips = family == 1 ? 30 : 16;
    auto rec = family == 1 ? std::span<uint8_t>(qz::RecordBytes(host.image->DeviceState28[0]))
                           : std::span<uint8_t>(qz::RecordBytes(host.image->DeviceState16[0]));
    const auto& map = RecordMapFor(family);
    for (int ch = 0; ch < strips; ++ch) {
        if (family == 1)
            host.image->InputNames28[static_cast<size_t>(ch)] = "Ch " + std::to_string(ch + 1);
        else
            host.image->InputNames16[static_cast<size_t>(ch)] = "Ch " + std::to_string(ch + 1);
        rec[static_cast<size_t>(map.inFader + ch)] = static_cast<uint8_t>(60 + 7 * ch % 131);
        rec[static_cast<size_t>(map.inPan + ch)] = static_cast<uint8_t>(4 * ch % 61);
    }
    WriteMask(rec, InMuteMaskRef(map), 0b0100'1000);
    WriteMask(rec, InSoloMaskRef(map), ~0u & ~0b10u);
    WriteMask(rec, DcaMaskRef(map, 1), 0b1100);
    WriteMask(rec, MuteGroupMaskRef(map, 0), 0b0011'0000);
    host.pairLinked[static_cast<size_t>(family)][0][1] = 1;
    host.pairLinked[static_cast<size_t>(family)][0][5] = 1;
    host.image->InputParShown[0] = true;
    host.selectedInput[0] = 4;
}

qz::MeterValues MeterScene()
{
    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    for (int ch = 0; ch < 30; ++ch) {
        m.MeterDb[static_cast<size_t>(4 * ch + 2)] = -40.0f + ch;
        m.MeterDb[static_cast<size_t>(4 * ch + 3)] = -50.0f + 1.5f * ch;
        m.MeterFlagBits[static_cast<size_t>(ch)] = ch % 3 == 0;
    }
    m.MeterClip[3] = 1;
    for (int ch = 0; ch < 30; ++ch) {
        m.MeterDb[static_cast<size_t>(248 + ch)] = 0.0f; // no gain reduction
        m.MeterDb[static_cast<size_t>(558 + ch)] = 0.0f;
    }
    m.MeterDb[248 + 2] = -6.0f;
    m.MeterDb[558 + 2] = -6.0f;
    return m;
}

template <typename Screen>
void RenderMainView(int family, const char* name)
{
    FakeStripHost host;
    FillScene(host, family);
    Screen screen(host);
    screen.Form_Load();
    const auto meters = MeterScene();
    screen.PaintInputStripMeters(meters, 0);
    screen.PaintGateLeds(meters);
    screen.PaintInputGainReduction(meters, 0);
    EXPECT_TRUE(host.sent.empty());
    const QString path = qz::test::ScreenshotPath(QString::fromLatin1(name));
    ASSERT_TRUE(qz::test::SaveScreenshot(&screen, path, 2.0));
    EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST(StripScreens, MainViewScreenshots)
{
    RenderMainView<FrmInputMix>(0, "strips16_main");
    RenderMainView<FrmInputMix28>(1, "strips28_main");
}

TEST(StripScreens, WidgetsFollowTheLooks)
{
    FakeStripHost host;
    FillScene(host, 0);
    FrmInputMix screen(host);
    screen.Form_Load();
    InputStripWidget* strip = screen.Strip(3);
    EXPECT_EQ(strip->Fader()->position(), screen.Console().Look(3).sliderPosition);
    EXPECT_EQ(strip->LevelBox()->text().toStdString(), screen.Console().Look(3).levelText);

    host.views[0] = 2;
    screen.InitFrmInputMix();
    EXPECT_EQ(strip->Fader()->steps(), 131);
    EXPECT_TRUE(strip->Pan()->isHidden() || strip->Pan()->parentWidget()->isHidden());

    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    m.MeterDb[100 + 16 + 3] = -10.0f; // AUX2 send of channel 3
    screen.PaintInputStripMeters(m, 2);
    EXPECT_FLOAT_EQ(strip->MeterRight()->coverHeight(), 915.0f);
}

bool Shown(const QWidget* strip, const char* name)
{
    const auto* control = strip->findChild<const QWidget*>(QString::fromLatin1(name));
    return control != nullptr && control->isVisibleTo(strip);
}

TEST(StripScreens, ViewTableShowsTheControlsOfEachView)
{
    struct Case {
        int family;
        int view;
        int strip;
        uint8_t efxLink;
        bool content;
        bool main;
    };
    const Case cases[] = {
        {0, 0, 4, 0, true, true},  {0, 3, 4, 0, true, false},  {0, 6, 4, 0, true, false},
        {1, 0, 20, 0, true, true}, {1, 5, 20, 0, true, false}, {1, 8, 20, 0, false, false},
        {1, 8, 20, 2, true, false}, {1, 13, 3, 0, false, false}, {1, 13, 20, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " view " << c.view << " strip " << c.strip);
        FakeStripHost host;
        host.image->DeviceState28[0].EfxLinkMask = c.efxLink;
        std::unique_ptr<InputStripScreen> screen;
        if (c.family == 1)
            screen = std::make_unique<FrmInputMix28>(host);
        else
            screen = std::make_unique<FrmInputMix>(host);
        screen->InitFrmInputMix(); // from MAIN ...
        host.views[0] = c.view;
        screen->InitFrmInputMix(); // ... to the view
        const QWidget* strip = screen->Strip(c.strip);
        EXPECT_EQ(Shown(strip, "ImgSlInGain"), c.content);
        EXPECT_EQ(Shown(strip, "TextInGain"), c.content);
        EXPECT_EQ(Shown(strip, "ImageInSolo"), c.content);
        EXPECT_EQ(Shown(strip, "ImageInSoloGroup3"), c.content);
        EXPECT_EQ(Shown(strip, "ImageEnableDCA_AFL2"), c.content);
        EXPECT_EQ(Shown(strip, "FramePanPot"), c.content && c.main);
        EXPECT_EQ(Shown(strip, "ImageInMute"), c.content && c.main);
        EXPECT_EQ(Shown(strip, "ImageInMuteGroup1"), c.content && c.main);
        EXPECT_EQ(Shown(strip, "ImageSoloPFL"), c.content && c.main);
        EXPECT_EQ(Shown(strip, "ShapeLedNG"), c.content && c.main);
        EXPECT_EQ(Shown(strip, "FrameAuxPafl"), c.content && !c.main);
        if (c.content) {
            const auto* meter = strip->findChild<const QWidget*>(QStringLiteral("FrameMeter"));
            EXPECT_NEAR(qz::ui::PixelsToTwips(meter->height()), c.main ? 1510.0 : 2220.0, 15.0);
            EXPECT_EQ(screen->Strip(c.strip)->Fader()->steps(), c.main ? 191 : 131);
        }
    }
}

TEST(StripScreens, DragOnTheKnobStopsAtBothEnds)
{
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    screen.show();
    qz::ui::VerticalFader* fader = screen.Strip(2)->Fader();
    const QRect knob = fader->rect();
    // Press on the knob (at code 0 it sits at the bottom of the travel), then drag far up.
    const QPoint grab(knob.center().x(), knob.bottom() - 5);
    QTest::mousePress(fader, Qt::LeftButton, {}, grab);
    QMouseEvent up(QEvent::MouseMove, QPointF(grab.x(), -2000), fader->mapToGlobal(QPointF(grab.x(), -2000)),
                   Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fader, &up);
    EXPECT_EQ(screen.Console().Look(2).levelText, "12");
    EXPECT_DOUBLE_EQ(screen.Console().Look(2).knobTop, 1300.0);
    QMouseEvent down(QEvent::MouseMove, QPointF(grab.x(), 5000), fader->mapToGlobal(QPointF(grab.x(), 5000)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fader, &down);
    QTest::mouseRelease(fader, Qt::LeftButton, {}, grab);
    EXPECT_EQ(screen.Console().Look(2).levelText, "-00");
    EXPECT_DOUBLE_EQ(screen.Console().Look(2).knobTop, 3760.0);
}

TEST(StripScreens, DoubleClickOnTheKnobGivesZeroDecibels)
{
    for (int view : {0, 3}) {
        FakeStripHost host;
        host.views[0] = view;
        host.pairLinked[0][0][1] = 1;
        FrmInputMix screen(host);
        screen.Form_Load();
        screen.show();
        qz::ui::VerticalFader* fader = screen.Strip(2)->Fader();
        const QPoint knob(fader->rect().center().x(), fader->rect().bottom() - 5);
        QTest::mouseDClick(fader, Qt::LeftButton, {}, knob);
        EXPECT_EQ(screen.Console().Look(2).levelText, "0") << view;
        EXPECT_EQ(screen.Console().Look(3).levelText, "0") << view;
        ASSERT_FALSE(host.sent.empty());
        EXPECT_EQ(host.sent.back().args[1], 131);

        host.sent.clear();
        host.controlsBeingSet = true;
        QTest::mouseDClick(screen.Strip(5)->Fader(), Qt::LeftButton, {}, knob);
        EXPECT_EQ(screen.Console().Look(5).levelText, "-00");
        EXPECT_TRUE(host.sent.empty());
    }
}

TEST(StripScreens, TypedLevelThroughTheBox)
{
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    screen.show();
    QLineEdit* box = screen.Strip(1)->LevelBox();
    box->clear();
    QTest::keyClicks(box, "5,5");
    EXPECT_EQ(box->text(), QStringLiteral("5.5"));
    box->setText(QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(host.sent.back().args[1], 191);
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("?"));
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->text(), QStringLiteral("??"));
    EXPECT_EQ(qz::ui::PromptService::instance().history().size(), 2u);

    // Text typed without Enter stays until the next fill rewrites the box.
    box->setText(QStringLiteral("-7"));
    screen.PaintInputStripMeters(qz::MeterValues{}, 0);
    EXPECT_EQ(box->text(), QStringLiteral("-7"));
    screen.InitFrmInputMix();
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST(StripScreens, ScrollButtonsMoveTheStripFrame)
{
    FakeStripHost host;
    FrmInputMix28 screen(host);
    screen.Form_Load();
    screen.SetStripScroll28(5);
    screen.LabelLeftRightClick_MouseDown(0);
    EXPECT_EQ(screen.StripScroll28(), 4);
    EXPECT_TRUE(screen.RepeatRunning());
    for (int expected : {3, 2, 1, 0, 0}) {
        screen.TimerLeftRight_Timer();
        EXPECT_EQ(screen.StripScroll28(), expected);
    }
    screen.LabelLeftRightClick_MouseUp(0);
    EXPECT_FALSE(screen.RepeatRunning());
    screen.LabelLeftRightClick_MouseDown(2);
    EXPECT_EQ(screen.StripScroll28(), 16);
    EXPECT_NEAR(screen.StripFrameLeft(), -735.0 * 16, 15.0);
    EXPECT_DOUBLE_EQ(host.overviewLeft, -735.0 * 16);
}

} // namespace
