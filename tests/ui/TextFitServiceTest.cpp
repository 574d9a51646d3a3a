// The kit's text fit: a text too wide or too tall for its box is drawn in the largest smaller
// font at which its ink stands inside the box; a text that fits keeps its design font; what is
// drawn is reported in the painted widget's own pixels, also from painters that draw in twips.

#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace qz::ui;

namespace {

// Collects what the kit draws while it lives.
class DrawnTexts {
public:
    DrawnTexts()
    {
        previous_ = SetDrawnTextSink([this](const DrawnText& drawn) { texts.push_back(drawn); });
    }
    ~DrawnTexts() { SetDrawnTextSink(std::move(previous_)); }
    std::vector<DrawnText> texts;

private:
    DrawnTextSink previous_;
};

} // namespace

// The fit's rule, checked from outside: at the design font (raised to the smallest size) where
// the text fits; else the largest size, and at it the widest letters, that fit, with one step more
// of either cut; never below the smallest size nor narrower than the narrowest stretch.
void ExpectBestFit(const QFont& font, const QString& text, const QRectF& box, int flags, int smallest)
{
    const QFont fitted = FittedFont(font, text, box, flags, smallest);
    const int design = std::max(font.pixelSize(), smallest);
    const int size = fitted.pixelSize();
    const int stretch = FontStretch(fitted);
    const auto fitsAt = [&](int pixels, int percent) {
        QFont trial = font;
        trial.setPixelSize(pixels);
        trial.setStretch(percent);
        return PlaceText(trial, text, box, flags).fits;
    };
    // The design font in all but size and stretch.
    QFont designed = font;
    designed.setPixelSize(size);
    designed.setStretch(fitted.stretch());
    EXPECT_EQ(fitted, designed) << fitted.toString().toStdString();
    EXPECT_GE(size, smallest);
    EXPECT_LE(size, design);
    EXPECT_GE(stretch, kNarrowestStretch);
    EXPECT_LE(stretch, 100);
    if (fitsAt(design, 100)) {
        EXPECT_EQ(size, design);
        EXPECT_EQ(stretch, 100);
        return;
    }
    if (!fitsAt(smallest, kNarrowestStretch)) {
        // Nothing fits: the smallest and narrowest, for the box to be grown.
        EXPECT_EQ(size, smallest);
        EXPECT_EQ(stretch, kNarrowestStretch);
        return;
    }
    EXPECT_TRUE(PlaceText(fitted, text, box, flags).fits);
    if (size < design) {
        EXPECT_FALSE(fitsAt(size + 1, kNarrowestStretch)) << "a larger size fits at " << size + 1 << " px";
    }
    if (stretch < 100) {
        EXPECT_FALSE(fitsAt(size, stretch + 1)) << "wider letters fit at " << stretch + 1 << " %";
    }
}

TEST(TextFit, LettersAreCondensedFirstThenTheFontIsMadeSmaller)
{
    // A strip caption box: 41 x 17 pixels.
    const QRectF strip(0, 0, 41, 17);
    const int line = Qt::AlignCenter | Qt::TextSingleLine;
    struct Case {
        const char* text;
        QFont font;
        QRectF box;
        int smallest;
        // The size and stretch the rule comes to.
        enum { Design, Condensed, Smaller, Smallest } outcome;
    };
    const Case cases[] = {
        {"CH.1", KitFont(8, true), strip, 7, Case::Design},
        {"OVERHEAD", KitFont(8, true), strip, 7, Case::Smaller},
        {"OVERHEAD", KitFont(8, true), QRectF(0, 0, 56, 17), 7, Case::Condensed},
        {"WWWWWWWW", KitFont(8, true), strip, 7, Case::Smaller},
        {"              FX", KitFont(8, true), strip, 7, Case::Smaller},
        {"              FX", KitFont(8, true), QRectF(0, 0, 60, 17), 7, Case::Condensed},
        // Too wide even at the smallest size: the box has to grow.
        {"WWWWWWWWWWWWWWWW", KitFont(8, true), strip, 7, Case::Smallest},
        // Too tall: a box lower than the glyphs at the design size, then at every size.
        {"Hg", KitFont(12), QRectF(0, 0, 200, 9), 7, Case::Smaller},
        {"Hg", KitFont(12), QRectF(0, 0, 200, 4), 7, Case::Smallest},
        // A design font below the smallest size is raised to it.
        {"PFL", KitFont(4, true), QRectF(0, 0, 40, 20), 7, Case::Design},
        {"PFL", KitFont(4, true), QRectF(0, 0, 12, 20), 7, Case::Condensed},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.width()) + " x " +
                     std::to_string(c.box.height()));
        ExpectBestFit(c.font, text, c.box, line, c.smallest);
        const QFont fitted = FittedFont(c.font, text, c.box, line, c.smallest);
        const int design = std::max(c.font.pixelSize(), c.smallest);
        switch (c.outcome) {
        case Case::Design:
            EXPECT_EQ(fitted.pixelSize(), design);
            EXPECT_EQ(FontStretch(fitted), 100);
            break;
        case Case::Condensed:
            EXPECT_EQ(fitted.pixelSize(), design);
            EXPECT_LT(FontStretch(fitted), 100);
            break;
        case Case::Smaller:
            EXPECT_LT(fitted.pixelSize(), design);
            EXPECT_TRUE(PlaceText(fitted, text, c.box, line).fits);
            break;
        case Case::Smallest:
            EXPECT_EQ(fitted.pixelSize(), c.smallest);
            EXPECT_EQ(FontStretch(fitted), kNarrowestStretch);
            break;
        }
    }
}

// Blanks leave no ink: a caption's blanks place its letters as given, and only the letters must
// stand in the box. A right-aligned caption whose leading blanks reach past the box's left edge
// keeps its font, wrapping or not (a run of leading blanks is no place to break a line); one whose
// leading blanks push its letters past the box's right edge is condensed.
TEST(TextFit, OnlyTheLettersOfACaptionMustStandInItsBox)
{
    const QFont font = KitFont(8, true);
    const QFontMetricsF metrics(font);
    const QString aux = QStringLiteral("              AUX ");
    const double letters = metrics.horizontalAdvance(QStringLiteral("AUX "));
    const QRectF wide(0, 0, letters + 4, 30);
    ASSERT_GT(metrics.horizontalAdvance(aux), wide.width());
    for (const int wrap : {0, static_cast<int>(Qt::TextWordWrap)}) {
        SCOPED_TRACE(wrap != 0 ? "wrapping" : "on one line");
        const int flags = Qt::AlignRight | Qt::AlignVCenter | wrap;
        const TextPlacement placed = PlaceText(font, aux, wide, flags);
        EXPECT_TRUE(placed.fits);
        EXPECT_LE(placed.ink.width(), letters);
        EXPECT_EQ(FontStretch(FittedFont(font, aux, wide, flags, 7)), 100);
        ExpectBestFit(font, aux, wide, flags, 7);
    }
    const QString fx = QStringLiteral("              FX");
    const QRectF box(0, 0, metrics.horizontalAdvance(fx) - 10, 30);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    EXPECT_FALSE(PlaceText(font, fx, box, flags).fits);
    EXPECT_LT(FontStretch(FittedFont(font, fx, box, flags, 7)), 100);
    ExpectBestFit(font, fx, box, flags, 7);
}

// A kept fit serves only the same text in a box of the same size, with the same flags, font and
// smallest size: each pair differs in one of them, and the fit of the first must not be
// reused for the second.
TEST(TextFit, AKeptFitServesOnlyTheSameTextFontBoxAndFloor)
{
    const int line = Qt::AlignCenter | Qt::TextSingleLine;
    struct Call {
        QFont font;
        QRectF box;
        int flags;
        int smallest;
    };
    struct Case {
        const char* what;
        const char* text;
        Call first;
        Call second;
    };
    const Case cases[] = {
        {"a lower box of the same width", "Kick In", {KitFont(10), {0, 0, 80, 30}, line, 7},
         {KitFont(10), {0, 0, 80, 6}, line, 7}},
        {"a taller box of the same width", "Vocal 12", {KitFont(10), {0, 0, 80, 6}, line, 7},
         {KitFont(10), {0, 0, 80, 30}, line, 7}},
        {"a narrower box of the same height", "OVERHEAD", {KitFont(10), {0, 0, 90, 20}, line, 7},
         {KitFont(10), {0, 0, 40, 20}, line, 7}},
        {"a box lying elsewhere, of the same size", "Snare", {KitFont(10), {0, 0, 30, 20}, line, 7},
         {KitFont(10), {100, 50, 30, 20}, line, 7}},
        // The baseline stands on a whole pixel: half a pixel lower, the descender leaves the box.
        {"a box lying half a pixel lower, of the same size", "Hg", {KitFont(8), {0, 0, 200, 11}, line, 7},
         {KitFont(8), {0, 0.5, 200, 11}, line, 7}},
        {"one line instead of wrapped lines", "Kick In", {KitFont(10), {0, 0, 36, 40}, Qt::AlignCenter | Qt::TextWordWrap, 7},
         {KitFont(10), {0, 0, 36, 40}, line, 7}},
        {"a bold font of the same size", "Toms", {KitFont(10), {0, 0, 36, 20}, line, 7},
         {KitFont(10, true), {0, 0, 36, 20}, line, 7}},
        {"a larger smallest size", "WWWWWWWW", {KitFont(10), {0, 0, 30, 20}, line, 3},
         {KitFont(10), {0, 0, 30, 20}, line, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromLatin1(c.text);
        FittedFont(c.first.font, text, c.first.box, c.first.flags, c.first.smallest);
        ExpectBestFit(c.second.font, text, c.second.box, c.second.flags, c.second.smallest);
    }
}

TEST(TextFit, DrawnTextsAreReportedInTheWidgetsPixels)
{
    QWidget frame;
    frame.resize(200, 100);
    auto* name = new ShapeSwitch(QStringLiteral("WWWWWWWW"), &frame);
    SetTwipsGeometry(name, {30, 60, 675, 255});
    auto* label = new FittedLabel(QStringLiteral("Chorus + Trmolo"), &frame);
    label->setFont(KitFont(5.5));
    SetTwipsGeometry(label, {0, 525, 720, 195});

    DrawnTexts drawn;
    QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
    frame.render(&picture);
    ASSERT_EQ(drawn.texts.size(), 2u);
    for (const DrawnText& text : drawn.texts) {
        SCOPED_TRACE(text.text.toStdString());
        ASSERT_NE(text.widget, nullptr);
        EXPECT_TRUE(text.placement.fits);
        // Glyph outlines are measured to whole pixels, rounded outwards.
        const QRectF own = QRectF(text.widget->rect()).adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(own.contains(text.placement.ink));
    }
    EXPECT_EQ(drawn.texts[0].widget, name);
    EXPECT_EQ(drawn.texts[1].widget, label);

    // A painter that draws in twips reports in pixels all the same.
    struct TwipsPainted : QWidget {
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            UseTwipsCoordinates(painter);
            QFont font = KitFont(8);
            font.setPixelSize(font.pixelSize() * static_cast<int>(kTwipsPerPixel));
            painter.setFont(font);
            DrawFittedText(painter, QRectF(150, 150, 600, 240), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("              FX"));
        }
    } twips;
    twips.resize(100, 40);
    drawn.texts.clear();
    twips.render(&picture);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(drawn.texts[0].box, QRectF(10, 10, 40, 16));
    EXPECT_TRUE(drawn.texts[0].placement.fits);
}

// Whatever the painter's unit and scale, and whether the font is sized in pixels or points, no
// text reaches the screen below the smallest size: a small design font is raised, a long text is
// condensed and made smaller only down to it.
TEST(TextFit, NoTextIsDrawnBelowTheSmallestSizeOnTheScreen)
{
    struct Case {
        const char* what;
        // Pixels on the device per unit of the painter.
        double scale;
        QFont font;
        QRectF box;
        const char* text;
    };
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSizeF(3.0);
    QFont twips = KitFont(8);
    twips.setPixelSize(twips.pixelSize() * static_cast<int>(kTwipsPerPixel));
    const Case cases[] = {
        {"pixels, a long text", 1.0, KitFont(8), {0, 0, 30, 20}, "WWWWWWWW"},
        {"pixels, a small design font", 1.0, KitFont(4), {0, 0, 80, 20}, "PFL"},
        {"points, a small design font", 1.0, points, {0, 0, 80, 20}, "Delay"},
        {"points, a long text", 1.0, points, {0, 0, 20, 20}, "Chorus + Tremolo"},
        {"twips, a long text", 1.0 / kTwipsPerPixel, twips, {0, 0, 450, 300}, "WWWWWWWW"},
        {"twice the scale, a long text", 2.0, KitFont(4), {0, 0, 15, 10}, "WWWWWWWW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Painted : QWidget {
            const Case* drawn = nullptr;
            void paintEvent(QPaintEvent*) override
            {
                QPainter painter(this);
                painter.scale(drawn->scale, drawn->scale);
                painter.setFont(drawn->font);
                DrawFittedText(painter, drawn->box, Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(drawn->text));
            }
        } widget;
        widget.drawn = &c;
        widget.resize(120, 60);
        DrawnTexts drawn;
        QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
        widget.render(&picture);
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_GE(drawn.texts[0].pixels, kSmallestTextPixels - 1e-6);
        EXPECT_GE(drawn.texts[0].stretch, kNarrowestStretch);
    }
}

// A caption drawn narrower or smaller than its design font shows whole in its tool tip; one drawn
// as designed, or a widget with a tool tip of its own, keeps its own.
TEST(TextFit, AReducedCaptionShowsWholeInItsToolTip)
{
    struct Case {
        const char* text;
        // Twips: the labels' and switches' own width.
        double width;
        const char* ownTip;
        const char* tipShown;
    };
    const Case cases[] = {
        {"Kick In", 1500, "", ""},
        {"FRONT OF HOUSE RACK1", 1170, "", "FRONT OF HOUSE RACK1"},
        {"FRONT OF HOUSE RACK1", 1170, "Device name", "Device name"},
        // A name is plain text, markup and all.
        {"<b>Vocal</b> & Keys 2", 1170, "", "<b>Vocal</b> & Keys 2"},
    };
    // The tool tip's text as the user reads it.
    const auto shownTip = [] {
        if (!QToolTip::isVisible())
            return QString();
        const QString tip = QToolTip::text();
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        QWidget frame;
        frame.resize(200, 60);
        auto* label = new FittedLabel(text, &frame);
        label->setFont(KitFont(6.5));
        SetTwipsGeometry(label, {0, 0, c.width, 255});
        auto* key = new ShapeSwitch(text, &frame);
        SetTwipsGeometry(key, {0, 300, c.width, 255});
        frame.setAttribute(Qt::WA_DontShowOnScreen);
        frame.show();
        for (QWidget* widget : std::initializer_list<QWidget*>{label, key}) {
            SCOPED_TRACE(std::string(c.text) + " on a " + widget->metaObject()->className());
            widget->setToolTip(QString::fromLatin1(c.ownTip));
            QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
            frame.render(&picture);
            QToolTip::hideText();
            QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(widget, &ask);
            EXPECT_EQ(shownTip(), QString::fromLatin1(c.tipShown));
            QToolTip::hideText();
        }
    }
}
