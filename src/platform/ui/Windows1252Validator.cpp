#include "platform/ui/Windows1252Validator.h"

#include "state/Windows1252.h"

namespace qz::ui {

bool IsWindows1252Text(const QString& text)
{
    const std::string utf8 = text.toStdString();
    return Windows1252ToUtf8(Utf8ToWindows1252(utf8)) == utf8;
}

QValidator::State Windows1252Validator::validate(QString& input, int& /*pos*/) const
{
    return IsWindows1252Text(input) ? Acceptable : Invalid;
}

} // namespace qz::ui
