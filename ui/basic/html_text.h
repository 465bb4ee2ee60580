#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Text with HTML markup, which may come from outside. It keeps emphasis, colours, paragraphs and
/// lists; links only look like links, and pictures and style sheets are never loaded.
struct HtmlText {
    QString html;
    /// By default the primary colour.
    QColor linkColor;

    Element build(Context& context) const;
};

} // namespace quarn
