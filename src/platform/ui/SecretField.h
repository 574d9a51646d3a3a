#pragma once
// A box for a network key: every character shows as "x", its text cannot be copied, cut or
// dragged out, and it takes only Windows-1252 characters. Its text is never traced or logged by
// the program; the owner empties it whenever the page is loaded.

#include <QLineEdit>

namespace qz::ui {

class SecretField : public QLineEdit {
    Q_OBJECT
public:
    explicit SecretField(QWidget* parent = nullptr);
};

} // namespace qz::ui
