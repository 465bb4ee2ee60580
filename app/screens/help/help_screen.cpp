/*
 * Lists the help articles by category and narrows them as the reader types. Each change of the
 * search text rebuilds the page from the whole configuration, so clearing the text brings back
 * what was hidden. An article appears only if it is meant for this kind of reader and also matches
 * the search, and a category without such articles disappears together with its title.
 */
#include "app/screens/help/help_screen.h"

#include "app/navigator/store_access.h"
#include "app/screens/help/help_article_detail_screen.h"
#include "app/screens/homepage/drivingschool_tab/contact/contact_buttons.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/search_bar.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// The names come from the configuration. An unknown one falls back to the general help icon.
IconData iconNamed(const QString& name) {
    if (name == "question_mark")
        return Icons::questionMark;
    if (name == "description")
        return Icons::description;
    return name == "settings" ? Icons::settings : Icons::helpOutline;
}

struct CustomIconWidget {
    IconData icon;

    Element build(Context& context) const {
        return Box{.width = 30,
                   .height = 30,
                   .color = context.theme().cardColor(),
                   .radii = kPill,
                   .alignment = Alignment::center,
                   .child = Icon{icon, context.colors().primary, 16}};
    }
};

class HelpScreenState : public State<HelpScreen> {
    Element build() override {
        // Without a configuration there is nothing to search, so an error page takes the place of
        // the list.
        const auto& config = storeOf<HelpStore>(*this).getConfig();
        if (!config)
            return ErrorScreen{"initialConfig is null"};

        Elements categories = each(*config, [this](const auto& it) { return category(it); });
        // Categories without a hit are empty elements. They must go before the column is built,
        // because the test for the "nothing found" view counts what is left.
        std::erase_if(categories, [](const Element& it) { return !it; });
        const Element content = Column{
            {.spacing = 16},
            SearchBar{intl("Suchen"), [this](const QString& text) { setState(m_query, text); }},
            categories,
            when(categories.empty(),
                 Center{EmptyView{Icons::searchOff, intl("Keine Artikel gefunden")}}),
        };
        // The larger padding at the bottom lets the last row scroll clear of the floating button.
        return Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Hilfe")}},
                        .body = ScrollView{.padding = {16, 8, 16, 88}, .child = MaxWidth{content}},
                        .floatingButton = ContactButton{}};
    }

    Element category(const HelpCategoryConfig& category) {
        Elements rows;
        for (const HelpArticle& article : category.articles) {
            if (!article.views.contains(props().viewType) || !article.matches(m_query))
                continue;
            ListTile tile = helpArticleTile(article);
            tile.leading = CustomIconWidget{iconNamed(category.icon)};
            // Holds a reference until the tap, so the article must outlive its tile. The opened
            // page then gets a copy of its own.
            tile.onTap = [this, &article] { navigator().push(HelpArticleDetailScreen{article}); };
            rows.push_back(tile);
        }
        return when(!rows.empty(),
                    Column{Padding{{16, 8}, Text{category.title, TextStyle::titleLarge}}, rows});
    }

    QString m_query;
};

} // namespace

StatePtr HelpScreen::createState() const {
    return std::make_unique<HelpScreenState>();
}

} // namespace quarn
