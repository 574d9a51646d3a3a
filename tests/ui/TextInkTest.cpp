// The kit's measure of where a text's letters land, against the pixels the painter inks: every
// inked pixel lies in the measured ink rounded outwards to whole pixels, and a text the kit says
// fits inks nothing outside its box, whatever its alignment, blanks and the overhang of its
// first and last letters.

#include "platform/ui/KitStyle.h"
#include "platform/ui/TextFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qz::ui;

namespace {

struct Drawn {
    DrawnText text;
    // The pixels with any ink.
    QRect inked;
};

// Draws `text` in `box` with the kit, white on black, and finds the pixels it inked.
Drawn DrawAndFindInk(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    std::vector<DrawnText> reported;
    const DrawnTextSink previous = SetDrawnTextSink([&](const DrawnText& drawn) { reported.push_back(drawn); });
    QImage picture(240, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::white);
        DrawFittedText(painter, box, flags, text);
    }
    SetDrawnTextSink(previous);
    Drawn drawn;
    EXPECT_EQ(reported.size(), 1u);
    if (!reported.empty())
        drawn.text = reported.front();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qRed(picture.pixel(x, y)) != 0)
                drawn.inked |= QRect(x, y, 1, 1);
    return drawn;
}

// Whether every inked pixel lies in `pixels` (a text clipped away inks none).
bool Within(const QRect& pixels, const QRect& inked) { return inked.isEmpty() || pixels.contains(inked); }

// The whole pixels `r` touches.
QRect PixelsOf(const QRectF& r)
{
    const int left = static_cast<int>(std::floor(r.left() + 1e-6));
    const int top = static_cast<int>(std::floor(r.top() + 1e-6));
    const int right = static_cast<int>(std::ceil(r.right() - 1e-6));
    const int bottom = static_cast<int>(std::ceil(r.bottom() - 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::string Describe(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

} // namespace

// Boxes roomy and as wide as the letters, at whole and fractional places: the letters of a T, a
// j or an f reach out of their advances, leading and trailing blanks place them, a right-aligned
// or centred line stands by its advance, and the baseline on a whole pixel.
TEST(TextInk, EveryInkedPixelLiesInTheMeasuredInkAndAFittingTextInItsBox)
{
    const char* texts[] = {"Total Time", "To:", "jT", "fly", "V", "Remaining Time", "+30", "              FX",
                           "AUX ", "  Vocal 12", "WWWW"};
    std::vector<QFont> fonts;
    for (const double points : {5.5, 6.0, 8.0, 10.0})
        for (const bool bold : {false, true})
            for (const int stretch : {86, 100}) {
                QFont font = KitFont(points, bold);
                font.setStretch(stretch);
                fonts.push_back(font);
            }
    const int alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int wraps[] = {Qt::TextSingleLine, Qt::TextWordWrap};
    int fitted = 0;
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        for (const QFont& font : fonts) {
            const QFontMetricsF metrics(font);
            const double letters = metrics.tightBoundingRect(text.trimmed()).width();
            for (const double width : {150.0, letters})
                for (const double offset : {0.0, 0.25, 0.5, 0.75})
                    for (const int align : alignments)
                        for (const int wrap : wraps) {
                            const QRectF box(40 + offset, 20 + offset, width, 17);
                            const int flags = align | Qt::AlignVCenter | wrap;
                            SCOPED_TRACE("\"" + std::string(t) + "\" at " + std::to_string(font.pixelSize()) +
                                         " px, bold " + std::to_string(font.bold()) + ", stretch " +
                                         std::to_string(font.stretch()) + ", box x " +
                                         std::to_string(box.left()) + ".." + std::to_string(box.right()) +
                                         ", flags " + std::to_string(flags));
                            const Drawn drawn = DrawAndFindInk(font, text, box, flags);
                            const TextPlacement& placed = drawn.text.placement;
                            const QRect measured = PixelsOf(placed.ink);
                            EXPECT_TRUE(Within(measured, drawn.inked))
                                << "inked " << Describe(drawn.inked) << ", measured " << Describe(measured);
                            // The letters of one line, whole pixels high (unlike the lines of a wrapped
                            // text), take not a row more than they ink: the baseline stands on a whole
                            // pixel.
                            if (!drawn.inked.isEmpty() && placed.ink.height() == std::round(placed.ink.height())) {
                                EXPECT_EQ(measured.top(), drawn.inked.top());
                                EXPECT_EQ(measured.bottom(), drawn.inked.bottom());
                            }
                            if (placed.fits) {
                                ++fitted;
                                const QRect pixels = PixelsOf(box);
                                EXPECT_TRUE(Within(pixels, drawn.inked))
                                    << "inked " << Describe(drawn.inked) << " out of the box " << Describe(pixels);
                            }
                        }
        }
    }
    EXPECT_GT(fitted, 0);
}

// Letters that reach out of the edge they are aligned to are moved in: a caption as wide as its
// letters keeps its design font and stands whole, where the painter would have put a pixel of
// them past the edge.
TEST(TextInk, LettersReachingPastTheirAlignedEdgeAreMovedInNotReduced)
{
    struct Case {
        const char* text;
        int align;
    };
    const Case cases[] = {{"Total Time", Qt::AlignLeft}, {"To:", Qt::AlignLeft}, {"jet", Qt::AlignLeft},
                          {"Shelf", Qt::AlignRight},     {"Key", Qt::AlignRight}, {"Tf", Qt::AlignHCenter}};
    const QFont font = KitFont(8);
    const QFontMetricsF metrics(font);
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        const QRectF glyphs = metrics.tightBoundingRect(text);
        // Past the aligned edge as the painter puts it.
        const bool overhangs = c.align == Qt::AlignRight ? glyphs.right() > metrics.horizontalAdvance(text)
                                                          : glyphs.left() < 0.0;
        ASSERT_TRUE(overhangs);
        // As high as a line, and lower than one, where the painter clips the line to its box.
        for (const double height : {17.0, glyphs.height() + 1.0}) {
            const QRectF box(40, 20, glyphs.width(), height);
            SCOPED_TRACE(height);
            const int flags = c.align | Qt::AlignVCenter | Qt::TextSingleLine;
            EXPECT_FALSE(PaintedPlacement(font, text, box, flags).fits);
            const Drawn drawn = DrawAndFindInk(font, text, box, flags);
            EXPECT_TRUE(drawn.text.placement.fits);
            EXPECT_FALSE(drawn.text.reduced);
            // Whole, from edge to edge: nothing of the letters moved in is clipped. The last
            // column of an outline rounded outwards may hold no ink.
            const QRect pixels = PixelsOf(box);
            EXPECT_TRUE(pixels.contains(drawn.inked)) << "inked " << Describe(drawn.inked);
            EXPECT_EQ(drawn.inked.left(), pixels.left());
            EXPECT_GE(drawn.inked.right(), pixels.right() - 1);
        }
    }
}
