#pragma once

#include "ui/tree/context.h"

#include <QColor>

namespace quarn {

/// A person's picture or, without one, their initials on the colour of their name.
struct AvatarCircle {
    QString name;
    QString imageUrl;
    /// The diameter is 45 times this.
    double scale = 1;

    Element build(Context& context) const;
};

/// One of six colours, always the same for the same name.
QColor nameToColor(const QString& name);
/// The first letters of the first two words, or the first two letters of a single word.
QString getInitials(const QString& name);

} // namespace quarn
