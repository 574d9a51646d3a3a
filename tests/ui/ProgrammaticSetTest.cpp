// Values set by the program are never reported as user changes: screens fill themselves from
// the records without their change handlers sending anything.

#include "platform/ui/PanKnob.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "platform/ui/VerticalFader.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qz::ui;

// The spies are connected before the first set, so a signal from any of the calls would be
// counted.
TEST(ProgrammaticSet, RaisesNoChangeNotification)
{
    ValueField field;
    QSignalSpy fieldChanges(&field, &ValueField::userChanged);
    QSignalSpy fieldTexts(&field, &ValueField::textApplied);
    field.setRange(0, 300);
    field.setCode(120);
    field.setCode(999);
    field.setText(QStringLiteral("6"));
    // Narrowing the range pulls the held code down to its new end. The result is 50 and not 6, so
    // the text set above did not become the code.
    field.setRange(0, 50);
    EXPECT_EQ(field.code(), 50);
    EXPECT_EQ(fieldChanges.count(), 0);
    EXPECT_EQ(fieldTexts.count(), 0);

    VerticalFader fader;
    PanKnob pan;
    QSignalSpy faderMoves(&fader, &TravelKnob::userMoved);
    QSignalSpy panMoves(&pan, &TravelKnob::userMoved);
    fader.setPosition(10);
    fader.setCode(0);
    fader.setSteps(131);
    // Beyond the 131 steps, so it stops at 131.
    fader.setPosition(500);
    pan.setPosition(45);
    // Fewer steps than the position held: 45 comes down to 20.
    pan.setSteps(20);
    EXPECT_EQ(fader.position(), 131);
    EXPECT_EQ(pan.position(), 20);
    EXPECT_EQ(faderMoves.count(), 0);
    EXPECT_EQ(panMoves.count(), 0);

    ShapeSwitch caption(QStringLiteral("CH 1"));
    PictureSwitch mute(PictureSwitch::Picture::Key, QStringLiteral("MUTE"));
    QSignalSpy captionClicks(&caption, &ShapeSwitch::clicked);
    QSignalSpy muteClicks(&mute, &PictureSwitch::clicked);
    caption.setActive(true);
    mute.setOn(true);
    // The states are checked too, since a setter that did nothing would also stay silent.
    EXPECT_TRUE(caption.isActive());
    EXPECT_TRUE(mute.isOn());
    EXPECT_EQ(captionClicks.count(), 0);
    EXPECT_EQ(muteClicks.count(), 0);
}
