#pragma once
// Finds the layout faults of a window as it stands: a page of the console, a dialog or a window.
// What it judges are the things on view: controls (what the user reads or works: switches,
// boxes, lists, knobs, meters, a label that shows a picture or a field's text), the frames that
// group them, captions (labels and the texts the kit paints on a frame, by their letters' ink)
// and the frames a screen paints around a group. A thing wholly covered by something opaque in
// front of it (a page behind another) is not on view. The rules:
// - no two things overlap, unless one holds the other: no control lies over another or over a
//   frame it is not in, no frame over another, and no caption over a control or another caption
//   (a caption may stand on an empty part of a frame, as a page's title over its strips);
// - every frame and control lies whole inside the frames that hold it and the window, and every
//   frame a screen paints lies inside it, its pen included (a frame as large as the one holding
//   it is a layer of it, a larger one a sheet that scrolls behind it: the things on either are
//   judged instead; the handles of a graph stand where their values put them);
// - every box stands by its label: where a layout puts a label just left of a box (or a label
//   names the box its buddy), the label's letters end within the box's height of it, unless the
//   label's column is as wide as a wider item in it asks (a column of labels): the room a row
//   has over never lies between a label and its box. Pages placed in twips keep the places their
//   design gives; the other rules hold there;
// - a page is exactly its area; a dialog ends at what it shows (no wider blank band right of or
//   below it than a little more than its margins left of and above it).

#include "TextsOnView.h"

#include "platform/ui/DrawnFrames.h"

#include <QSize>
#include <QString>

#include <set>
#include <string>
#include <vector>

class QWidget;

namespace qz::test {

class LayoutCheck {
public:
    LayoutCheck();
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // A page of the console, which fills an area of `twips` (width and height).
    std::set<std::string> PageFaults(QWidget* page, QSizeF twips, const QString& picturePath = {});
    // A window.
    std::set<std::string> WindowFaults(QWidget* window, const QString& picturePath = {});
    // A dialog, which also ends at what it shows: the blank right of and below it is no wider
    // than a little more than its margins left of and above it.
    std::set<std::string> DialogFaults(QWidget* dialog, const QString& picturePath = {});

private:
    struct Item;

    // Renders the window and returns the things on view in it.
    std::vector<Item> Things(QWidget* window, const QString& picturePath);
    static std::set<std::string> Faults(const QWidget* window, const std::vector<Item>& items);
    static void OverlapFaults(const std::vector<Item>& items, std::set<std::string>& faults);
    static void CutFaults(const std::vector<Item>& items, std::set<std::string>& faults);
    static void LabelFaults(const QWidget* window, const std::vector<Item>& items, std::set<std::string>& faults);

    TextsOnView texts_;
    std::vector<ui::DrawnFrame> frames_;
    ui::DrawnFrameSink previous_;
};

} // namespace qz::test
