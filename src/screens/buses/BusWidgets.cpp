/*
 * Builds the faders, keys, captions and meters of the bus screens and carries input from them to a
 * console. A knob move or a key typed into a level box goes through FaderScreen to the attached
 * FaderConsole, and Sync then brings the console's state back into the widgets. The setters
 * compare before they write, so Sync can run after each such event at little cost.
 */
#include "screens/buses/BusWidgets.h"

#include "platform/ui/DarkBox.h"
#include "platform/ui/FaderScale.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/VerticalFader.h"
#include "screens/buses/BusConsole.h"
#include "screens/strips/LevelBoxKeys.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qz::buses {

QColor GroupColour(int group)
{
    // Groups count from 0 here, and a number outside 0..3 takes the nearest colour: 7 gives the
    // last one.
    static const QColor colours[] = {{232, 0, 0}, {249, 192, 0}, {0, 102, 204}, {34, 177, 76}};
    return colours[std::clamp(group, 0, 3)];
}

FaderWidgets MakeFader(QWidget* parent, const FaderBank& bank, double knobLeft, const ui::TwipsRect& box,
                       const ui::TwipsRect& scaleRect)
{
    FaderWidgets w;
    if (scaleRect.width > 0) {
        w.scale = new ui::FaderScale(parent);
        ui::SetTwipsGeometry(w.scale, scaleRect);
        w.scale->setLabelEdge(std::max(0.0, knobLeft - scaleRect.left - 15.0));
        // Travel, step count and 420 match the knob's settings below so that marks and knob
        // positions line up; change them together.
        w.scale->setTravel(bank.Travel().top, bank.Travel().bottom, bank.Steps(), 420);
        w.scale->setMarks(ui::FaderScale::LevelMarks(bank.Steps()));
        w.scale->setObjectName(QStringLiteral("ImageFader"));
    }
    w.knob = new ui::VerticalFader(parent);
    w.knob->setSteps(bank.Steps());
    w.knob->setDoubleClickPosition(bank.Steps() - kZeroDbCode);
    w.knob->setKnobSize(290, 420);
    w.knob->setTravel(knobLeft, bank.Travel().top, bank.Travel().bottom);
    w.knob->setShowsFocus(true);
    w.knob->setObjectName(QStringLiteral("ImgSlInGain"));
    w.box = new ui::DarkBox(parent);
    w.box->setAlignment(Qt::AlignCenter);
    w.box->setFont(ui::KitFont(8));
    w.box->setObjectName(QStringLiteral("TextInGain"));
    ui::SetTwipsGeometry(w.box, box);
    return w;
}

void ShowFader(FaderWidgets& fader, const FaderLook& look)
{
    if (fader.knob->position() != look.position)
        fader.knob->setPosition(look.position);
    // The text is written only when the console has written it anew, so a Sync for another reason
    // leaves half-typed input in the box. shownTextWrites starts at -1, so a first count of 0
    // already differs.
    if (fader.shownTextWrites != look.textWrites) {
        fader.shownTextWrites = look.textWrites;
        const QString text = QString::fromStdString(look.text);
        if (fader.box->text() != text)
            fader.box->setText(text);
    }
}

ui::PictureSwitch* MakeKey(const QString& caption, QWidget* parent, const ui::TwipsRect& rect, const QColor& onColour)
{
    auto* key = new ui::PictureSwitch(ui::PictureSwitch::Picture::Key, caption, parent);
    key->setOnColor(onColour);
    key->setCaptionPointSize(5.0);
    ui::SetTwipsGeometry(key, rect);
    return key;
}

QLabel* MakeCaption(const QString& text, QWidget* parent, const ui::TwipsRect& rect, double points, Qt::Alignment align)
{
    auto* label = new ui::FittedLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setFont(ui::KitFont(points));
    ui::UseTextColour(label, ui::kCaptionText);
    ui::SetTwipsGeometry(label, rect);
    return label;
}

void SetCaptionText(QLabel* label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (label->text() != caption)
        label->setText(caption);
}

void SetShown(QWidget* widget, bool shown)
{
    // isHidden tells the widget's own state; isVisible is also false while a parent is hidden, so
    // it would mislead on a screen that is not yet shown.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

namespace {

class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    // Consuming the press keeps the widget's own press handling from running. Any mouse button
    // triggers the action, but the second press of a double click arrives as MouseButtonDblClick
    // and goes to the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

} // namespace

void OnPress(QWidget* widget, std::function<void()> action)
{
    // The widget owns the filter, so whatever the action captures must live as long as the widget.
    // Of two filters set on one widget only the later acts, since Qt runs the last installed first
    // and it consumes the press.
    widget->installEventFilter(new PressFilter(widget, std::move(action)));
}

GroupKey::GroupKey(int group, Shape shape, const QString& caption, QWidget* parent)
    : ui::CaptionSwitch(caption, 5.5, parent), colour_(GroupColour(group)), shape_(shape)
{
}

void GroupKey::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    update();
}

void GroupKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 1 keeps the rim inside the widget, as half of the 1.5 pen reaches 0.75 beyond
    // the box.
    const QRectF box = QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0);
    const QColor fill = on_ ? colour_ : QColor(ui::kIdleFill);
    painter.setPen(QPen(colour_, 1.5));
    painter.setBrush(fill);
    if (shape_ == Shape::Square) {
        painter.drawRect(box);
    } else {
        painter.fillRect(QRectF(rect()), QColor(91, 93, 96));
        QPainterPath diamond;
        diamond.moveTo(box.center().x(), box.top());
        diamond.lineTo(box.right(), box.center().y());
        diamond.lineTo(box.center().x(), box.bottom());
        diamond.lineTo(box.left(), box.center().y());
        diamond.closeSubpath();
        painter.drawPath(diamond);
    }
    if (!caption().isEmpty()) {
        painter.setPen(on_ ? QColor(20, 20, 20) : QColor(ui::kCaptionText));
        painter.setFont(ui::KitFont(captionPointSize(), true));
        // In a diamond, the caption keeps to the rectangle half its size around its centre, whose
        // corners touch the diamond's sides.
        const double across = box.width() / 4;
        const double down = box.height() / 4;
        const QRectF area = shape_ == Shape::Square ? insideBorder(box) : box.adjusted(across, down, -across, -down);
        drawCaption(painter, area, Qt::AlignCenter | Qt::TextSingleLine);
    }
}

MeterWidgets MakeMeter(QWidget* frame, const ui::TwipsRect& rect, float minus10Twips, QWidget* ledParent,
                       const ui::TwipsRect& led)
{
    MeterWidgets m;
    m.cover = new ui::MeterColumn(frame);
    ui::SetTwipsGeometry(m.cover, rect);
    m.cover->setScaleMarks(0.0f, minus10Twips);
    // The cover starts at the full height, so the scale stays hidden until a level is painted.
    m.cover->setCoverHeight(static_cast<float>(rect.height));
    m.clip = new ui::LedShape(ledParent);
    ui::SetTwipsGeometry(m.clip, led);
    return m;
}

void FaderScreen::Attach(FaderConsole& console)
{
    // Only a pointer is kept, so the console must be attached before a wired knob or box receives
    // input and must live as long as input can arrive. The callback holds this screen, so the
    // console may not repaint once the screen is gone.
    console_ = &console;
    console.SetRepaint([this] { Sync(); });
}

void FaderScreen::WireFader(int index, FaderWidgets& fader)
{
    // The address of the FaderWidgets is kept, so the struct must stay put after wiring; a vector
    // holding it must not reallocate.
    wired_.push_back({index, &fader});
    connect(fader.knob, &ui::TravelKnob::userMoved, this, [this, index](int position) {
        console_->FaderUserMoved(index, position);
        Sync();
    });
    GuardDoubleClick(fader.knob);
    fader.box->installEventFilter(this);
}

void FaderScreen::GuardDoubleClick(QWidget* knob)
{
    guarded_.push_back(knob);
    knob->installEventFilter(this);
}

bool FaderScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a guarded knob is swallowed here, before the knob can jump to its
    // double-click position.
    if (event->type() == QEvent::MouseButtonDblClick && !console_->DoubleClickAllowed() &&
        std::find(guarded_.begin(), guarded_.end(), watched) != guarded_.end())
        return true;
    for (const Wired& w : wired_) {
        if (watched != w.fader->box)
            continue;
        QLineEdit* box = w.fader->box;
        // The console judges the key by the fader's index and the box's text. An event that is
        // taken is consumed, so the line edit does not handle it a second time.
        const bool taken = strips::TypeIntoLevelBox(*box, *event, [&](int keyCode) {
            return console_->FaderKeyPress(w.index, keyCode, box->text());
        });
        if (taken)
            Sync();
        return taken;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qz::buses
