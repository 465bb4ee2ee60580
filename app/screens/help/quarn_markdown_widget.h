#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// A help article or a school's text: markdown with live cards, links to articles, pictures that
/// enlarge, and videos.
struct QuarnMarkdownWidget {
    QString data;
    /// Otherwise it takes its full height.
    bool scrollable = true;

    StatePtr createState() const;
};

} // namespace quarn
