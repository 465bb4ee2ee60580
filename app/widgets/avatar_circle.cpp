/*
 * Draws a round avatar whose colour and initials are both worked out from the name. The initials
 * do double duty: they are the content when there is no picture, and the fallback when loading one
 * fails. The ink is chosen after the fill, since it has to stand out against it.
 */
#include "app/widgets/avatar_circle.h"

#include "intl_extractor/intl_key.h"
#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/layout/sizing.h"
#include "ui/pictures/picture.h"

#include <array>

namespace quarn {

QColor nameToColor(const QString& name) {
    static constexpr std::array<QRgb, 6> colors{0xFFFF3B30, 0xFF2196F3, 0xFF4CAF50,
                                                0xFFFF6E40, 0xFF673AB7, 0xFF009688};
    // The remainder picks an index from 0 to 5; adding or reordering colours can give existing
    // names another one.
    return argb(colors[stringHash(name) % colors.size()]);
}

QString getInitials(const QString& name) {
    const QStringList words = name.trimmed().split(u' ');
    // Splitting an empty string still yields one empty entry, so first() is valid and a blank name
    // ends here.
    if (words.first().isEmpty())
        return "?";
    // For a single word value(1) is empty rather than out of range: "anna" gives "AN", "anna berg"
    // gives "AB".
    const QString second = words.value(1);
    return (second.isEmpty() ? words.first().left(2) : words.first().left(1) + second.left(1))
        .toUpper();
}

Element AvatarCircle::build(Context&) const {
    const double diameter = 45 * scale;
    const QColor fill = nameToColor(name);
    // White, unless the initials are too small for it to read on the colour.
    const QColor ink =
        readableOn(fill, Colors::black, Colors::white, contrastNeeded(20 * scale, QFont::Bold));
    const Element initials = Center{Fitted{
        .child = Text{
            getInitials(name),
            TextStyle{.color = ink, .size = 20 * scale, .weight = QFont::Bold, .height = 1.2}}}};
    // The backend writes "null" in place of the file name of someone who has no picture.
    const bool hasPicture = !imageUrl.isEmpty() && !imageUrl.endsWith("/null");
    return Box{.width = diameter,
               .height = diameter,
               .color = fill,
               .radii = kPill,
               .clip = hasPicture,
               .child = hasPicture ? Picture{.source = PictureSource::network(imageUrl),
                                             .fit = Fit::cover,
                                             .error = initials,
                                             .label = name}
                                   : initials};
}

} // namespace quarn
