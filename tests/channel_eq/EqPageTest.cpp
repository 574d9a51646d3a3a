// The equaliser page's controls: typed values, rejected keys, drags of the handles, and what
// the page looks like in both families.

#include "FakeEqHost.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"
#include "screens/channel_eq/EqPage.h"
#include "platform/ui/GraphHandle.h"
#include "screens/channel_eq/InputGraphPicture.h"
#include "state/ChannelMask.h"
#include "state/RecordField.h"
#include "support/Screenshot.h"
#include "ui/WidgetEvents.h"

#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace qz;
using namespace qz::channel_eq;
using qz::test::PressEnter;
using qz::test::TypeChar;

namespace {

// Drives the page through key and mouse events with the fake host behind it. Open may be called
// more than once in a test: it rewrites the band values and builds a new page, but leaves the
// masks of the record as they were.
class EqPageTest : public testing::Test {
protected:
    void Open(int family)
    {
        family_ = family;
        auto& r = host.image.DeviceState16[0];
        auto& r28 = host.image.DeviceState28[0];
        // 32 rows cover the wider record; the check against Rows in the lambda keeps the same loop
        // inside the shorter one.
        for (int c = 0; c < 32; ++c) {
            for (int b = 0; b < 4; ++b) {
                const int hz[] = {100, 400, 2500, 8000};
                const auto set = [&](auto& rec) {
                    if (c >= static_cast<int>(decltype(rec.InEqType)::Rows))
                        return;
                    rec.InEqType(c, b) = uint8_t(b == 0 ? 2 : b == 3 ? 1 : 0);
                    rec.InEqFreqHi(c, b) = uint8_t(hz[b] >> 8);
                    rec.InEqFreqLo(c, b) = uint8_t(hz[b] & 0xFF);
                    rec.InEqQ(c, b) = 7;
                    // Band 1 stands at (36 - 24) / 2 = +6 dB, which lifts the curve off the 0-dB
                    // line; the other bands are flat.
                    rec.InEqGain(c, b) = uint8_t(b == 1 ? 36 : 24);
                    rec.InEqMorphGain(c, b) = 24;
                };
                set(r);
                set(r28);
            }
        }
        r.InHPFreqLo.fill(80);
        r28.InHPFreqLo.fill(80);
        // The editor owns the page as its child, so replacing it destroys the page of an earlier
        // Open, and pointers to the old fields must not be kept across calls.
        editor = std::make_unique<QWidget>();
        qz::ui::UseDarkPanel(editor.get());
        qz::ui::ResizeTwips(editor.get(), 13440, 4200);
        page = new EqPage(host, family, editor.get());
        page->LoadShownChannel(0);
        host.ClearRecords();
    }

    std::span<uint8_t> Rec()
    {
        if (family_ == 1)
            return RecordBytes(host.image.DeviceState28[0]);
        return RecordBytes(host.image.DeviceState16[0]);
    }

    static void Type(ui::ValueField* field, const QString& text)
    {
        // Keys go in one at a time because the field checks each key as it comes; setting the
        // whole text at once would bypass that check.
        field->textBox()->clear();
        for (QChar ch : text)
            TypeChar(field->textBox(), ch);
    }

    FakeEqHost host;
    // Declared after the host and so destroyed before it, which matters because the page inside
    // was built on that host.
    std::unique_ptr<QWidget> editor;
    EqPage* page = nullptr;
    int family_ = 0;
    // Answers each prompt with Ok for the life of the fixture, so that a warning needs no user.
    ui::ScopedPromptAnswers answers{[](const ui::PromptRecord&) { return ui::PromptAnswer::Ok; }};
};

} // namespace

TEST_F(EqPageTest, TypedGainSnapsToTheNearestStepTiesToTheLower)
{
    struct Case {
        const char* typed;
        int code;
        const char* shown;
    };
    // The code is (dB + 12) * 2, rounded with ties going down: 0.25 gives 24.5 and so 24, -0.25
    // gives 23.5 and so 23, shown as -0.5. Values beyond 12 dB either way stop at 0 or 48.
    const Case cases[] = {{"13", 48, "12"}, {"-3.3", 17, "-3.5"}, {"0.25", 24, "0"}, {"-0.25", 23, "-0.5"},
                          {"-40", 0, "-12"}, {"+6", 36, "6"}};
    Open(0);
    for (const auto& c : cases) {
        Type(page->GainField(2), QString::fromLatin1(c.typed));
        PressEnter(page->GainField(2)->textBox());
        EXPECT_EQ(host.image.DeviceState16[0].InEqGain(0, 2), c.code) << c.typed;
        EXPECT_EQ(page->GainField(2)->text(), QString::fromLatin1(c.shown)) << c.typed;
        ASSERT_FALSE(host.sent.empty());
        EXPECT_EQ(host.sent.back().args[4], c.code) << c.typed;
    }
}

TEST_F(EqPageTest, TypedQReadsFourCharactersAndTakesHalvesToEven)
{
    struct Case {
        const char* typed;
        int code;
        const char* shown;
    };
    // The code is (Q - 0.3) * 10. Only four characters are read, so 12.345 counts as 12.3 and
    // gives 120; 25 is held at 20 and gives 197; 0.2 is raised to 0.3 and gives 0. A comma reads
    // as the decimal point.
    const Case cases[] = {{"2.3", 20, "2.3"}, {"12.345", 120, "12.3"}, {"25", 197, "20"}, {"0.2", 0, "0.3"},
                          {"1,2", 9, "1.2"}};
    Open(1);
    for (const auto& c : cases) {
        Type(page->QField(1), QString::fromLatin1(c.typed));
        PressEnter(page->QField(1)->textBox());
        EXPECT_EQ(host.image.DeviceState28[0].InEqQ(0, 1), c.code) << c.typed;
        EXPECT_EQ(page->QField(1)->text(), QString::fromLatin1(c.shown)) << c.typed;
        ASSERT_FALSE(host.sent.empty());
        EXPECT_EQ(host.sent.back().args[7], c.code) << c.typed;
    }
}

TEST_F(EqPageTest, RejectedKeysWarnAndChangeNothing)
{
    struct Case {
        const char* field;
        const char* warning;
        QString after;
        bool numberAfter; // the text still reads as a number
    };
    // The refused key leaves a different trace in each field: the gain field puts a question mark
    // in its place, the Q field a space, and the other two keep the letter.
    const Case cases[] = {{"gain", "  Incorrect value", QStringLiteral("5?"), false},
                          {"q", "  Incorrect Q value", QStringLiteral("5 "), true},
                          {"frequency", "  Incorrect value", QStringLiteral("5x"), false},
                          {"high-pass", "  Incorrect value", QStringLiteral("5x"), false}};
    for (const auto& c : cases) {
        Open(0);
        // The high-pass field is enabled only while its switch is on. The snapshot below is taken
        // after this, so the bit is part of it.
        WriteMask(Rec(), {686, 1, 2}, 1); // high-pass of channel 0 on
        page->LoadShownChannel(0);
        host.ClearRecords();
        const std::vector<uint8_t> before(Rec().begin(), Rec().end());
        const std::string field = c.field;
        ui::ValueField* target = field == "gain" ? page->GainField(0)
                                 : field == "q"  ? page->QField(0)
                                 : field == "frequency" ? page->FrequencyField(0)
                                                        : page->HighPassField();
        // The prompt service is one shared instance, so warnings from earlier cases would
        // otherwise be counted.
        ui::PromptService::instance().clearHistory();
        target->textBox()->clear();
        TypeChar(target->textBox(), QChar(u'5'));
        TypeChar(target->textBox(), QChar(u'x'));
        EXPECT_EQ(target->text(), c.after) << c.field;
        ASSERT_EQ(ui::PromptService::instance().history().size(), 1u) << c.field;
        EXPECT_EQ(ui::PromptService::instance().history()[0].text, QString::fromLatin1(c.warning));
        EXPECT_EQ(ui::PromptService::instance().history()[0].title, QStringLiteral("Warning"));
        EXPECT_TRUE(host.sent.empty()) << c.field;
        EXPECT_EQ(std::vector<uint8_t>(Rec().begin(), Rec().end()), before) << c.field;
        // A 5 with a space after it still reads as a number, so Enter would apply it and the
        // checks below would not hold.
        if (c.numberAfter)
            continue;
        // Enter on a text that is no number warns again and applies nothing.
        PressEnter(target->textBox());
        EXPECT_EQ(ui::PromptService::instance().history().size(), 2u) << c.field;
        EXPECT_TRUE(host.sent.empty()) << c.field;
        EXPECT_EQ(std::vector<uint8_t>(Rec().begin(), Rec().end()), before) << c.field;
    }
}

TEST_F(EqPageTest, TypedHighPassAboveTheRangeIsHeldAtTheTop)
{
    Open(0);
    // Turns the high-pass on and with it the field; the command this sends is cleared so that the
    // count below covers Enter alone.
    page->UpgradeImageBypHpIn(0);
    host.ClearRecords();
    Type(page->HighPassField(), QStringLiteral("25000"));
    PressEnter(page->HighPassField()->textBox());
    EXPECT_EQ(page->HighPassField()->text(), QStringLiteral("20000"));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], (SentCommand{14, {0, 0, 1, 0x4E, 0x20, 0, 0, 0}}));
}

TEST_F(EqPageTest, DraggingAHandleWithTheMouseSendsEachMove)
{
    Open(1);
    ui::GraphHandle* handle = page->Handle(1);
    ASSERT_TRUE(handle->isVisibleTo(editor.get()));
    const QPoint start = handle->pos();
    qz::test::Press(handle, QPointF(4, 4));
    qz::test::Release(handle, QPointF(4, 4));
    EXPECT_TRUE(host.sent.empty());
    qz::test::Press(handle, QPointF(4, 4));
    qz::test::Move(handle, QPointF(4 + 30, 4 - 20));
    // Positions are relative to the handle, which has followed the first move by now, so (4, 4)
    // holds it where it is and does not take it back to the start.
    qz::test::Move(handle, QPointF(4, 4));
    qz::test::Release(handle, QPointF(4, 4));
    // Two moves and one release; the press and release further up, with no move between them, add
    // nothing.
    EXPECT_EQ(host.sent.size(), 3u);
    EXPECT_GT(handle->pos().x(), start.x());
    EXPECT_LT(handle->pos().y(), start.y());
    const auto& r = host.image.DeviceState28[0];
    EXPECT_GT(r.InEqFreqHi(0, 1) * 256 + r.InEqFreqLo(0, 1), 400);
    EXPECT_GT(r.InEqGain(0, 1), 36);
}

TEST_F(EqPageTest, MorphCoverHidesTheThirdBandAndItsHandle)
{
    Open(0);
    EXPECT_FALSE(page->MorphCover()->isVisibleTo(editor.get()));
    page->EqMorphSwitch()->clicked();
    EXPECT_TRUE(page->MorphCover()->isVisibleTo(editor.get()));
    EXPECT_FALSE(page->Handle(2)->isVisibleTo(editor.get()));
    EXPECT_FALSE(page->QField(1)->isVisibleTo(editor.get()));
    EXPECT_EQ(page->EqMorphSwitch()->caption(), QStringLiteral("ON"));
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{{35, {1, 0, 0, 0, 0, 0, 0, 0}}}));
}

TEST_F(EqPageTest, ScreenshotsOfBothFamilies)
{
    for (int family : {0, 1}) {
        // The run without morph comes first, since Open does not clear the morph bit that the
        // second run sets.
        for (bool morph : {false, true}) {
            Open(family);
            // The high-pass is on in each picture so that its handle, number 4, is there to be
            // checked.
            WriteMask(Rec(), family == 1 ? MaskRef{1372, 1, 4} : MaskRef{686, 1, 2}, 1);
            if (morph) {
                WriteMask(Rec(), family == 1 ? MaskRef{596, 1, 4} : MaskRef{298, 1, 2}, 1);
                // Band two of channel 0 lies two strides into the morph gains: 2 * 32 = 64 or 2 *
                // 16 = 32. With band one at 24, this boost is what the middle control shows.
                Rec()[family == 1 ? 1244 + 64 : 622 + 32] = 30; // the middle control at +3 dB
            }
            page->LoadShownChannel(0);
            const QString name = QStringLiteral("channel_eq_%1_%2").arg(family == 1 ? 28 : 16).arg(morph ? "morph" : "normal");
            ASSERT_TRUE(qz::test::SaveScreenshot(editor.get(), qz::test::ScreenshotPath(name), 1.0));
            const QImage shot(qz::test::ScreenshotPath(name));
            ASSERT_FALSE(shot.isNull());
            // The curve is red where the +6 dB band sits (400 Hz), the handles are drawn.
            const QRect picture = page->Picture()->geometry().translated(page->Picture()->parentWidget()->pos());
            bool red = false;
            for (int y = picture.top(); y < picture.bottom() && !red; ++y)
                for (int x = picture.left(); x < picture.right() && !red; ++x)
                    red = shot.pixelColor(x, y) == QColor(255, 0, 0);
            EXPECT_TRUE(red) << name.toStdString();
            const QPoint magenta = page->Handle(4)->mapTo(editor.get(), QPoint(3, 3));
            EXPECT_EQ(shot.pixelColor(magenta), QColor(Qt::magenta)) << name.toStdString();
            // The cover over the third band: its inside is the dark panel colour.
            const QPoint band3 = page->BandFrame(2)->mapTo(editor.get(), page->GainField(2)->geometry().center());
            const bool covered = shot.pixelColor(band3) == QColor(ui::kPanelDark);
            // Compared with morph and not just expected true, so a cover left standing over the
            // normal set fails as well.
            EXPECT_EQ(covered, morph) << name.toStdString();
        }
    }
}
