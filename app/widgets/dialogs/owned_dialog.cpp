#include "app/widgets/dialogs/owned_dialog.h"

#include <QPointer>

namespace quarn {

RouteResult showOwnedDialog(Context& owner, Element dialog, bool dismissible) {
    RouteResult shown = showDialog(owner, std::move(dialog), dismissible);
    ActiveRoute* route = owner.rootNavigator().current();
    // The route as receiver drops the connection once the dialog has gone by itself.
    QObject::connect(&owner, &QObject::destroyed, route, [route = QPointer(route)] {
        if (route)
            route->close();
    });
    return shown;
}

} // namespace quarn
