#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

class ApiProvider;

/// One topic, by default in the colour of the learner's progress in it.
struct TopicCard {
    Ref<V2Topic> topic;
    QColor color;
    Radii radii = 8;

    /// The topic's name without the numbering and the module that the catalogue puts around it.
    static QString generateTitle(const ApiProvider& api, const V2Topic& topic);
    static QString generateTitle(const QString& designation, const QString& moduleAbbreviation);
    /// "12 Fragen - GW"
    static QString generateExamModelDesignation(const ApiProvider& api, const V2Topic& topic);

    Element build(Context& context) const;
};

} // namespace quarn
