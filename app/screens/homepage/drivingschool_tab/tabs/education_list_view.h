#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Something that the school ticks off.
struct EducationListViewEntry {
    bool done = false;
    QString title;
    QString subtitle;
    /// The page that a tap opens. Without it and `onTap`, a tap says who does the ticking.
    std::function<Element(Context&)> openBuilder;
    Callback onTap;
    /// Stands under the title.
    Element content;
};

/// A block of cards that is as high as its content.
struct EducationListView {
    std::vector<EducationListViewEntry> entries;

    Element build(Context& context) const;
};

} // namespace quarn
