/*
 * Lists the topics of some exam models on a page of their own, with a search bar, a sort menu and
 * a floating button for a random topic. Each build sorts all topics first and then filters them by
 * the query, so the hits keep the chosen order. Query and order live in the state, and a change to
 * either rebuilds the page through setState.
 */
#include "app/screens/homepage/learning_tab/topics_page.h"

#include "app/provider/api_provider.h"
#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/screens/homepage/learning_tab/random_topic_button.h"
#include "app/screens/homepage/learning_tab/topic_card.h"
#include "app/screens/homepage/learning_tab/topic_sort.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/search_bar.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element topicList(const List<V2Topic>& topics) {
    // Goes into the bottom padding, so that the last card can be scrolled clear of the floating
    // button.
    constexpr double roomForTheButton = 88;
    return LazyList{
        .count = int(topics.size()),
        .builder = [topics](int index) -> Element {
            // The corners depend on the place within the filtered list, so a search that hides the
            // first or last topic moves the outer corners to the new ends.
            return TopicCard{.topic = topics[index], .radii = blockRadii(index, topics.size())};
        },
        .padding = {16, 8, 16, roomForTheButton},
        .spacing = 4,
        .maxWidth = optimalMaxScreenWidth,
    };
}

class TopicsPageState : public State<TopicsPage> {
    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        if (!api.student())
            return ErrorScreen{"driving school is null"};

        const QuestionCalculator& calculator = api.questionCalculator();
        const List<V2Topic> topics = sortedTopics(calculator, props().examModels, m_sort);
        // Only the list is narrowed by the search. The hint of the search bar counts all topics,
        // and the random button draws on all of them. The query is not part of the order key
        // either, so typing changes the list without switching to a new one.
        const auto visible = topics.where([&](const auto& topic) { return matches(api, *topic); });
        return Scaffold{
            .appBar =
                SimpleAppBar{
                    .title = Text{intl("Themen")},
                    .actions = {TopicSortButton{m_sort,
                                                [this](TopicSort sort) { setState(m_sort, sort); },
                                                colors().primary}},
                },
            .body =
                Column{
                    Padding{{16, 8}, MaxWidth{searchBar(topics.size())}},
                    Expanded{SimplePageTransitionSwitcher{
                        keyed(topicOrderKey(calculator, m_sort), topicList(visible))}},
                },
            .floatingButton = RandomTopicButton{.topics = topics, .floating = true},
        };
    }

    Element searchBar(qsizetype topics) {
        return SearchBar{
            .hint = i18nPlural("{amount} Themen durchsuchen...", {{"amount", topics}}, topics),
            .onChanged = [this](const QString& text) { setState(m_query, text); },
        };
    }

    bool matches(const ApiProvider& api, const V2Topic& topic) const {
        // The search covers what the card shows, so both "vorrang" and "gw" find a card reading
        // "Vorrang" and "12 Fragen - GW". The query has to occur in one piece. Before anything is
        // typed it is empty, and an empty text is contained in every title.
        const QString text = TopicCard::generateTitle(api, topic) + ' ' +
                             TopicCard::generateExamModelDesignation(api, topic);
        return text.contains(m_query, Qt::CaseInsensitive);
    }

    TopicSort m_sort = TopicSort::percentDesc;
    QString m_query;
};

} // namespace

StatePtr TopicsPage::createState() const {
    return std::make_unique<TopicsPageState>();
}

} // namespace quarn
