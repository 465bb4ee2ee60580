#pragma once

#include "ui/tree/component.h"

#include <QStringList>

namespace quarn {

/// A form field of chips, of which any number can be chosen: the weather, or the state of the road.
struct ConditionFormField {
    struct Option {
        QString key;
        QString label;
    };

    QString label;
    std::vector<Option> options;
    /// In the order in which they were chosen.
    QStringList keys;
    bool enabled = true;
    std::function<void(const QStringList& keys)> onChanged;
    std::function<QString()> validator;

    Element build(Context& context) const;
};

} // namespace quarn
