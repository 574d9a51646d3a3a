#include "platform/ui/SharedIconStyle.h"

namespace qz::ui {

QIcon SharedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const
{
    // An option can ask for a state or a direction of its own: those icons are not shared.
    if (option != nullptr)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    auto found = icons_.constFind(standardIcon);
    if (found == icons_.constEnd())
        found = icons_.insert(standardIcon, QProxyStyle::standardIcon(standardIcon, nullptr, widget));
    return *found;
}

} // namespace qz::ui
