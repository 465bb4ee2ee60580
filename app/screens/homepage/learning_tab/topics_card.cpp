/*
 * Shows the topics of some exam models as a sortable grid in a card that can open into the full
 * page. The state holds just the chosen order and the handle of the container; the topics are
 * sorted afresh from the question calculator at each build. A change of order goes through
 * setState, which leads to a new key for the switcher around the grid.
 */
#include "app/screens/homepage/learning_tab/topics_card.h"

#include "app/provider/api_provider.h"
#include "app/screens/exam/exam_models_selection.h"
#include "app/screens/homepage/learning_tab/random_topic_button.h"
#include "app/screens/homepage/learning_tab/topic_card.h"
#include "app/screens/homepage/learning_tab/topic_sort.h"
#include "app/screens/homepage/learning_tab/topics_page.h"
#include "app/widgets/page/error_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kWidestTile = 500;
constexpr double kSpacing = 8;

Element topicGrid(const List<V2Topic>& topics) {
    return LayoutBuilder{[topics](const Constraints& room) -> Element {
        // Rounding up adds a column as soon as the tiles would grow much beyond kWidestTile: a
        // width of 400 gives one column, 1000 gives two and 1100 three. A width of 0 would give
        // none, hence the minimum of one below.
        const int columns = int(std::ceil(room.maxWidth / (kWidestTile + kSpacing)));
        return Grid{{.columns = std::max(columns, 1), .spacing = kSpacing, .runSpacing = kSpacing},
                    each(topics, [](const auto& topic) { return TopicCard{topic}; })};
    }};
}

class TopicsCardState : public State<TopicsCard> {
    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        if (!api.student())
            return ErrorCard{"driving school is null"};

        // The container does not open by a tap on itself, which leaves taps to the topics and
        // buttons inside; the icon button opens it through m_container. The page receives the exam
        // models but not m_sort, so it starts in its own default order.
        return AnimatedHeroContainer{
            .page = TopicsPage{props().examModels},
            .radii = 16,
            .tappable = false,
            .handle = &m_container,
            .child =
                SimpleCard{
                    .title = intl("Themen"),
                    .actions = {TopicSortButton{m_sort,
                                                [this](TopicSort sort) { setState(m_sort, sort); }},
                                IconButton{.icon = Icons::openInFull,
                                           .tooltip = intl("Themenliste"),
                                           .onTap = [this] { m_container.open(); }}},
                    .child = content(api.questionCalculator()),
                },
        };
    }

    Element content(const QuestionCalculator& calculator) const {
        // One sorted list serves both the grid and the random button, so the two work on the same
        // topics.
        const List<V2Topic> topics = sortedTopics(calculator, props().examModels, m_sort);
        return Column{
            {.spacing = 16},
            SimplePageTransitionSwitcher{
                keyed(topicOrderKey(calculator, m_sort), topicGrid(topics))},
            Wrap{{.spacing = kSpacing, .runSpacing = kSpacing, .main = Main::end},
                 ExamActionButton{props().examModels},
                 RandomTopicButton{topics}},
        };
    }

    TopicSort m_sort = TopicSort::percentDesc;
    HeroContainerHandle m_container;
};

} // namespace

StatePtr TopicsCard::createState() const {
    return std::make_unique<TopicsCardState>();
}

} // namespace quarn
