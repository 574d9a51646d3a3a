#include "platform/ui/SecretField.h"

#include "platform/ui/Windows1252Validator.h"

namespace qz::ui {

SecretField::SecretField(QWidget* parent) : QLineEdit(parent)
{
    // Password mode already refuses copy, cut and drag; the menu would only offer paste.
    setEchoMode(QLineEdit::Password);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 120; }"));
    setValidator(new Windows1252Validator(this));
}

} // namespace qz::ui
