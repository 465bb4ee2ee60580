/*
 * Builds the page around one QuestionListing. `build` first updates it from the run's questions or
 * the plain list; the cards, the count, the grade cards and the floating button then all read that
 * same result, so none of them may be made before the update. The controls change `m_query` or
 * `m_expanded` and ask for a rebuild, which brings the listing up to date. Open cards are
 * remembered by question id and follow their question when it moves, while a run's answers are
 * found by place.
 */
#include "app/screens/question/overview/search_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/languages.h"
#include "app/models/records/questions.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/homepage/learning_tab/grade_cards.h"
#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/screens/question/overview/question_overview_card.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/menu.h"
#include "ui/controls/search_bar.h"
#include "ui/controls/sort_label.h"
#include "ui/controls/text_controller.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// The flag given to SortLabel is true for ascending orders; the default order has no direction to
// show.
Element toLocalizedWidget(QuestionSort sort) {
    switch (sort) {
    case QuestionSort::defaultSort: return Text{intl("Standard")};
    case QuestionSort::progressAsc: return SortLabel{intl("Lernfortschritt"), true};
    case QuestionSort::progressDesc: return SortLabel{intl("Lernfortschritt"), false};
    case QuestionSort::difficultyDesc: return SortLabel{intl("Punkte"), false};
    case QuestionSort::difficultyAsc: return SortLabel{intl("Punkte"), true};
    case QuestionSort::questionNrDesc: return SortLabel{intl("Fragennummer"), false};
    case QuestionSort::questionNrAsc: return SortLabel{intl("Fragennummer"), true};
    }
    Q_UNREACHABLE();
}

class SearchScreenState : public State<SearchScreen> {
    void init() override {
        // The initial sort is read once, so a later rebuild does not undo the learner's choice.
        m_query = {.sort = props().initialSort, .isRun = props().result.has_value()};
    }

    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        // The language's id is needed for the listing below, so the build ends here without one.
        if (!api.language())
            return ErrorScreen{"language is null"};
        const auto& result = props().result;
        m_listing.update(result ? result->questions : props().questions, m_query,
                         api.questionCalculator(), api.language()->id);

        // Used only while `Exam::activated` is set: closing then leads back to the first page
        // instead of the previous one.
        const Callback leaveExam = [this] { navigator().popToFirst(); };
        // The list is keyed by its sort, so choosing another order swaps in a new list, while
        // typing and filtering keep the key and update the present one.
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{props().title},
                                   .actions = actions(),
                                   .centerTitle = true,
                                   .onClose = Exam::activated ? leaveExam : nullptr},
            .body = SimplePageTransitionSwitcher{keyed(int(m_query.sort), list())},
            .floatingButton = props().floatingButton ? props().floatingButton(listed()) : Element(),
        };
    }

    const List<V2Question>& listed() const { return m_listing.listed(); }

    /// By page and not by id, so that a question that was drawn twice shows each outcome.
    std::optional<Answer> answerAt(int index) const {
        if (!props().result)
            return std::nullopt;
        // Answers lie in the order of the run, not of the rows. If the listing shows the places 2
        // and 0, row index 0 takes the answer at 2.
        return props().result->answers.value(m_listing.placeOf(index));
    }

    // Row 0 is the head and card i stands in row i + 1, hence the extra row in the count. The
    // search bar thus remains when nothing matches.
    Element list() {
        // A floating button below covers the list, which then leaves the room for it by itself.
        return LazyList{
            .count = int(listed().size()) + 1,
            .builder = [this](int row) { return row == 0 ? head() : card(row - 1); },
            .controller = props().scroll,
            .padding = {16, 0, 16, 16},
            .spacing = 4,
            .maxWidth = optimalMaxScreenWidth,
        };
    }

    Element head() {
        // Counts what is left after filtering and searching: if 12 of 40 questions remain, the
        // hint says 12.
        const qsizetype count = listed().size();
        return Padding{
            {0, 8, 0, 12},
            Column{
                {.spacing = 16},
                props().header,
                when(props().showGradeCards, GradeCards{listed()}),
                SearchBar{.hint = i18nPlural("{amount} Fragen durchsuchen...", {{"amount", count}},
                                             count),
                          .onChanged = [this](const QString& text) { refine(m_query.text, text); },
                          .controller = &m_text},
            }};
    }

    Element card(int index) {
        // The list that is fading out may still ask for rows of its own length.
        if (index >= listed().size())
            return {};
        // The callback captures the id and not the index, which may belong to another question
        // after sorting. A question that a run holds twice has one id, so both its cards open and
        // close together.
        const qint64 id = listed()[index]->id;
        return keyed(id, QuestionOverviewCard{
                             .question = listed()[index],
                             .answer = answerAt(index),
                             .radii = blockRadii(index, listed().size()),
                             .heroTag = props().tagPrefix +
                                        (props().result ? "question_result_" : "question_image_") +
                                        QString::number(index),
                             .expanded = m_expanded.contains(id),
                             .onToggle =
                                 [this, id] {
                                     // `remove` returns false if the id was not in the set, which
                                     // means that the card was closed and has to be opened.
                                     if (!m_expanded.remove(id))
                                         m_expanded.insert(id);
                                     rebuild();
                                 },
                         });
    }

    Elements actions() {
        const auto isExpanded = [this](const auto& question) {
            return m_expanded.contains(question->id);
        };
        // Unfolding is offered while a listed card is closed; for an empty list `all_of` is true,
        // which disables it. Folding clears the whole set, including cards that a filter hides at
        // the moment.
        return {
            IconButton{.icon = Icons::unfoldMore,
                       .tooltip = intl("Aufklappen"),
                       .onTap = [this] { expandAll(); },
                       .enabled = !std::ranges::all_of(listed(), isExpanded)},
            IconButton{.icon = Icons::unfoldLess,
                       .tooltip = intl("Zuklappen"),
                       .onTap = [this] { setState(m_expanded, QSet<qint64>()); },
                       .enabled = !m_expanded.isEmpty()},
            MenuButton{Icons::filterList,
                       intl("Filter ändern"),
                       {filterItem(QuestionFilter::difficultyHard, "Schwere Fragen"),
                        filterItem(QuestionFilter::difficultyMedium, "Mittlere Fragen"),
                        filterItem(QuestionFilter::difficultyEasy, "Leichte Fragen")}},
            MenuButton{Icons::sort, intl("Sortierung ändern"), sortItems()},
        };
    }

    MenuItem filterItem(QuestionFilter filter, const QString& label) {
        const auto toggle = [this, filter] {
            // `erase` returns how many entries it removed, so 0 means that the kind was shown
            // until now and is to be hidden.
            if (m_query.excluded.erase(filter) == 0)
                m_query.excluded.insert(filter);
            rebuild();
        };
        // The tick is the reverse of the set: a ticked kind is shown, an excluded one has no tick.
        return {.label = label, .onTap = toggle, .isChecked = [this, filter] {
                    return !m_query.excluded.contains(filter);
                }};
    }

    std::vector<MenuItem> sortItems() {
        std::vector<MenuItem> items;
        // Relies on the enumerators counting up from 0 without gaps and on `questionNrAsc` being
        // the last. A sort added behind it would not appear in the menu.
        for (int value = 0; value <= int(QuestionSort::questionNrAsc); ++value) {
            const auto sort = QuestionSort(value);
            items.push_back({.label = toLocalizedWidget(sort),
                             .onTap = [this, sort] { refine(m_query.sort, sort); },
                             .selected = sort == m_query.sort});
        }
        return items;
    }

    // `partOfQuery` refers to a member of `m_query`, so setting it changes the query itself. A new
    // text or sort closes all cards, while picking the current sort again leaves them open.
    // Filters do not pass through here and keep the cards as they are.
    template <class T>
    void refine(T& partOfQuery, const T& value) {
        if (partOfQuery != value)
            m_expanded.clear();
        setState(partOfQuery, value);
    }

    // Adds to the set, so cards that are open but not listed stay open.
    void expandAll() {
        for (const auto& question : listed())
            m_expanded.insert(question->id);
        rebuild();
    }

    QuestionQuery m_query;
    TextController m_text;
    // Lives as long as the state, so its order and search texts survive from one build to the
    // next.
    QuestionListing m_listing;
    QSet<qint64> m_expanded;
};

} // namespace

StatePtr SearchScreen::createState() const {
    return std::make_unique<SearchScreenState>();
}

} // namespace quarn
