/*
 * Lists the texts on view in a window by rendering it once and joining two sources. The kit's
 * painters report each text they draw to a sink, while texts that Qt draws are read from the
 * widgets after the render and their placement is worked out from font, box and alignment. The
 * sink is held from construction to destruction of the collector, and Render empties the collected
 * reports before and after use. The free functions help a caller judge an entry: they name a
 * widget by its parents and work out how much of it its parents leave visible.
 */
#include "TextsOnView.h"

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

// The text a widget that Qt draws shows (a field's font counts even while it is empty); none for
// widgets that show no text, and for the kit's labels, which report what they paint.
std::optional<QString> QtDrawnText(const QWidget* widget)
{
    // This test comes before the QLabel one, so that a kit label is not entered a second time
    // beside its own report.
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
    // These widgets hold several texts or none of their own, so the class name stands in and the
    // entry still carries their font.
    if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QTabBar*>(widget) != nullptr ||
        qobject_cast<const QAbstractItemView*>(widget) != nullptr || qobject_cast<const QMenuBar*>(widget) != nullptr)
        return QString::fromLatin1(widget->metaObject()->className());
    return std::nullopt;
}

ShownText QtShownText(const QWidget* widget, const QString& text)
{
    ShownText shown{widget, text, {}, {}, ui::FontPixels(widget->font(), widget->logicalDpiY()),
                    ui::FontStretch(widget->font())};
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int inset = label->margin();
        // A label's margin lies inside its contents rectangle: contents of 100 x 20 with a margin
        // of 2 leave a box of 96 x 16.
        shown.box = label->contentsRect().adjusted(inset, inset, -inset, -inset);
        // In a right-to-left layout a left alignment is painted on the right, so it is resolved
        // before the text is placed.
        int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        flags |= label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        shown.placement = ui::PaintedPlacement(label->font(), label->text(), shown.box, flags);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style decides how much of the button its frame takes, so the box for the text is
        // asked from it.
        shown.box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        shown.placement = ui::PaintedPlacement(button->font(), button->text(), shown.box, Qt::AlignCenter);
    } else {
        // No text position is worked out for other widgets. Ink equal to the box keeps the entry
        // usable, and the cleared flag tells that it was not measured.
        shown.placed = false;
        shown.box = QRectF(widget->rect());
        shown.placement.ink = shown.box;
    }
    return shown;
}

} // namespace

// Walks up to the window and puts each parent in front, giving for example "QDialog <
// QLabel(title)".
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

std::string Text(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .toStdString();
}

// Each ancestor's rectangle is moved into the widget's own coordinates and intersected. A widget
// 100 wide at x = 80 in a parent 150 wide keeps 70. The result is empty if nothing shows, and
// siblings lying on top are not considered.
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

bool PaintsItsWholeArea(const QWidget* widget)
{
    return !widget->isHidden() && (widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent));
}

TextsOnView::TextsOnView()
{
    // The sink captures this object's address, so the object must stay in place while it is
    // installed. The previous sink gets no reports meanwhile.
    previous_ = ui::SetDrawnTextSink([this](const ui::DrawnText& drawn) {
        ShownText shown{drawn.widget, drawn.text, drawn.box, drawn.placement, drawn.pixels, drawn.stretch};
        shown.reduced = drawn.reduced;
        shown.painted = true;
        painted_.push_back(shown);
    });
}

// Collectors that overlap must end in reverse order of creation, or a sink of a destroyed one
// would be put back.
TextsOnView::~TextsOnView() { ui::SetDrawnTextSink(std::move(previous_)); }

std::vector<ShownText> TextsOnView::Render(QWidget* window, const QString& picturePath)
{
    // The attribute has to be set before show() to keep the window off the screen. The window
    // stays shown after the call.
    if (!window->isVisible()) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
    }
    // Showing the window may already have painted it, and those reports would double the ones from
    // the render below.
    painted_.clear();
    if (picturePath.isEmpty()) {
        QImage picture(window->size(), QImage::Format_ARGB32_Premultiplied);
        // The picture itself is dropped; the render is run for the reports its painters send.
        window->render(&picture);
    } else {
        EXPECT_TRUE(SaveScreenshot(window, picturePath)) << picturePath.toStdString();
    }
    // A tool tip or a list's popup is a window of its own.
    const auto onView = [window](const QWidget* widget) {
        // The sink hears painters of all windows, so reports are filtered too. Widgets on a hidden
        // page inside the window fail isVisibleTo and drop out.
        return widget != nullptr && (widget == window || (window->isAncestorOf(widget) && widget->isVisibleTo(window)));
    };
    std::vector<ShownText> texts;
    for (const ShownText& text : painted_)
        if (onView(text.widget))
            texts.push_back(text);
    painted_.clear();
    // findChildren returns descendants only, so the window itself is added to the list.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets)
        if (onView(widget))
            if (const std::optional<QString> text = QtDrawnText(widget))
                texts.push_back(QtShownText(widget, *text));
    return texts;
}

} // namespace qz::test
