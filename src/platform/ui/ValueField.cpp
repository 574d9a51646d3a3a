/*
 * Edits a whole-number code, or just the text in Kind::Text, through a line edit with an optional
 * column of two arrows. Arrow presses, vertical drags over the box and typed or pasted entry
 * change code_ and emit userChanged with their Gesture; text fields emit textApplied instead. The
 * box's text does not follow code_ by itself: the owner writes it with setText(). Events of the
 * box pass through eventFilter(), first for dragging, then for input. setRange() resets the drag
 * limits, so setDragLimits() has to come after it.
 */
#include "platform/ui/ValueField.h"

#include "platform/ui/FieldInput.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/NearestStep.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace qz::ui {

namespace {
constexpr double kArrowColumnTwips = 240.0;
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;
} // namespace

ValueField::ValueField(QWidget* parent)
    : QWidget(parent), textBox_(new QLineEdit(this)), repeat_(new QTimer(this))
{
    QPalette palette = textBox_->palette();
    palette.setColor(QPalette::Base, QColor(kFieldBackground));
    palette.setColor(QPalette::Text, QColor(kFieldText));
    // A field that takes no input shows its value greyed.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kIdleFill));
    palette.setColor(QPalette::Highlight, QColor(kActiveOrange));
    palette.setColor(QPalette::HighlightedText, QColor(16, 16, 16));
    textBox_->setPalette(palette);
    textBox_->setFont(KitFont(8));
    textBox_->setAlignment(Qt::AlignCenter);
    textBox_->setFrame(false);
    // No menu of its own: its Paste calls the box's paste(), which no key event and no judgement
    // sees.
    textBox_->setContextMenuPolicy(Qt::NoContextMenu);
    textBox_->installEventFilter(this);

    connect(repeat_, &QTimer::timeout, this, [this] {
        // The press starts the timer with the long first delay; from the first timeout on it runs
        // at the short interval. The next press starts it with the long one again.
        repeat_->setInterval(kRepeatIntervalMs);
        arrowStep(heldArrow_);
    });
    ResizeTwips(this, 735, 285);
    // Needed here because Qt holds back the resize event of a widget that is not yet shown.
    layoutParts();
}

void ValueField::setCode(int code)
{
    // Clamped silently: neither a signal nor a change of the shown text.
    code_ = std::clamp(code, minimum_, maximum_);
}

void ValueField::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    dragLow_ = minimum_;
    dragHigh_ = maximum_;
    code_ = std::clamp(code_, minimum_, maximum_);
}

QString ValueField::text() const
{
    return textBox_->text();
}

void ValueField::setText(const QString& text)
{
    // Setting the same text again would still clear the selection and the undo history and move
    // the cursor to the end.
    if (textBox_->text() != text)
        textBox_->setText(text);
}

void ValueField::setKind(Kind kind)
{
    // A text field loses its arrows here, and going back to another kind does not bring them back.
    kind_ = kind;
    if (kind == Kind::Text)
        setArrowsVisible(false);
}

void ValueField::setArrowsVisible(bool visible)
{
    arrowsVisible_ = visible;
    layoutParts();
    update();
}

void ValueField::setDragLimits(int low, int high)
{
    dragLow_ = low;
    dragHigh_ = high;
}

void ValueField::setTypedRange(double low, double high)
{
    typedRange_ = std::make_pair(low, high);
}

void ValueField::setStepValues(std::function<double(int)> valueOfCode)
{
    valueOfCode_ = std::move(valueOfCode);
}

void ValueField::setCodeForValue(std::function<std::optional<int>(double)> codeForValue)
{
    codeForValue_ = std::move(codeForValue);
}

void ValueField::stepUp()
{
    arrowStep(1);
}

void ValueField::stepDown()
{
    arrowStep(-1);
}

void ValueField::arrowStep(int direction)
{
    const int next = std::clamp(code_ + direction, minimum_, maximum_);
    // At the end of the range nothing is reported, so a held arrow goes quiet there.
    if (next == code_)
        return;
    code_ = next;
    emit userChanged(code_, Gesture::Arrow);
}

bool ValueField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != textBox_)
        return QWidget::eventFilter(watched, event);
    // Dragging only watches: whether the box still gets the event is decided by takeInput() alone,
    // where true swallows it.
    followDrag(*event);
    return takeInput(*event);
}

void ValueField::followDrag(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (dragEnabled_) {
            dragActive_ = true;
            dragY_ = PixelsToTwips(static_cast<const QMouseEvent&>(event).position().y());
        }
        break;
    case QEvent::MouseMove:
        if (dragActive_)
            dragStep(PixelsToTwips(static_cast<const QMouseEvent&>(event).position().y()));
        break;
    case QEvent::MouseButtonRelease:
        // Reported for every followed press, even if no move changed the value.
        if (dragActive_) {
            dragActive_ = false;
            emit dragFinished();
        }
        break;
    default: break;
    }
}

void ValueField::dragStep(double y)
{
    // Widget y grows downwards, so an upward move makes d positive. Each move event counts as one
    // step of dragStep_, however far it went: from 97 with a step of 5 and dragHigh_ at 100, an
    // upward move gives 100.
    const double d = dragY_ - y;
    dragY_ = y;
    if (kind_ == Kind::Text) {
        dragTextStep(d);
        return;
    }
    int next = code_;
    if (d > 0 && code_ < dragHigh_)
        next = std::min(code_ + dragStep_, dragHigh_);
    else if (d < 0 && code_ > dragLow_)
        next = std::max(code_ - dragStep_, dragLow_);
    // The drag limits are stored unchecked and may reach beyond the range, so the result is
    // clamped once more.
    next = std::clamp(next, minimum_, maximum_);
    if (next == code_)
        return;
    code_ = next;
    emit userChanged(code_, Gesture::Drag);
}

void ValueField::dragTextStep(double d)
{
    // Without this a purely sideways move would fall into the downward branch.
    if (d == 0.0)
        return;
    // A text that holds no number gives the drag nothing to step from, unless the owner puts
    // its stored value back first.
    std::optional<double> value = ParseTypedNumber(textBox_->text());
    if (!value && dragRestore_) {
        setText(dragRestore_());
        value = ParseTypedNumber(textBox_->text());
    }
    if (!value)
        return;
    // Without a typed range the bounds are infinite, so no finite number is stopped by them.
    const double low = typedRange_ ? typedRange_->first : -std::numeric_limits<double>::infinity();
    const double high = typedRange_ ? typedRange_->second : std::numeric_limits<double>::infinity();
    if (d > 0) {
        if (*value >= high) {
            setText(FormatBound(high));
            return;
        }
        setText(FormatBound(*value + 1.0));
    } else {
        if (*value <= low) {
            setText(FormatBound(low));
            return;
        }
        setText(FormatBound(*value - 1.0));
    }
    emit textApplied(Gesture::Drag);
}

bool ValueField::takeInput(QEvent& event)
{
    const FieldInput input = TakeFieldInput(*textBox_, event);
    switch (input.kind) {
    case FieldInput::Kind::None: return false;
    case FieldInput::Kind::Paste: pasteText(input.pasted, input.source); return true;
    case FieldInput::Kind::Key: break;
    }
    switch (ClassifyKey(keys_, input.keyCode)) {
    case KeyVerdict::Pass: return false;
    case KeyVerdict::TypePoint: textBox_->insert(QStringLiteral(".")); return true;
    case KeyVerdict::Apply:
        if (typedEntryEnabled_)
            applyTypedText();
        return true;
    case KeyVerdict::Reject: rejectKey(static_cast<const QKeyEvent&>(event).text()); return true;
    }
    return false;
}

void ValueField::pasteText(const QString& text, TextSource source)
{
    const PastedText judged = JudgePaste(keys_, text, source);
    if (judged.refusedCode >= 0)
        rejectKey(text);
    else if (PutPaste(*textBox_, judged) && typedEntryEnabled_)
        applyTypedText();
}

void ValueField::applyTypedText()
{
    // The text is narrowed in a fixed order: trimmed, cut to the character limit, cut at the end
    // mark. With "%" as typedTextEnd_ and no limit, "12 %" becomes "12". The box itself keeps what
    // was typed.
    QString typed = textBox_->text().trimmed();
    if (typedCharacterLimit_ > 0)
        typed = typed.left(typedCharacterLimit_);
    if (typedTextEnd_) {
        const qsizetype end = typed.indexOf(*typedTextEnd_);
        if (end >= 0)
            typed = typed.left(end).trimmed();
    }
    std::optional<double> value = ParseTypedNumber(typed);
    if (!value) {
        rejectKey(QString());
        return;
    }
    // A value outside the range is replaced by the nearer bound in the box as well as in the
    // calculation: 12 in a range of 0 to 10 shows and applies 10.
    if (typedRange_) {
        if (*value > typedRange_->second) {
            setText(FormatBound(typedRange_->second));
            value = typedRange_->second;
        }
        if (*value < typedRange_->first) {
            setText(FormatBound(typedRange_->first));
            value = typedRange_->first;
        }
    }
    if (kind_ == Kind::Text) {
        emit textApplied(Gesture::Typed);
        return;
    }
    int code = 0;
    // codeForValue_ takes precedence and may refuse the value by returning nothing; next comes
    // valueOfCode_, which gives the value of a code; with neither, the value is matched against
    // the codes themselves.
    if (codeForValue_) {
        const std::optional<int> ruled = codeForValue_(*value);
        if (!ruled) {
            rejectKey(QString());
            return;
        }
        code = *ruled;
    } else if (valueOfCode_) {
        code = NearestStep(*value, minimum_, maximum_, valueOfCode_);
    } else {
        code = NearestStep(*value, minimum_, maximum_, [](int i) { return double(i); });
    }
    code_ = std::clamp(code, minimum_, maximum_);
    // Sent even when the code stays the same, unlike arrows and drags, so the owner gets the
    // chance to rewrite the typed text.
    emit userChanged(code_, Gesture::Typed);
}

// Warns first, then inserts replacementKey_ if there is one, else the typed text if it is wholly
// printable. The empty check matters because QLineEdit::insert() deletes the selection even for an
// empty string.
void ValueField::rejectKey(const QString& typed)
{
    PromptService::instance().tell(errorText_, QStringLiteral("Warning"), PromptIcon::Warning, this);
    if (replacementKey_)
        textBox_->insert(QString(*replacementKey_));
    else if (!typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar ch) { return ch.isPrint(); }))
        textBox_->insert(typed);
}

void ValueField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ValueField::layoutParts()
{
    const int arrows = arrowsVisible_ ? TwipsToPixelEdge(kArrowColumnTwips) : 0;
    // The arrows are painted on the widget itself, so the box must leave their column free. At the
    // initial width of 735 twips that is 49 pixels less 16, a box 33 wide.
    textBox_->setGeometry(0, 0, std::max(0, width() - arrows), height());
}

QRectF ValueField::upArrowRect() const
{
    const double w = TwipsToPixels(kArrowColumnTwips);
    return QRectF(width() - w, 0, w, height() / 2.0);
}

QRectF ValueField::downArrowRect() const
{
    const double w = TwipsToPixels(kArrowColumnTwips);
    return QRectF(width() - w, height() / 2.0, w, height() / 2.0);
}

void ValueField::paintEvent(QPaintEvent*)
{
    if (!arrowsVisible_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int direction : {1, -1}) {
        const QRectF box = (direction > 0 ? upArrowRect() : downArrowRect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool held = heldArrow_ == direction;
        painter.setPen(QPen(QColor(14, 14, 16), 1.0));
        painter.setBrush(held ? QColor(kActiveOrange) : QColor(78, 81, 87));
        painter.drawRect(box);
        const QPointF c = box.center();
        const double s = std::min(box.width(), box.height()) * 0.28;
        QPainterPath arrow;
        // direction mirrors the triangle: for 1 the base lies below the centre and the tip above,
        // for -1 the reverse.
        arrow.moveTo(c.x() - s, c.y() + direction * s / 2);
        arrow.lineTo(c.x() + s, c.y() + direction * s / 2);
        arrow.lineTo(c.x(), c.y() - direction * s / 2);
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(held ? QColor(20, 20, 20) : isEnabled() ? QColor(225, 225, 228) : QColor(kIdleFill));
        painter.drawPath(arrow);
    }
}

void ValueField::mousePressEvent(QMouseEvent* event)
{
    if (!arrowsVisible_ || event->button() != Qt::LeftButton)
        return;
    if (upArrowRect().contains(event->position()))
        heldArrow_ = 1;
    else if (downArrowRect().contains(event->position()))
        heldArrow_ = -1;
    else
        return;
    update();
    // The first step comes at once; repeats follow after 400 ms and then every 80 ms until the
    // release.
    arrowStep(heldArrow_);
    repeat_->start(kRepeatDelayMs);
}

void ValueField::mouseReleaseEvent(QMouseEvent*)
{
    repeat_->stop();
    heldArrow_ = 0;
    update();
}

} // namespace qz::ui
