#include "WholeTextCheck.h"

#include "platform/ui/FittedLabel.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace qz::test {

namespace {

std::string Describe(const QWidget* widget)
{
    std::string path;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        std::string part = w->metaObject()->className();
        if (!w->objectName().isEmpty())
            part += "(" + w->objectName().toStdString() + ")";
        path = path.empty() ? part : part + " < " + path;
        if (w->isWindow())
            break;
    }
    return path;
}

// The part of `widget` (in its own coordinates) that its parents up to the window leave on view.
QRectF VisiblePart(const QWidget* widget)
{
    QRect visible = widget->rect();
    QPoint offset;
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget() != nullptr; w = w->parentWidget()) {
        offset += w->pos();
        visible &= w->parentWidget()->rect().translated(-offset);
    }
    return QRectF(visible);
}

std::string Text(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .toStdString();
}

bool Holds(const QRectF& outer, const QRectF& inner)
{
    // Glyph outlines are measured to whole pixels, rounded outwards.
    constexpr double kTolerance = 1.0;
    return inner.left() >= outer.left() - kTolerance && inner.right() <= outer.right() + kTolerance &&
           inner.top() >= outer.top() - kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

bool PaintsItsWholeArea(const QWidget* widget)
{
    return !widget->isHidden() && (widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent));
}

// The text a widget that Qt draws shows (a field's font counts even while it is empty); none for
// widgets that show no text, and for the kit's labels, which report what they paint.
std::optional<QString> QtDrawnText(const QWidget* widget)
{
    if (qobject_cast<const ui::FittedLabel*>(widget) != nullptr)
        return std::nullopt;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().isEmpty() ? std::nullopt : std::optional(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? std::nullopt : std::optional(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title().isEmpty() ? std::nullopt : std::optional(group->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    if (const auto* bar = qobject_cast<const QProgressBar*>(widget))
        return bar->isTextVisible() ? std::optional(bar->text()) : std::nullopt;
    if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QTabBar*>(widget) != nullptr ||
        qobject_cast<const QAbstractItemView*>(widget) != nullptr || qobject_cast<const QMenuBar*>(widget) != nullptr)
        return QString::fromLatin1(widget->metaObject()->className());
    return std::nullopt;
}

} // namespace

WholeTextCheck::WholeTextCheck()
{
    previous_ = ui::SetDrawnTextSink([this](const ui::DrawnText& drawn) {
        painted_.push_back({drawn.widget, drawn.text, drawn.placement, drawn.pixels, drawn.stretch});
    });
}

WholeTextCheck::~WholeTextCheck() { ui::SetDrawnTextSink(std::move(previous_)); }

std::set<std::string> WholeTextCheck::TextFaults(QWidget* window, const QString& picturePath)
{
    if (!window->isVisible()) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
    }
    painted_.clear();
    if (picturePath.isEmpty()) {
        QImage picture(window->size(), QImage::Format_ARGB32_Premultiplied);
        window->render(&picture);
    } else {
        EXPECT_TRUE(SaveScreenshot(window, picturePath)) << picturePath.toStdString();
    }
    std::set<std::string> faults;
    for (const Painted& p : painted_)
        if (p.widget != nullptr && (p.widget == window || p.widget->isVisibleTo(window)))
            Check(p, faults);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        const std::optional<QString> text = QtDrawnText(widget);
        if (!text)
            continue;
        Painted shown{widget, *text, {}, ui::FontPixels(widget->font(), widget->logicalDpiY()),
                      ui::FontStretch(widget->font())};
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const int inset = label->margin();
            const QRectF box = label->contentsRect().adjusted(inset, inset, -inset, -inset);
            int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            flags |= label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            shown.placement = ui::PlaceText(label->font(), label->text(), box, flags);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRectF box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            shown.placement = ui::PlaceText(button->font(), button->text(), box, Qt::AlignCenter);
        } else {
            // Where the text stands is known for labels and push buttons; of the others, their
            // font is checked.
            shown.placed = false;
            shown.placement.ink = QRectF(widget->rect());
        }
        Check(shown, faults);
    }
    return faults;
}

void WholeTextCheck::Check(const Painted& shown, std::set<std::string>& faults) const
{
    const QWidget* widget = shown.widget;
    const ui::TextPlacement& placement = shown.placement;
    const QRectF visible = VisiblePart(widget);
    // A text wholly outside its window's view (a row kept below a panel's edge) is not shown.
    if (!visible.intersects(placement.ink))
        return;
    const std::string what = Describe(widget) + ": \"" + shown.text.toStdString() + "\" ink " + Text(placement.ink);
    // A hair below a whole pixel is a rounding of the painter's scale.
    if (shown.pixels < ui::kSmallestTextPixels - 1e-6)
        faults.insert(what + " at " + std::to_string(shown.pixels) + " px");
    if (shown.stretch < ui::kNarrowestStretch)
        faults.insert(what + " condensed to " + std::to_string(shown.stretch) + " %");
    if (!shown.placed)
        return;
    if (!placement.fits) {
        faults.insert(what + " outside its box");
        return;
    }
    if (!Holds(visible, placement.ink)) {
        faults.insert(what + " outside the visible " + Text(visible));
        return;
    }
    // Nor may a widget that paints its whole area lie over the text or under it: one beside it in
    // the same frame, or one within it.
    const QRectF ink = placement.ink.adjusted(0.5, 0.5, -0.5, -0.5);
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (PaintsItsWholeArea(child) && QRectF(child->geometry()).intersects(ink))
            faults.insert(what + " under " + Describe(child));
    const QWidget* frame = widget->parentWidget();
    if (frame == nullptr || widget->isWindow())
        return;
    for (const QWidget* sibling : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != widget && PaintsItsWholeArea(sibling) &&
            QRectF(sibling->geometry()).intersects(ink.translated(widget->pos())))
            faults.insert(what + " over or under " + Describe(sibling));
}

} // namespace qz::test
