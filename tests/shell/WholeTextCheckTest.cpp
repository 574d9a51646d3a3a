// The whole-text check itself, on a small window: letters a pixel past their label are cut, and
// an opaque box beside a caption keeps a pixel clear of its letters.
#include "WholeTextCheck.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/TextFit.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace qz {
namespace {

TEST(WholeTextCheck, FindsLettersAPixelPastTheirLabelAndABoxTouchingThem)
{
    const QString caption = QStringLiteral("Elapsed");
    const QFont font = ui::KitFont(8);
    // Where the letters end in a label at 0 that is wide enough.
    const ui::TextPlacement placed =
        ui::PaintedPlacement(font, caption, QRectF(0, 0, 200, 18), Qt::AlignLeft | Qt::AlignVCenter);
    ASSERT_GE(placed.ink.left(), 0.0);
    const int end = static_cast<int>(std::ceil(placed.ink.right()));
    struct Case {
        const char* what;
        // The label's width, from where its letters end.
        int labelWidth;
        // Where an opaque box beside the label starts, from where the letters end; none without.
        std::optional<int> boxLeft;
        // What the fault says; none when there is none.
        const char* fault;
    };
    const Case cases[] = {
        {"letters ending at the label's edge", 0, std::nullopt, nullptr},
        {"letters a pixel past the label's edge", -1, std::nullopt, "outside its box"},
        {"a box a pixel clear of the letters", 0, 1, nullptr},
        {"a box touching the letters", 0, 0, "against"},
        {"a box over the last letter", 0, -2, "over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 60);
        auto* label = new QLabel(caption, &window);
        label->setFont(font);
        label->setGeometry(20, 20, end + c.labelWidth, 18);
        if (c.boxLeft) {
            auto* box = new QWidget(&window);
            box->setAutoFillBackground(true);
            box->setGeometry(20 + end + *c.boxLeft, 20, 60, 18);
        }
        test::WholeTextCheck check;
        const std::set<std::string> faults = check.TextFaults(&window);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << *faults.begin();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults.begin()->find(c.fault), std::string::npos) << *faults.begin();
    }
}

} // namespace
} // namespace qz
