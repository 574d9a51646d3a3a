#pragma once
// Lets a text box take only characters that have a single-byte Windows-1252 form, the
// character set of the texts the mixer stores.

#include <QValidator>

namespace qz::ui {

class Windows1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// True when every character of the text has a single-byte Windows-1252 form.
bool IsWindows1252Text(const QString& text);

} // namespace qz::ui
