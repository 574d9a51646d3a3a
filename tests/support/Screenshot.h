#pragma once
// Renders a widget offscreen into a PNG file, so screens can be looked at without a display.

#include <QString>

class QWidget;

namespace qz::test {

// Lays the widget out (showing it offscreen if it was not shown), renders it and writes the
// PNG, creating the folder if needed. A scale above 1 renders that many device pixels per
// pixel, for a closer look. Returns whether the file was written.
bool SaveScreenshot(QWidget* widget, const QString& path, double scale = 1.0);

// Where a test's screenshot named `name` goes: $QZ_SCREENSHOT_DIR, else "screenshots" in the
// current folder (the test's build folder under ctest), with ".png" appended.
QString ScreenshotPath(const QString& name);

} // namespace qz::test
