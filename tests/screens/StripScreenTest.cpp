// The strip screens of both families on the widget kit: the widgets follow the strip looks,
// user gestures on the kit reach the strips, and each family's MAIN view is rendered to a PNG.
#include "FakeStripHost.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PanKnob.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VerticalFader.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "screens/strips/InputStripWidget.h"
#include "support/Screenshot.h"
#include "ui/LevelBoxTexts.h"
#include "ui/TextRoutes.h"
#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

// Writes a varied scene straight into the host's image, through a span over the family's record,
// so it has to run before the screen loads. Family 1 has 30 strips, the other 16.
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
        // The remainder is taken before 60 is added, so codes run from 60 to 186 (strip 18: 126 +
        // 60), inside the 191 steps of a MAIN fader. Pan codes stay within 0 to 60 in the same
        // way.
        rec[static_cast<size_t>(map.inFader + ch)] = static_cast<uint8_t>(60 + 7 * ch % 131);
        rec[static_cast<size_t>(map.inPan + ch)] = static_cast<uint8_t>(4 * ch % 61);
    }
    // Bit n stands for strip n counted from 0: mute covers strips 3 and 6, and the solo mask below
    // leaves only bit 1 clear.
    WriteMask(rec, InMuteMaskRef(map), 0b0100'1000);
    WriteMask(rec, InSoloMaskRef(map), ~0u & ~0b10u);
    WriteMask(rec, DcaMaskRef(map, 1), 0b1100);
    WriteMask(rec, MuteGroupMaskRef(map, 0), 0b0011'0000);
    // The last index is the pair, so 1 links strips 2 and 3, and 5 links strips 10 and 11.
    host.pairLinked[static_cast<size_t>(family)][0][1] = 1;
    host.pairLinked[static_cast<size_t>(family)][0][5] = 1;
    host.image->InputParShown[0] = true;
    host.selectedInput[0] = 4;
}

// Gives each strip's two MAIN meters, at 4 * ch + 2 and 4 * ch + 3, levels that rise with the
// channel: strip 0 gets -40 and -50 dB, strip 29 gets -11 and -6.5.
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
        // These entries hold gain reduction, where rest is 0 dB; the -60 left by the fill would
        // read as 60 dB of reduction. Only strip 2 then gets 6 dB.
        m.MeterDb[static_cast<size_t>(248 + ch)] = 0.0f; // no gain reduction
        m.MeterDb[static_cast<size_t>(558 + ch)] = 0.0f;
    }
    m.MeterDb[248 + 2] = -6.0f;
    m.MeterDb[558 + 2] = -6.0f;
    return m;
}

// The colour the picture shows at a point of one of the screen's widgets.
QRgb PictureColour(const QImage& picture, const QWidget& screen, const QWidget& widget, QPoint local,
                   double scale)
{
    // A widget knows only its own coordinates, so the point is moved to the screen's and then
    // scaled, because the picture has more pixels than the screen: at scale 2, (10, 5) is read at
    // (20, 10).
    const QPoint at = widget.mapTo(&screen, local);
    return picture.pixel(static_cast<int>(at.x() * scale), static_cast<int>(at.y() * scale));
}

// Runs one family's screen through load, three meter paints and a saved picture, then samples
// colours in the picture read back from disk, so a file that can't be read fails as well. The host
// is filled before Form_Load, since loading takes the strips' state from it.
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
    // Loading and painting only show state; a message here would mean that opening the screen
    // alone writes to the mixer.
    EXPECT_TRUE(host.sent.empty());
    const QString path = qz::test::ScreenshotPath(QString::fromLatin1(name));
    constexpr double kScale = 2.0;
    ASSERT_TRUE(qz::test::SaveScreenshot(&screen, path, kScale));

    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The selected channel's caption box (channel 5) is orange, its neighbour's grey; the spot is
    // inside the box, left of the caption text.
    const auto captionFill = [&](int strip) {
        // The template keyword is needed because the type behind screen.Strip depends on Screen. A
        // caption that isn't found yields colour 0, which fails the comparison instead of
        // crashing.
        const auto* caption = screen.Strip(strip)->template findChild<QWidget*>(QStringLiteral("LabelInChn"));
        return caption ? PictureColour(picture, screen, *caption, {4, caption->height() / 2}, kScale) : QRgb{};
    };
    EXPECT_EQ(captionFill(4), qz::ui::kActiveOrange);
    EXPECT_EQ(captionFill(3), qz::ui::kIdleFill);
    // Channel 1's meter at -40 dB: the cover hides the top of the column, the bottom is lit.
    const qz::ui::MeterColumn* meter = screen.Strip(0)->MeterLeft();
    EXPECT_EQ(PictureColour(picture, screen, *meter, {meter->width() / 2, 2}, kScale), qz::ui::kMeterCover);
    EXPECT_NE(PictureColour(picture, screen, *meter, {meter->width() / 2, meter->height() - 3}, kScale),
              qz::ui::kMeterCover);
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

    // InitFrmInputMix is what brings a new view to the widgets, so it has to follow the change.
    host.views[0] = 2;
    screen.InitFrmInputMix();
    EXPECT_EQ(strip->Fader()->steps(), 131);
    EXPECT_TRUE(strip->Pan()->isHidden() || strip->Pan()->parentWidget()->isHidden());

    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    // The AUX2 sends start at 100 + 16, so this is entry 119. At -10 dB the cover hides 915 of the
    // 2235 it has at rest outside MAIN.
    m.MeterDb[100 + 16 + 3] = -10.0f; // AUX2 send of channel 3
    screen.PaintInputStripMeters(m, 2);
    EXPECT_FLOAT_EQ(strip->MeterRight()->coverHeight(), 915.0f);
}

// isVisibleTo answers whether the control would show if the strip did, so the screen need not be
// on display. A control that can't be found counts as not shown.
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
    // In family 1, strip 20 is empty in view 8 until bit 1 of the link mask is set, and view 13
    // fills strip 20 but not strip 3.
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
        // Going through MAIN first tests the change of view, where controls left over from MAIN
        // have to be hidden, not just a first layout.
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
        EXPECT_EQ(Shown(strip, "LabelInMicLine"), c.content);
        // Out of sight in every view, and never hidden.
        for (const char* name : {"ImagePhase", "ImagePhantom", "FrameEnableDCA_PFL", "ImageEnableDCA_PFL4"})
            EXPECT_TRUE(Shown(strip, name)) << name;
        if (c.content) {
            const auto* meter = strip->findChild<const QWidget*>(QStringLiteral("FrameMeter"));
            // Widget heights are whole pixels, and 15 twips is one pixel at 96 dpi, hence the
            // tolerance.
            EXPECT_NEAR(qz::ui::PixelsToTwips(meter->height()), c.main ? 1510.0 : 2220.0, 15.0);
            EXPECT_EQ(screen->Strip(c.strip)->Fader()->steps(), c.main ? 191 : 131);
        }
    }
}

QString SourceCaption(const QWidget* strip)
{
    const auto* label = strip->findChild<const QLabel*>(QStringLiteral("LabelInMicLine"));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// ShowChannelfader hides a strip's contents with 0 and brings them back with 1. The controls
// parked outside the strip don't take part, and the caption's text survives.
TEST(StripScreens, ShowChannelfaderHidesTheSourceCaptionWithTheStripsContents)
{
    FakeStripHost host;
    FrmInputMix28 screen(host);
    screen.Form_Load();
    const QWidget* strip = screen.Strip(17);
    screen.ShowChannelfader(0, 17);
    EXPECT_FALSE(Shown(strip, "LabelInMicLine"));
    EXPECT_FALSE(Shown(strip, "LabelInChn"));
    for (const char* name : {"ImagePhase", "ImagePhantom", "FrameEnableDCA_PFL"})
        EXPECT_TRUE(Shown(strip, name)) << name;
    screen.ShowChannelfader(1, 17);
    EXPECT_TRUE(Shown(strip, "LabelInMicLine"));
    EXPECT_EQ(SourceCaption(strip), QStringLiteral("LINE"));
}

TEST(StripScreens, OutOfSightControlsLieBeyondTheStrip)
{
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    const QWidget* strip = screen.Strip(2);
    for (const char* name : {"ImagePhase", "ImagePhantom"}) {
        const auto* indicator = strip->findChild<const QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(indicator, nullptr) << name;
        // A child is clipped to its parent, so an x at or past the strip's width keeps it out of
        // sight without hiding it.
        EXPECT_GE(indicator->x(), strip->width()) << name;
    }
    const auto* frame = strip->findChild<const QWidget*>(QStringLiteral("FrameEnableDCA_PFL"));
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(frame->y(), strip->height());
    int buttons = 0;
    bool captioned = false;
    for (const QObject* child : frame->children()) {
        buttons += child->objectName().startsWith(QStringLiteral("ImageEnableDCA_PFL")) ? 1 : 0;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            captioned = captioned || label->text() == QStringLiteral("DCA PFL");
    }
    EXPECT_EQ(buttons, 4);
    EXPECT_TRUE(captioned);
}

// Strips start with the source their channel's inputs are designed for; a caption set from
// outside outlives every fill, also while its strip is hidden.
TEST(StripScreens, SourceCaptionsStartAsDesignedAndKeepWhatIsSet)
{
    struct Case {
        int family;
        int channel;
        const char* caption;
    };
    // The cases sit on both sides of each change of source: after channels 7 and 11 in family 0,
    // after 15 and 23 in family 1.
    const Case designed[] = {{0, 0, "MIC"},   {0, 7, "MIC"},   {0, 8, "LINE"},  {0, 11, "LINE"},
                             {0, 12, "DANTE"}, {0, 15, "DANTE"}, {1, 15, "MIC"},  {1, 16, "LINE"},
                             {1, 23, "LINE"},  {1, 24, "DANTE"}, {1, 29, "DANTE"}};
    FakeStripHost host;
    FrmInputMix screen16(host);
    FrmInputMix28 screen28(host);
    screen16.Form_Load();
    screen28.Form_Load();
    for (const Case& c : designed) {
        // The two screens are different types, so one side is cast to the shared base to give the
        // conditional a common type.
        const InputStripScreen& screen = c.family == 1 ? static_cast<InputStripScreen&>(screen28) : screen16;
        EXPECT_EQ(SourceCaption(screen.Strip(c.channel)), QString::fromLatin1(c.caption))
            << c.family << " " << c.channel;
    }

    host.views[0] = 13; // FX7: strips 0..15 hidden
    screen28.InitFrmInputMix();
    screen28.SetInMicLineCaption(3, "USB");
    // Family 1 ends at strip 29, so index 30 has to be ignored rather than reach past the strips.
    screen28.SetInMicLineCaption(30, "LINE"); // no such strip
    host.views[0] = 0;
    screen28.InitFrmInputMix();
    EXPECT_TRUE(Shown(screen28.Strip(3), "LabelInMicLine"));
    EXPECT_EQ(SourceCaption(screen28.Strip(3)), QStringLiteral("USB"));
    EXPECT_EQ(screen28.Console().Look(3).sourceCaption, "USB");
    EXPECT_TRUE(host.sent.empty());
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
    // The move is built by hand to place it far outside the fader with the left button still held,
    // as in a real drag; a y of -2000 has to stop at the top code.
    QMouseEvent up(QEvent::MouseMove, QPointF(grab.x(), -2000), fader->mapToGlobal(QPointF(grab.x(), -2000)),
                   Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(fader, &up);
    EXPECT_EQ(screen.Console().Look(2).levelText, "12");
    // Knob tops run from 1300 at the top code to 3760 at code 0, a travel of 2460.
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
    // Both scales put 0 dB at code 131, but it is the top code in view 3 and 60 below the top in
    // MAIN. Strip 2 is linked with 3, so the partner has to follow.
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
        // While the program sets controls, a gesture must not count as the user's change: strip 5
        // stays at code 0 and nothing is sent.
        host.controlsBeingSet = true;
        QTest::mouseDClick(screen.Strip(5)->Fader(), Qt::LeftButton, {}, knob);
        EXPECT_EQ(screen.Console().Look(5).levelText, "-00");
        EXPECT_TRUE(host.sent.empty());
    }
}

TEST(StripScreens, TypedLevelThroughTheBox)
{
    // Answers prompts with Ok at once, so no refusal waits for someone to click.
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    screen.show();
    QLineEdit* box = screen.Strip(1)->LevelBox();
    box->clear();
    QTest::keyClicks(box, "5,5");
    EXPECT_EQ(box->text(), QStringLiteral("5.5"));
    // setText only places the text; Enter applies it. 13 dB is above the range, so it is cut to
    // 12, code 191.
    box->setText(QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    ASSERT_FALSE(host.sent.empty());
    EXPECT_EQ(host.sent.back().args[1], 191);
    // Enter on an empty box and a typed letter are both refused: each puts a question mark into
    // the box and raises a prompt, which makes two.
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
    // The one message is from the 13 that became 12; the refused entries, the unsent -7 and the
    // refill add none.
    EXPECT_EQ(host.sent.size(), 1u);
}

// The level box edits as any text field does; a paste goes in as its characters would if typed,
// and one with a character the box refuses gets the refusal instead.
TEST(StripScreens, EditingShortcutsAndPastesInTheLevelBox)
{
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    auto& prompts = qz::ui::PromptService::instance();
    // The prompt service is a single shared instance, so prompts from earlier tests are dropped
    // before any are counted.
    prompts.clearHistory();
    FakeStripHost host;
    FrmInputMix screen(host);
    screen.Form_Load();
    screen.show();
    QClipboard* clipboard = QGuiApplication::clipboard();
    QLineEdit* box = screen.Strip(1)->LevelBox();
    box->setText(QStringLiteral("-7"));

    qz::test::PressShortcut(box, QKeySequence::SelectAll);
    EXPECT_EQ(box->selectedText(), QStringLiteral("-7"));
    qz::test::PressShortcut(box, QKeySequence::Copy);
    EXPECT_EQ(clipboard->text(), QStringLiteral("-7"));
    qz::test::PressShortcut(box, QKeySequence::Cut);
    EXPECT_EQ(box->text(), QString());
    qz::test::PressShortcut(box, QKeySequence::Undo);
    EXPECT_EQ(box->text(), QStringLiteral("-7"));
    // Pasting replaces the selected text, and the comma turns into a point as it does when typed.
    clipboard->setText(QStringLiteral("-1,5"));
    qz::test::PressShortcut(box, QKeySequence::SelectAll);
    qz::test::PressShortcut(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("-1.5"));
    EXPECT_TRUE(prompts.history().empty());

    // The x gets the whole paste refused, so not even the 2 goes in; only a question mark is
    // added, with one prompt.
    clipboard->setText(QStringLiteral("2x"));
    qz::test::PressShortcut(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("-1.5?"));
    ASSERT_EQ(prompts.history().size(), 1u);
    EXPECT_EQ(prompts.history()[0].text, QStringLiteral("  Incorrect value"));
    EXPECT_TRUE(host.sent.empty());
    // No context menu offers a paste past that judgement.
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
    clipboard->setText(QStringLiteral("-5\r\n"));
    EXPECT_FALSE(qz::test::PasteFromRightClickMenu(box));
    EXPECT_EQ(box->text(), QStringLiteral("-1.5?"));
    EXPECT_TRUE(host.sent.empty());
}

// Every way a text reaches a level box is judged as a paste: over a half-typed "-1", a cell "-5"
// pasted with its line end sets -5 dB (code 106), never the box's old text (-1 dB, code 126); a
// refused text gets the refusal and nothing of it goes in. A text that arrives otherwise goes in
// where it lands without its line end and nothing is sent until the engineer's Enter.
template <typename Screen>
void EveryRouteIntoTheLevelBoxIsJudgedAsAPasteAndArrivingTextWaitsForEnter()
{
    qz::ui::ScopedPromptAnswers answers([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Ok; });
    auto& prompts = qz::ui::PromptService::instance();
    FakeStripHost host;
    Screen screen(host);
    screen.Form_Load();
    QLineEdit* box = screen.Strip(1)->LevelBox();
    // A negative code stands for nothing sent. The assertion on the size protects sent[0]; when it
    // fails it leaves only this lambda, so the cases go on.
    const auto expectSent = [&](int code) {
        if (code < 0) {
            EXPECT_TRUE(host.sent.empty());
        } else {
            ASSERT_EQ(host.sent.size(), 1u);
            EXPECT_EQ(host.sent[0].args[1], code);
        }
    };
    qz::test::TryEveryLevelBoxCase(box, [&] { host.sent.clear(); }, expectSent);
    const auto expect = [&](const qz::test::LevelBoxOutcome& outcome) {
        EXPECT_EQ(box->text(), QString::fromLatin1(outcome.text));
        expectSent(outcome.sentCode);
        EXPECT_EQ(prompts.history().size(), outcome.warnings);
    };
    for (const auto& route : qz::test::kTextRoutes) {
        // Only a paste the engineer asked for applies at once; the other routes have to wait for
        // Enter.
        const bool asked = route.source == qz::ui::TextSource::AskedPaste;
        if (!asked) {
            // It lands where it is let go, or at the caret, also before the box's text.
            SCOPED_TRACE(testing::Message() << route.name << " before the text");
            prompts.clearHistory();
            host.sent.clear();
            box->setText(QStringLiteral("10"));
            // An input method writes at the caret, so that is moved to the start; the other routes
            // get a point at the left edge instead. Either way the minus lands before 10 and its
            // line end is dropped.
            if (route.route == qz::test::TextRoute::InputMethod) {
                box->home(false);
                qz::test::BringText(box, route.route, QStringLiteral("-\n"));
            } else {
                qz::test::BringTextAt(box, route.route, QStringLiteral("-\n"), QPointF(1, box->height() / 2.0));
            }
            expect({"-10", -1, 0});
            // Enter sends -10 dB as 81: at the levels used here each dB below 0 takes five codes,
            // and 131 - 50 = 81.
            qz::test::PressEnter(box);
            expect({"-10", 81, 0});
        }
        // While the program sets controls a text the box takes goes in and nothing applies; a
        // refused one goes in not at all, without a word.
        host.controlsBeingSet = true;
        prompts.clearHistory();
        host.sent.clear();
        box->setText(QStringLiteral("10"));
        qz::test::BringText(box, route.route, QStringLiteral("-5\n"));
        // An asked paste replaces the box's text, while the others add to it at the end.
        const QString taken = asked ? QStringLiteral("-5") : QStringLiteral("10-5");
        EXPECT_EQ(box->text(), taken);
        // The backspace character makes this text unacceptable, so the box keeps what it had.
        qz::test::BringText(box, route.route, QStringLiteral("1\b2"));
        EXPECT_EQ(box->text(), taken);
        EXPECT_TRUE(host.sent.empty());
        EXPECT_TRUE(prompts.history().empty());
        // Put back for the next route, whose first part expects Enter to send.
        host.controlsBeingSet = false;
    }
}

TEST(StripScreens, EveryRouteIntoTheLevelBoxIsJudgedAsAPasteAndArrivingTextWaitsForEnter)
{
    EveryRouteIntoTheLevelBoxIsJudgedAsAPasteAndArrivingTextWaitsForEnter<FrmInputMix>();
    EveryRouteIntoTheLevelBoxIsJudgedAsAPasteAndArrivingTextWaitsForEnter<FrmInputMix28>();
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
    // The press already moved from 5 to 4. Four ticks reach 0 and the fifth has to leave it there.
    for (int expected : {3, 2, 1, 0, 0}) {
        screen.TimerLeftRight_Timer();
        EXPECT_EQ(screen.StripScroll28(), expected);
    }
    screen.LabelLeftRightClick_MouseUp(0);
    EXPECT_FALSE(screen.RepeatRunning());
    screen.LabelLeftRightClick_MouseDown(2);
    EXPECT_EQ(screen.StripScroll28(), 16);
    // The frame sits on whole pixels, so its position gets a tolerance of 15 twips; the overview
    // receives exactly -735 * 16 = -11760.
    EXPECT_NEAR(screen.StripFrameLeft(), -735.0 * 16, 15.0);
    EXPECT_DOUBLE_EQ(host.overviewLeft, -735.0 * 16);
}

} // namespace
