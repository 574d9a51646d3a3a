// The output EQ editors' analyser panel shows its state: a typed level or sample count is
// rewritten by its law, and switching the analyser on brings the panel in front of the graph.

#include "EditorFixture.h"

#include "platform/ui/ShapeSwitch.h"

#include <QFrame>

// Runs the editor once per family. Parameter 1 reads the setup record of the 28 family and 0 that
// of the 16 family, with the same byte offsets in both.
class EditorAnalyserPanelTest : public SimEditorTest, public testing::WithParamInterface<int> {
protected:
    qz::ui::ValueField* PanelField(const char* name) const
    {
        return editor->findChild<qz::ui::ValueField*>(QString::fromLatin1(name));
    }
    int Setup(int offset)
    {
        const auto at = static_cast<size_t>(offset);
        if (family_ == 1)
            return qz::RecordBytes(ctx.Image.DeviceSetup28[kSlot])[at];
        return qz::RecordBytes(ctx.Image.DeviceSetup16[kSlot])[at];
    }
};

TEST_P(EditorAnalyserPanelTest, TypedValuesAreRewrittenByTheirLaws)
{
    StartEditor(GetParam(), Bus::Main);
    // A level of 3.25 lies 42.5 half-unit steps above -18; the tie takes the lower code 42, which
    // is shown as 42 / 2 - 18 = 3. Sample counts double with each code from 2048, so 6144, midway
    // between 4096 and 8192, falls to code 1. Values beyond either end take the end code: 25
    // becomes 72, shown as 18.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
        int offset;  // setup byte
        int code;
    } cases[] = {
        {"TextMicLev", "3.25", "3", 203, 42},        {"TextMicLev", "3.3", "3.5", 203, 43},
        {"TextMicLev", "25", "18", 203, 72},         {"TextMicLev", "-20", "-18", 203, 0},
        {"TextMicLev", "-17.75", "-18", 203, 0},     {"TextPNoiseLev", "-10.5", "-10", 206, 20},
        {"TextPNoiseLev", "5", "0", 206, 30},        {"TextPNoiseLev", "-40", "-30", 206, 0},
        {"TextPNoiseLev", "-9.5", "-10", 206, 20},   {"TextSamples", "5000", "4096", 204, 1},
        {"TextSamples", "6144", "4096", 204, 1},     {"TextSamples", "10000", "8192", 204, 2},
        {"TextSamples", "40000", "32768", 204, 4},   {"TextSamples", "100", "2048", 204, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " typed " << c.typed);
        qz::ui::ValueField* field = PanelField(c.field);
        ASSERT_NE(field, nullptr);
        Enter(field, QString::fromLatin1(c.typed));
        // The shown text, the field's code and the byte in the setup record must all agree after
        // one entry.
        EXPECT_EQ(field->text().toStdString(), c.shown);
        EXPECT_EQ(field->code(), c.code);
        EXPECT_EQ(Setup(c.offset), c.code);
    }
    StopEditor();
}

TEST_P(EditorAnalyserPanelTest, SwitchingTheAnalyserOnBringsThePanelToTheFront)
{
    for (Bus bus : {Bus::Main, Bus::Aux}) {
        StartEditor(GetParam(), bus);
        // Qt reports a child as visible only while its window is shown, so the checks below depend
        // on this.
        editor->show();
        QFrame* graph = editor->findChild<QFrame*>(QStringLiteral("FrameGraphic"));
        QFrame* panel = editor->FrameRTAGraph();
        ASSERT_NE(graph, nullptr);
        // The geometry is in the parent's coordinates, which is what childAt on that parent
        // expects.
        const QPoint centre = graph->geometry().center();
        const auto frontAtCentre = [&] {
            QWidget* hit = graph->parentWidget()->childAt(centre);
            // childAt returns the innermost widget, which may be a control inside the panel, so
            // the walk climbs until it meets one of the two frames, or ends at null when neither
            // holds the point.
            while (hit != nullptr && hit != graph && hit != panel)
                hit = hit->parentWidget();
            return hit;
        };
        EXPECT_EQ(frontAtCentre(), graph);

        auto* analyser = editor->findChild<qz::ui::ShapeSwitch*>(QStringLiteral("ImageRTAEn"));
        Click(analyser);
        ASSERT_TRUE(ctx.Analyser.RtaOn);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(graph->isVisible());
        // Being visible does not rule out being covered by a sibling, so the widget actually hit
        // at the centre is checked as well.
        EXPECT_EQ(frontAtCentre(), panel);

        Click(analyser);
        ASSERT_FALSE(ctx.Analyser.RtaOn);
        EXPECT_TRUE(graph->isVisible());
        EXPECT_EQ(frontAtCentre(), graph);
        editor->hide();
        StopEditor();
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorAnalyserPanelTest, testing::Values(0, 1));
