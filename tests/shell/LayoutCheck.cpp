#include "LayoutCheck.h"

#include "platform/ui/CaptionSwitch.h"
#include "platform/ui/FaderScale.h"
#include "platform/ui/GainReductionBar.h"
#include "platform/ui/GraphHandle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/TravelKnob.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueField.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegion>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qz::test {

namespace {

// How much more blank a dialog may leave right of and below what it shows than left of and
// above it, in pixels.
constexpr double kMostBlank = 40.0;
// How far a widget may reach over another or out of its frame by the rounding of its twips
// to whole pixels.
constexpr double kRounding = 1.0;

bool IsBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const ui::ValueField*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// What the user reads or works, taken whole: its insides belong to it.
bool IsControl(const QWidget* w)
{
    return IsBox(w) || qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(w) != nullptr || qobject_cast<const QProgressBar*>(w) != nullptr ||
           qobject_cast<const QTabBar*>(w) != nullptr || qobject_cast<const QMenuBar*>(w) != nullptr ||
           qobject_cast<const ui::CaptionSwitch*>(w) != nullptr || qobject_cast<const ui::TravelKnob*>(w) != nullptr ||
           qobject_cast<const ui::MeterColumn*>(w) != nullptr || qobject_cast<const ui::LedShape*>(w) != nullptr ||
           qobject_cast<const ui::GainReductionBar*>(w) != nullptr ||
           qobject_cast<const ui::FaderScale*>(w) != nullptr;
}

bool HasShownChildren(const QWidget* w)
{
    for (const QObject* child : w->children())
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow() && !widget->isHidden())
            return true;
    return false;
}

// A widget that draws nothing at all: a plain widget or frame without ground or border.
bool DrawsNothing(const QWidget* w)
{
    if (PaintsItsWholeArea(w))
        return false;
    const char* name = w->metaObject()->className();
    if (qstrcmp(name, "QWidget") == 0)
        return true;
    const auto* frame = qobject_cast<const QFrame*>(w);
    return qstrcmp(name, "QFrame") == 0 && frame->frameShape() == QFrame::NoFrame;
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a & b;
    return both.width() > kRounding && both.height() > kRounding;
}

bool Inside(const QRectF& outer, const QRectF& inner)
{
    constexpr double kTolerance = 1e-6;
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

QString Quoted(const QString& text) { return QStringLiteral("\"%1\"").arg(text); }

std::string Number(double value) { return QString::number(std::round(value * 10.0) / 10.0).toStdString(); }

} // namespace

struct LayoutCheck::Item {
    // A piece is a widget that paints itself and is none of the known controls: it lies whole in
    // its page or not, as its design says (an overview column reaches below the page).
    enum class Kind { Control, Piece, Frame, Caption, PaintedFrame };
    Kind kind = Kind::Control;
    // The widget, or the one that painted a caption or frame on itself.
    const QWidget* widget = nullptr;
    bool painted = false;
    // In the window's coordinates: the widget's rectangle, a caption's ink, a painted outline.
    QRectF area;
    // What of the area its holders leave on view.
    QRectF visible;
    // The part of the window in which it must lie whole: its parent's part on view, or its
    // painter's.
    QRectF room;
    // Paint order: later ones lie in front.
    int order = 0;
    std::string name;

    bool Holds(const Item& other) const
    {
        if (kind != Kind::Control && kind != Kind::Piece && kind != Kind::Frame)
            return false;
        return (other.painted && other.widget == widget) || widget->isAncestorOf(other.widget);
    }
};

LayoutCheck::LayoutCheck()
{
    previous_ = ui::SetDrawnFrameSink([this](const ui::DrawnFrame& frame) { frames_.push_back(frame); });
}

LayoutCheck::~LayoutCheck() { ui::SetDrawnFrameSink(std::move(previous_)); }

std::vector<LayoutCheck::Item> LayoutCheck::Things(QWidget* window, const QString& picturePath)
{
    frames_.clear();
    const std::vector<ShownText> texts = texts_.Render(window, picturePath);
    const auto inWindow = [window](const QWidget* w, const QRectF& r) {
        return r.translated(QPointF(w->mapTo(window, QPoint(0, 0))));
    };

    // Every shown widget in paint order, with the part of it its parents leave on view.
    struct Shown {
        const QWidget* widget;
        QRectF rect;
        QRectF visible;
        QRectF room;
        int order;
    };
    std::vector<Shown> shown;
    std::map<const QWidget*, size_t> indexOf;
    const auto walk = [&](auto&& self, const QWidget* parent, const QRectF& room) -> void {
        for (const QObject* object : parent->children()) {
            const auto* w = qobject_cast<const QWidget*>(object);
            // The handles of a graph stand where their values put them, over the graph and its edge.
            if (w == nullptr || w->isWindow() || w->isHidden() || qobject_cast<const ui::GraphHandle*>(w) != nullptr)
                continue;
            const QRectF rect = inWindow(w, QRectF(w->rect()));
            const QRectF visible = rect & room;
            if (visible.isEmpty())
                continue;
            indexOf[w] = shown.size();
            shown.push_back({w, rect, visible, room, static_cast<int>(shown.size())});
            self(self, w, visible);
        }
    };
    walk(walk, window, QRectF(window->rect()));
    const auto holderIsControl = [&](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
            if (IsControl(p))
                return true;
        return false;
    };

    std::vector<Item> items;
    for (const Shown& s : shown) {
        const QWidget* w = s.widget;
        if (holderIsControl(w))
            continue;
        Item item;
        item.widget = w;
        item.area = s.rect;
        item.visible = s.visible;
        item.room = s.room;
        item.order = s.order;
        item.name = Describe(w);
        if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !IsControl(w)) {
            if (!label->text().isEmpty() && !PaintsItsWholeArea(label)) {
                // A caption: judged by its letters (below, with the painted texts).
                continue;
            }
            if (label->text().isEmpty() && label->pixmap().isNull())
                continue; // a ground, or nothing
            item.kind = Item::Kind::Control;
        } else if (IsControl(w)) {
            item.kind = Item::Kind::Control;
        } else if (HasShownChildren(w)) {
            // A frame as large as the one holding it is a layer of it (a page over a page), and
            // a larger one a sheet that scrolls behind it: what lies on either is judged, not
            // the layer or sheet itself.
            const QSize holder = w->parentWidget()->size();
            const bool layer = w->size() == holder;
            const bool sheet = w->width() > holder.width() || w->height() > holder.height();
            if (layer || sheet)
                continue;
            item.kind = Item::Kind::Frame;
        } else if (DrawsNothing(w)) {
            continue;
        } else {
            item.kind = Item::Kind::Piece;
        }
        items.push_back(item);
    }

    std::set<const QWidget*> whole;
    for (const Item& item : items)
        if (item.kind == Item::Kind::Control || item.kind == Item::Kind::Piece)
            whole.insert(item.widget);
    std::set<std::tuple<const QWidget*, QString, qreal, qreal>> seen;
    for (const ShownText& text : texts) {
        const QWidget* w = text.widget;
        // A widget painted twice reports its texts twice.
        if (!seen.insert({w, text.text, text.placement.ink.x(), text.placement.ink.y()}).second)
            continue;
        if (!text.placed || text.text.trimmed().isEmpty() || (!indexOf.count(w) && w != window))
            continue;
        const bool onItself = text.painted && qobject_cast<const QLabel*>(w) == nullptr;
        // Texts drawn inside a control belong to it.
        if (onItself && (whole.count(w) || holderIsControl(w)))
            continue;
        if (!onItself && (qobject_cast<const QLabel*>(w) == nullptr || PaintsItsWholeArea(w) || holderIsControl(w)))
            continue;
        Item item;
        item.kind = Item::Kind::Caption;
        item.widget = w;
        item.painted = onItself;
        // Glyph outlines are measured to whole pixels, rounded outwards.
        item.area = inWindow(w, text.placement.ink.adjusted(0.5, 0.5, -0.5, -0.5));
        const QRectF part = w == window ? QRectF(window->rect()) : shown[indexOf.at(w)].visible;
        item.visible = item.area & part;
        item.room = part;
        item.order = w == window ? -1 : shown[indexOf.at(w)].order;
        item.name = Describe(w) + " " + Quoted(text.text).toStdString();
        if (!item.visible.isEmpty())
            items.push_back(item);
    }

    for (const ui::DrawnFrame& frame : frames_) {
        const QWidget* w = frame.widget;
        if (w == nullptr || (!indexOf.count(w) && w != window))
            continue;
        Item item;
        item.kind = Item::Kind::PaintedFrame;
        item.widget = w;
        item.painted = true;
        item.area = inWindow(w, frame.outline);
        item.room = w == window ? QRectF(window->rect()) : shown[indexOf.at(w)].visible;
        item.visible = item.area & item.room;
        item.order = w == window ? -1 : shown[indexOf.at(w)].order;
        item.name = "frame painted by " + Describe(w) + " " + Text(inWindow(w, frame.outline));
        items.push_back(item);
    }

    // Nothing wholly covered by an opaque widget in front of it is on view.
    std::vector<Item> onView;
    for (const Item& item : items) {
        QRegion left(item.visible.toAlignedRect());
        for (const Shown& s : shown) {
            // In front: what is painted after it, but for the widget's own insides.
            if (s.order <= item.order || (!item.painted && item.widget->isAncestorOf(s.widget)))
                continue;
            if (PaintsItsWholeArea(s.widget))
                left -= QRegion(s.visible.toAlignedRect());
            if (left.isEmpty())
                break;
        }
        if (!left.isEmpty())
            onView.push_back(item);
    }
    return onView;
}

std::set<std::string> LayoutCheck::WindowFaults(QWidget* window, const QString& picturePath)
{
    return Faults(window, Things(window, picturePath));
}

std::set<std::string> LayoutCheck::Faults(const QWidget* window, const std::vector<Item>& items)
{
    std::set<std::string> faults;
    OverlapFaults(items, faults);
    CutFaults(items, faults);
    LabelFaults(window, items, faults);
    return faults;
}

// A caption may stand on an empty part of a frame it is not in; nothing else may lie over what
// does not hold it.
void LayoutCheck::OverlapFaults(const std::vector<Item>& items, std::set<std::string>& faults)
{
    using Kind = Item::Kind;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& b = items[j];
            const bool captionOnFrame = (a.kind == Kind::Caption && b.kind == Kind::Frame) ||
                                        (b.kind == Kind::Caption && a.kind == Kind::Frame);
            if (a.kind == Kind::PaintedFrame || b.kind == Kind::PaintedFrame || captionOnFrame || a.Holds(b) ||
                b.Holds(a))
                continue;
            if (Overlap(a.visible, b.visible))
                faults.insert(a.name + " " + Text(a.area) + " overlaps " + b.name + " " + Text(b.area));
        }
    }
}

void LayoutCheck::CutFaults(const std::vector<Item>& items, std::set<std::string>& faults)
{
    for (const Item& item : items) {
        if (item.kind == Item::Kind::Caption || item.kind == Item::Kind::Piece)
            continue;
        // Widgets stand on whole pixels, rounded from twips; a frame is painted where it is meant.
        const double tolerance = item.kind == Item::Kind::PaintedFrame ? 0.0 : kRounding;
        if (!Inside(item.room.adjusted(-tolerance, -tolerance, tolerance, tolerance), item.area))
            faults.insert(item.name + " " + Text(item.area) + " is cut: only " + Text(item.room) + " is on view");
    }
}

// Where a layout places a label and its box (or a label names its box as its buddy), the label's
// letters end by the box, unless the label's place is only as wide as the widest item of its
// column asks (a column of labels): no room the layout has over lies between a label and its box.
void LayoutCheck::LabelFaults(const QWidget* window, const std::vector<Item>& items, std::set<std::string>& faults)
{
    std::map<const QWidget*, QRectF> letters;
    std::map<const QWidget*, QRectF> boxes;
    for (const Item& item : items) {
        if (item.kind == Item::Kind::Caption && !item.painted)
            letters[item.widget] = item.area;
        if (item.kind == Item::Kind::Control && IsBox(item.widget))
            boxes[item.widget] = item.area;
    }
    // The label's place is `given` pixels wide, where `asked` would do.
    const auto expectBeside = [&](const QWidget* label, const QWidget* box, int asked, int given) {
        if (!letters.count(label) || !boxes.count(box))
            return;
        const QRectF b = boxes.at(box);
        const double gap = b.left() - letters.at(label).right();
        if (gap > b.height() && given > asked + b.height())
            faults.insert(Describe(label) + " " + Quoted(qobject_cast<const QLabel*>(label)->text()).toStdString() +
                          " ends " + Number(std::round(gap)) + " px before its box " + Describe(box) + ": its place is " +
                          Number(given) + " px wide, " + Number(asked) + " px asked");
    };
    for (const QLabel* label : window->findChildren<const QLabel*>())
        if (label->buddy() != nullptr)
            expectBeside(label, label->buddy(), label->sizeHint().width(), label->width());
    for (const QLayout* layout : window->findChildren<const QLayout*>()) {
        if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
            struct Cell {
                int row, column, rows, columns;
                const QLayoutItem* item;
            };
            std::vector<Cell> cells;
            for (int i = 0; i < grid->count(); ++i) {
                Cell cell{0, 0, 0, 0, grid->itemAt(i)};
                grid->getItemPosition(i, &cell.row, &cell.column, &cell.rows, &cell.columns);
                cells.push_back(cell);
            }
            for (const Cell& boxCell : cells) {
                const QWidget* box = boxCell.item->widget();
                if (box == nullptr || !IsBox(box))
                    continue;
                for (const Cell& labelCell : cells) {
                    const auto* label = qobject_cast<const QLabel*>(labelCell.item->widget());
                    if (label == nullptr || labelCell.row != boxCell.row || labelCell.columns != 1 ||
                        labelCell.column + 1 != boxCell.column)
                        continue;
                    int asked = 0;
                    for (const Cell& other : cells)
                        if (other.column == labelCell.column && other.columns == 1 && !other.item->isEmpty())
                            asked = std::max(asked, other.item->sizeHint().width());
                    expectBeside(label, box, asked, grid->cellRect(labelCell.row, labelCell.column).width());
                }
            }
        } else if (const auto* line = qobject_cast<const QBoxLayout*>(layout);
                   line != nullptr && line->direction() == QBoxLayout::LeftToRight) {
            for (int i = 1; i < line->count(); ++i)
                if (const QWidget* box = line->itemAt(i)->widget(); box != nullptr && IsBox(box))
                    if (const auto* label = qobject_cast<const QLabel*>(line->itemAt(i - 1)->widget()))
                        expectBeside(label, box, label->sizeHint().width(), label->width());
        }
    }
}

std::set<std::string> LayoutCheck::DialogFaults(QWidget* dialog, const QString& picturePath)
{
    const std::vector<Item> items = Things(dialog, picturePath);
    std::set<std::string> faults = Faults(dialog, items);
    QRectF used;
    for (const Item& item : items)
        used |= item.visible;
    const double right = dialog->width() - used.right();
    const double below = dialog->height() - used.bottom();
    if (right > used.left() + kMostBlank || below > used.top() + kMostBlank)
        faults.insert(Describe(dialog) + " leaves a blank band: " + Number(right) + " px right of what it shows and " +
                      Number(below) + " px below it, with margins of " + Number(used.left()) + " px left of it and " +
                      Number(used.top()) + " px above it");
    return faults;
}

std::set<std::string> LayoutCheck::PageFaults(QWidget* page, QSizeF twips, const QString& picturePath)
{
    std::set<std::string> faults = WindowFaults(page, picturePath);
    const ui::TwipsRect placed = ui::TwipsGeometry(page);
    if (placed.width != twips.width() || placed.height != twips.height())
        faults.insert(Describe(page) + " is " + Number(placed.width) + " x " + Number(placed.height) +
                      " twips, not its area " + Number(twips.width()) + " x " + Number(twips.height()));
    return faults;
}

} // namespace qz::test
