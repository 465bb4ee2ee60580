#pragma once

#include "ui/tree/component.h"

namespace quarn {

struct Theme;

/// Every way to reach the learner's school or, with `isMaker`, the maker of the app.
struct DrivingSchoolInfoScreen {
    bool isMaker = false;

    Element build(Context& context) const;
};

/// The school's brand colour as the page writes its headings and title in it: chosen for paper, it
/// is lightened on a dark page, and darkened on a light one where it is too pale. Without a brand
/// colour, the primary colour.
QColor brandColorOn(const Theme& theme, const QColor& brand);

} // namespace quarn
