#include "WholeTextCheck.h"

#include "platform/ui/FittedLabel.h"
#include "support/Screenshot.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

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

} // namespace

WholeTextCheck::WholeTextCheck()
{
    previous_ = ui::SetDrawnTextSink([this](const ui::DrawnText& drawn) {
        painted_.push_back({drawn.widget, drawn.text, drawn.placement});
    });
}

WholeTextCheck::~WholeTextCheck() { ui::SetDrawnTextSink(std::move(previous_)); }

std::set<std::string> WholeTextCheck::CutTexts(QWidget* window, const QString& picturePath)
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
    std::set<std::string> cut;
    for (const Painted& p : painted_)
        if (p.widget != nullptr && (p.widget == window || p.widget->isVisibleTo(window)))
            Check(p.widget, p.text, p.placement, cut);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A fitted label reports what it paints.
            if (qobject_cast<const ui::FittedLabel*>(label) != nullptr || label->text().isEmpty())
                continue;
            const int inset = label->margin();
            const QRectF box = label->contentsRect().adjusted(inset, inset, -inset, -inset);
            int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            flags |= label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            Check(label, label->text(), ui::PlaceText(label->font(), label->text(), box, flags), cut);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRectF box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            Check(button, button->text(), ui::PlaceText(button->font(), button->text(), box, Qt::AlignCenter), cut);
        }
    }
    return cut;
}

void WholeTextCheck::Check(const QWidget* widget, const QString& text, const ui::TextPlacement& placement,
                           std::set<std::string>& cut) const
{
    const QRectF visible = VisiblePart(widget);
    // A text wholly outside its window's view (a row kept below a panel's edge) is not shown.
    if (!visible.intersects(placement.ink))
        return;
    const std::string what = Describe(widget) + ": \"" + text.toStdString() + "\" ink " + Text(placement.ink);
    if (!placement.fits) {
        cut.insert(what + " outside its box");
        return;
    }
    if (!Holds(visible, placement.ink)) {
        cut.insert(what + " outside the visible " + Text(visible));
        return;
    }
    // Nor may a widget that paints its whole area lie over the text or under it: one beside it in
    // the same frame, or one within it.
    const QRectF ink = placement.ink.adjusted(0.5, 0.5, -0.5, -0.5);
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (PaintsItsWholeArea(child) && QRectF(child->geometry()).intersects(ink))
            cut.insert(what + " under " + Describe(child));
    const QWidget* frame = widget->parentWidget();
    if (frame == nullptr || widget->isWindow())
        return;
    for (const QWidget* sibling : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != widget && PaintsItsWholeArea(sibling) &&
            QRectF(sibling->geometry()).intersects(ink.translated(widget->pos())))
            cut.insert(what + " over or under " + Describe(sibling));
}

} // namespace qz::test
