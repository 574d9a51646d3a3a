#pragma once
// The program's style: the platform's default style, drawing exactly as it does, that hands out
// each standard icon once loaded. Every MDI subwindow asks for its menu and title-bar icons, and
// the default style decodes them again from their PNG files at each call.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace qz::ui {

class SharedIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> icons_;
};

} // namespace qz::ui
