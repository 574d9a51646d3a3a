/*
 * Reads and writes field numbers independently of the regional settings.
 */
#include "platform/ui/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

namespace qz::ui {

std::optional<double> ParseTypedNumber(const QString& text)
{
    // The pattern bars forms such as "1e5" or "inf" that the conversion itself would take.
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The C locale reads the point and no group separators; a leading "+" is taken too.
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // Digits alone can still fail, as when the number is too large for a double.
    if (!ok)
        return std::nullopt;
    return value;
}

QString FormatNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::max(0, decimals));
    // Without a point the zeros count: "100" must not become "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // With one decimal, -0.04 becomes "-0.0", then "-0", and here "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString FormatBound(double value)
{
    // Fifteen digits hide binary rounding: 0.1 stays "0.1", where seventeen would give
    // 0.10000000000000001.
    QString text = QString::number(value, 'g', 15);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace qz::ui
