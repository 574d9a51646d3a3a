/*
 * Judges a text as a whole, through its UTF-8 form, answering Acceptable or Invalid and never
 * Intermediate.
 */
#include "platform/ui/Windows1252Validator.h"

#include "state/Windows1252.h"

namespace qz::ui {

bool IsWindows1252Text(const QString& text)
{
    return HasWindows1252Form(text.toStdString());
}

QValidator::State Windows1252Validator::validate(QString& input, int& /*pos*/) const
{
    return IsWindows1252Text(input) ? Acceptable : Invalid;
}

} // namespace qz::ui
