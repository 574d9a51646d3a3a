#pragma once
// A numeric value field: a text box that shows the value and, beside it, up/down arrows that
// hold the field's integer code. The user changes the code by the arrows (one code per click,
// stopping at the range's ends), by dragging vertically on the text box (one drag step per
// move event that has any vertical movement, clamped to the drag limits) and by typing a number
// and pressing Enter (clamped to the typed range, the bound then written into the box, and
// snapped to the nearest step, ties to the lower step). Keys are filtered by the field's key
// set; a rejected key, or Enter on a text that is no number, shows the warning box and then
// types the field's replacement key ("?" unless set otherwise). The editing shortcuts work as
// in any text field. A paste, a drop, a middle-click paste of the selection and an input
// method's commit go in when the key set takes each of their characters and are otherwise
// refused as a rejected key is (the field without a replacement key then types the refused text,
// unless it holds a control character). A paste by the paste key that ends in a line end becomes
// the box's text and its Enter follows; any other text goes in where it lands without its line
// end and waits for Enter.
//
// Every user change is reported once through userChanged(); setting the code or the text from
// the program reports nothing. The field never writes its own text after a change: the owner's
// apply operation writes the text of the new code.
//
// A text field (Kind::Text) has no code: its text holds the value, a drag moves that number by
// one within the typed range and Enter clamps it; both are reported through textApplied().

#include "platform/ui/FieldKeys.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLineEdit;
class QTimer;

namespace qz::ui {

class ValueField : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Code, Text };
    enum class Gesture { Arrow, Drag, Typed };
    Q_ENUM(Kind)
    Q_ENUM(Gesture)

    explicit ValueField(QWidget* parent = nullptr);

    // The code held by the arrows. Programmatic: clamped to the range, never reported.
    int code() const { return code_; }
    void setCode(int code);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // Also resets the drag limits to the range.
    void setRange(int minimum, int maximum);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* textBox() const { return textBox_; }

    void setKind(Kind kind);
    void setArrowsVisible(bool visible);
    void setKeySet(KeySet keys) { keys_ = keys; }

    void setDragEnabled(bool enabled) { dragEnabled_ = enabled; }
    void setDragStep(int step) { dragStep_ = step; }
    void setDragLimits(int low, int high);

    // Typed entry. Without a typed range the number is not clamped.
    void setTypedRange(double low, double high);
    void clearTypedRange() { typedRange_.reset(); }
    // The range a typed number is clamped to, when the field has one: the box's range.
    std::optional<std::pair<double, double>> typedRange() const { return typedRange_; }
    // Value of each code for the nearest-step search; by default code i is worth i.
    void setStepValues(std::function<double(int)> valueOfCode);
    // Replaces the nearest-step search for fields whose code follows from the value by a rule;
    // a value the rule cannot take (no code) is refused like a text that is no number.
    void setCodeForValue(std::function<std::optional<int>(double)> codeForValue);
    // When disabled, Enter does nothing at all.
    void setTypedEntryEnabled(bool enabled) { typedEntryEnabled_ = enabled; }
    // Read only the first n characters of the trimmed text on Enter (0: all of it).
    void setTypedCharacterLimit(int characters) { typedCharacterLimit_ = characters; }
    // Read the trimmed text on Enter only up to the first `end` character ("4:1" reads 4).
    void setTypedTextEnd(QChar end) { typedTextEnd_ = end; }

    void setErrorText(const QString& text) { errorText_ = text; }
    // A text field whose text holds no number takes this text back before a drag steps it.
    void setDragRestore(std::function<QString()> restoredText) { dragRestore_ = std::move(restoredText); }

    // Key typed after the warning; no replacement types the rejected key itself.
    void setReplacementKey(std::optional<QChar> key) { replacementKey_ = key; }

    // Arrow clicks as the arrows' mouse handling performs them, for keyboard-free use.
    void stepUp();
    void stepDown();

signals:
    void userChanged(int code, qz::ui::ValueField::Gesture gesture);
    void textApplied(qz::ui::ValueField::Gesture gesture);
    void dragFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followDrag(const QEvent& event);
    bool takeInput(QEvent& event);
    void pasteText(const QString& text, TextSource source);
    void applyTypedText();
    void rejectKey(const QString& typed);
    void dragStep(double y);
    void dragTextStep(double d);
    void arrowStep(int direction);
    void layoutParts();
    QRectF upArrowRect() const;
    QRectF downArrowRect() const;

    QLineEdit* textBox_;
    QTimer* repeat_;
    Kind kind_ = Kind::Code;
    KeySet keys_ = KeySet::A;
    int code_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    bool arrowsVisible_ = true;
    int heldArrow_ = 0;

    bool dragEnabled_ = true;
    int dragStep_ = 1;
    int dragLow_ = 0;
    int dragHigh_ = 100;
    bool dragActive_ = false;
    double dragY_ = 0.0;

    std::optional<std::pair<double, double>> typedRange_;
    std::function<double(int)> valueOfCode_;
    std::function<std::optional<int>(double)> codeForValue_;
    std::function<QString()> dragRestore_;
    bool typedEntryEnabled_ = true;
    int typedCharacterLimit_ = 0;
    std::optional<QChar> typedTextEnd_;
    QString errorText_ = QStringLiteral("  Incorrect value");
    std::optional<QChar> replacementKey_ = QChar(u'?');
};

} // namespace qz::ui
