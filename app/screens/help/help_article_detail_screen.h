#pragma once

#include "app/provider/help.h"
#include "ui/controls/list_tile.h"
#include "ui/tree/component.h"

namespace quarn {

struct HelpArticleDetailScreen {
    HelpArticle article;

    Element build(Context& context) const;
};

/// The row by which an article is offered, still without an action.
ListTile helpArticleTile(const HelpArticle& article);

} // namespace quarn
