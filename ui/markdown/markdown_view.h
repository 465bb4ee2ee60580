#pragma once

#include "ui/markdown/markdown_tree.h"
#include "ui/tree/component.h"

namespace quarn {

/// Shows a markdown text at its full height. Links look like links but do nothing, and pictures
/// are left to the caller: nothing is loaded or opened from here.
struct MarkdownView {
    std::shared_ptr<const MarkdownBlock> document;
    std::function<Element(const QString& link, const QString& alternativeText)> picture;

    Element build(Context& context) const;
};

} // namespace quarn
