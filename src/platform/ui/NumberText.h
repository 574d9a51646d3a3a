#pragma once
// Numbers as the value fields type and show them: "." is the decimal point everywhere,
// whatever the system's regional settings.

#include <QString>
#include <optional>

namespace qz::ui {

// A typed number: optional sign, digits, optional point and fraction (".5" and "5." included);
// blanks around it are ignored. Anything else, the empty text included, gives nothing.
std::optional<double> ParseTypedNumber(const QString& text);

// At most `decimals` digits after the point, without trailing zeros and without a trailing
// point: FormatNumber(-17.5, 1) == "-17.5", FormatNumber(15.0, 2) == "15".
QString FormatNumber(double value, int decimals);

// A bound written back into a field after a clamp: the shortest exact text ("12", "0",
// "-90.5", "0.01").
QString FormatBound(double value);

} // namespace qz::ui
