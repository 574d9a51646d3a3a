#include "platform/ui/Windows1252Guard.h"

#include "platform/ui/Windows1252Validator.h"

#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace qz::ui {

namespace {

// The box asks its validator before it takes an edit and undoes one found invalid; the refusal
// is told after the box's event, once for all the refused edits of that event.
class RefusingValidator : public Windows1252Validator {
public:
    RefusingValidator(QLineEdit& box, std::function<void()> refused)
        : Windows1252Validator(&box), refused_(std::move(refused)), accepted_(box.text())
    {
        // The user's edits arrive here only once the validator has let them in; a text the
        // program sets is in the box already, so it is taken out here and refused at once.
        connect(&box, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
            if (IsWindows1252Text(text)) {
                accepted_ = text;
                return;
            }
            box.setText(accepted_);
            Refuse();
        });
    }

    State validate(QString& input, int& pos) const override
    {
        const State state = Windows1252Validator::validate(input, pos);
        if (state == Invalid && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { TellRefusal(); });
        }
        return state;
    }

private:
    void TellRefusal() const
    {
        if (pending_)
            Refuse();
    }

    void Refuse() const
    {
        pending_ = false;
        refused_();
    }

    std::function<void()> refused_;
    QString accepted_;  // what the box last held
    mutable bool pending_ = false;
};

} // namespace

void GuardWindows1252(QLineEdit& box, std::function<void()> refused)
{
    box.setValidator(new RefusingValidator(box, std::move(refused)));
}

} // namespace qz::ui
