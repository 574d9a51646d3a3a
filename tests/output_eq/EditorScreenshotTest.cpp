// Both output EQ editors of each family rendered offscreen.

#include "EditorFixture.h"

#include "support/Screenshot.h"

#include <QImage>

// Renders the main and the aux editor offscreen for a mixer family, saves a picture of each and
// probes a few exact pixel colours. Two slider changes and a Sync come before the grabs, so the
// pictures are taken of an edited state. Both editors run against the one mixer started before the
// loop.
class EditorScreenshotTest : public SimEditorTest, public testing::WithParamInterface<int> {};

TEST_P(EditorScreenshotTest, BothEditors)
{
    const int family = GetParam();
    StartMixer(family);
    for (Bus bus : {Bus::Main, Bus::Aux}) {
        Open(bus);
        editor->Console().Slider2_Change(12, 4);
        editor->Console().Slider2_Change(20, 40);
        editor->Sync();
        const QString name = QStringLiteral("eq_editor_%1_%2").arg(bus == Bus::Main ? "main" : "aux").arg(family == 1 ? 28 : 16);
        ASSERT_TRUE(qz::test::SaveScreenshot(editor.get(), qz::test::ScreenshotPath(name)));
        const QImage graph = editor->Picture1()->grab().toImage();
        EXPECT_EQ(graph.pixelColor(1, 1), QColor(32, 32, 32));
        int yellow = 0;
        for (int x = 0; x < graph.width(); ++x)
            for (int y = 0; y < graph.height(); ++y)
                yellow += graph.pixelColor(x, y) == QColor(255, 255, 0) ? 1 : 0;
        // A flat line one pixel thick would give exactly width() yellow pixels and fail, so the
        // curve must cover more.
        EXPECT_GT(yellow, graph.width());
        const QImage strip = editor->FrameInput(0)->grab().toImage();
        EXPECT_EQ(strip.pixelColor(2, strip.height() - 2), QColor(88, 88, 90));
    }
    StopEditor();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EditorScreenshotTest, testing::Values(0, 1));
