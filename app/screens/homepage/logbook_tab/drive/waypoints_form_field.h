#pragma once

#include "ui/tree/component.h"

#include <QStringList>

namespace quarn {

class FocusHandle;

/// The route of a drive as chips, with Austrian places suggested for what is typed.
struct WaypointsFormField {
    QStringList values;
    QString label;
    QString hint;
    bool enabled = true;
    FocusHandle* focus = nullptr;
    std::function<void(const QStringList&)> onChanged;
    std::function<QString()> validator;

    Element build(Context& context) const;
};

/// Up to three places. Unless one of them begins with the text, that comes first, in quotes.
QStringList waypointOptions(const QString& typed);

} // namespace quarn
