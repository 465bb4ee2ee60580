/*
 * Picks a learning resource's icon from its type or, failing that, its display name.
 */
#include "app/widgets/records/resource_icon.h"

#include "app/models/records/learning_resources.h"
#include "ui/theme/icons.h"

namespace quarn::AppResourceLocalizationStyle {

IconData icon(const V2LearningResource& resource) {
    // A missing type becomes an empty string, matches neither comparison and leaves the decision
    // to the name: "Lernvideos" gets the video collection.
    const QString type = resource.type ? resource.type->type : QString();
    if (type == u"images")
        return Icons::image;
    if (type == u"video")
        return Icons::videocam;
    return resource.displayName.contains(u"video", Qt::CaseInsensitive) ? Icons::videoCollection
                                                                        : Icons::description;
}

} // namespace quarn::AppResourceLocalizationStyle
