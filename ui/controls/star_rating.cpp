/*
 * Builds a row of stars that are buttons when there is a handler and plain icons otherwise; the
 * rating stays with the owner.
 */
#include "ui/controls/star_rating.h"

#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr int kStars = 5;

QString nameOf(int stars) {
    return QString("%1/%2").arg(stars).arg(kStars);
}

} // namespace

Element StarRating::build(Context& context) const {
    const Row stars{times(kStars, [&](int index) -> Element {
        // Indexes count from 0 and ratings from 1: a rating of 3 fills 0, 1 and 2.
        const bool isFilled = index < rating;
        const Icon star{isFilled ? Icons::star : Icons::starBorder,
                        isFilled ? Colors::amber : context.colors().outline, size};
        if (!onChanged)
            return star;
        return IconButton{.icon = star,
                          .tooltip = nameOf(index + 1),
                          .onTap = [rate = onChanged, index] { rate(index + 1); },
                          .iconSize = size,
                          .padding = 4};
    })};
    if (onChanged)
        return stars;
    // Icons alone carry no number, so the row is described as one image, such as "3/5".
    return Semantics{{.role = Role::image, .name = nameOf(rating)}, stars};
}

} // namespace quarn
