/*
 * Shows one help article as a page, its title shrunk to a single line and its content rendered as
 * markdown, and builds the row that offers it elsewhere.
 */
#include "app/screens/help/help_article_detail_screen.h"

#include "app/screens/help/quarn_markdown_widget.h"
#include "app/widgets/page/simple_app_bar.h"
#include "ui/kit.h"

namespace quarn {

Element HelpArticleDetailScreen::build(Context&) const {
    return Scaffold{
        .appBar =
            SimpleAppBar{.title = Text{.text = article.title, .maxLines = 1, .shrinkToFit = true}},
        .body = QuarnMarkdownWidget{article.content}};
}

// A description of nothing but spaces gives no subtitle. Callers add the icon and the tap action.
ListTile helpArticleTile(const HelpArticle& article) {
    return {.title = article.title,
            .subtitle = when(!article.description.trimmed().isEmpty(),
                             Text{.text = article.description, .maxLines = 2}),
            .radii = 12};
}

} // namespace quarn
