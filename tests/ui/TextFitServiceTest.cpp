// The kit's text fit: a text too wide or too tall for its box is drawn in the largest smaller
// font at which its ink stands inside the box; a text that fits keeps its design font; what is
// drawn is reported in the painted widget's own pixels, also from painters that draw in twips.

#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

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

TEST(TextFit, FontShrinksOnlyAsFarAsTheTextNeeds)
{
    const QFont design = KitFont(8, true);
    // A strip caption box: 41 x 17 pixels.
    const QRectF box(0, 0, 41, 17);
    struct Case {
        const char* text;
        bool fitsAtDesign;
    };
    for (const Case c : {Case{"CH.1", true}, Case{"OVERHEAD", false}, Case{"WWWWWWWW", false},
                         Case{"              FX", false}}) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        EXPECT_EQ(PlaceText(design, text, box, flags).fits, c.fitsAtDesign);
        const QFont fitted = FittedFont(design, text, box, flags);
        EXPECT_TRUE(PlaceText(fitted, text, box, flags).fits);
        EXPECT_LE(fitted.pixelSize(), design.pixelSize());
        if (c.fitsAtDesign) {
            EXPECT_EQ(fitted, design);
        } else {
            // The largest that fits: one pixel more is cut.
            QFont larger = fitted;
            larger.setPixelSize(fitted.pixelSize() + 1);
            EXPECT_FALSE(PlaceText(larger, text, box, flags).fits);
        }
    }
    // Too tall: a box lower than the glyphs.
    const QRectF low(0, 0, 200, 4);
    EXPECT_FALSE(PlaceText(design, QStringLiteral("Hg"), low, Qt::AlignCenter).fits);
    EXPECT_TRUE(PlaceText(FittedFont(design, QStringLiteral("Hg"), low, Qt::AlignCenter), QStringLiteral("Hg"), low,
                          Qt::AlignCenter)
                    .fits);
}

TEST(TextFit, DrawnTextsAreReportedInTheWidgetsPixels)
{
    QWidget frame;
    frame.resize(200, 100);
    auto* name = new ShapeSwitch(QStringLiteral("WWWWWWWW"), &frame);
    SetTwipsGeometry(name, {60, 60, 615, 255});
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
        const QRectF own(text.widget->rect());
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
