// A guarded box takes a text only when every character has a Windows-1252 form, by every way a
// text can reach it, and tells each refusal once, after the event that brought it.

#include "platform/ui/Windows1252Guard.h"

#include "ui/TextArrival.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace qz::test {
namespace {

struct GuardedBox {
    GuardedBox()
    {
        box.setAttribute(Qt::WA_DontShowOnScreen);
        box.show();
        ui::GuardWindows1252(box, [this] { ++refusals; });
    }
    QLineEdit box;
    int refusals = 0;
};

TEST(Windows1252Guard, AForeignTextIsRefusedWholeByEveryWayAndToldOnceAfterItsEvent)
{
    // A paste, drop or commit is judged whole; typed, each key is its own text.
    const struct {
        const char* text;
        const char* typedKeeps;
    } cases[] = {{"Вокал", ""}, {"ボーカル", ""}, {"Kick Вокал", "Kick "}};
    for (TextWay way : kTextWays)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + c.text);
            const QString kept = QStringLiteral("Kick") + (way == TextWay::Typed ? QString::fromUtf8(c.typedKeeps) : QString());
            GuardedBox guarded;
            guarded.box.setText(QStringLiteral("Kick"));
            BringText(&guarded.box, way, QString::fromUtf8(c.text));
            EXPECT_EQ(guarded.box.text(), kept);
            EXPECT_EQ(guarded.refusals, 0);
            QCoreApplication::processEvents();
            EXPECT_EQ(guarded.refusals, 1);
            EXPECT_EQ(guarded.box.text(), kept);
        }
}

TEST(Windows1252Guard, AWindows1252TextGoesInByEveryWay)
{
    const char* const texts[] = {"Café", "Bass €", "„Ž“ ™ ÿ"};
    for (TextWay way : kTextWays)
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + text);
            GuardedBox guarded;
            BringText(&guarded.box, way, QString::fromUtf8(text));
            QCoreApplication::processEvents();
            EXPECT_EQ(guarded.box.text(), QString::fromUtf8(text));
            EXPECT_EQ(guarded.refusals, 0);
        }
}

TEST(Windows1252Guard, AForeignTextSetByTheProgramIsRefusedAtOnceAndTheBoxKeepsItsText)
{
    GuardedBox guarded;
    guarded.box.setText(QStringLiteral("Kick"));
    guarded.box.setText(QStringLiteral("\u6F22A"));
    EXPECT_EQ(guarded.refusals, 1);
    EXPECT_EQ(guarded.box.text(), QStringLiteral("Kick"));
    QCoreApplication::processEvents();
    EXPECT_EQ(guarded.refusals, 1);
}

}  // namespace
}  // namespace qz::test
