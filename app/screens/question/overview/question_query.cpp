/*
 * Turns a list and a query into an ordered choice of places, which are indices into the given
 * list. `update` lets `arrange` filter, sort and pair them into `m_order`; `match` then narrows a
 * copy of that by the search text and builds the list to show. Places, unlike ids, keep apart a
 * question that occurs twice and lead from a shown row back to its entry in the given list. The
 * search texts are stored by place too, so a new list or language discards them.
 */
#include "app/screens/question/overview/question_query.h"

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/questions.h"

namespace quarn {
namespace {

using enum QuestionSort;
using Places = std::vector<qsizetype>;
using SortKey = std::pair<qint64, qint64>;

// The filters name what is left out: with `difficultyHard` in the set, questions of `difficultyID`
// 3 disappear.
bool hides(QuestionFilter filter, const V2Question& question, const CatalogIndex& catalog) {
    // The mark is on the catalogue's record; an exam's question is a copy.
    const auto isMarked = [&] {
        // A question that the catalogue does not find counts as not marked.
        const auto original = catalog.questionByID(question.id);
        return original && original->savedAt;
    };
    switch (filter) {
    case QuestionFilter::difficultyHard: return question.difficultyID == 3;
    case QuestionFilter::difficultyMedium: return question.difficultyID == 2;
    case QuestionFilter::difficultyEasy: return question.difficultyID == 1;
    case QuestionFilter::savedQuestions: return isMarked();
    case QuestionFilter::notSavedQuestions: return !isMarked();
    }
    Q_UNREACHABLE();
}

// Smaller keys come first, and the second number only decides between equal first ones. Descending
// orders negate the value: 5 and 3 points become -5 and -3, which puts the 5 in front.
SortKey sortKey(QuestionSort sort, const V2Question& question,
                const QuestionCalculator& calculator) {
    switch (sort) {
    case defaultSort:
        return {calculator.selectedCatalogVersionIds().value(question.id), question.number};
    case progressAsc: return {calculator.levelOf(question.id), 0};
    case progressDesc: return {-calculator.levelOf(question.id), 0};
    case difficultyDesc: return {-calculator.questionPoints(question), 0};
    case difficultyAsc: return {calculator.questionPoints(question), 0};
    case questionNrDesc: return {-question.number, 0};
    case questionNrAsc: return {question.number, 0};
    }
    Q_UNREACHABLE();
}

// `keys` is indexed by place, not by position in `places`. Equal keys keep the order they had.
void sortBy(Places& places, const std::vector<SortKey>& keys) {
    std::stable_sort(places.data(), places.data() + places.size(),
                     [key = keys.data()](qsizetype a, qsizetype b) {
                         return key[a].first != key[b].first ? key[a].first < key[b].first
                                                             : key[a].second < key[b].second;
                     });
}

/// Moves each additional question behind its main question. The catalogue's own pairing would
/// drop a question that a run has asked twice.
void pairUp(Places& places, const List<V2Question>& questions) {
    QHash<qint64, qint64> mainRankByAdditionalId;
    mainRankByAdditionalId.reserve(std::ssize(places) / 2);
    // Runs backwards because a later insert replaces an earlier one: if a main question occurs
    // twice, its first rank is the one that stays.
    for (qint64 rank = std::ssize(places) - 1; rank >= 0; --rank) {
        if (const auto& id = questions[places[rank]]->additionalQuestionID)
            mainRankByAdditionalId.insert(*id, rank);
    }
    std::vector<SortKey> keys(questions.size());
    for (qint64 rank = 0; const qsizetype place : places) {
        // Without a main question in the list, a question falls back on its own rank and so stays
        // where it was.
        const qint64 mainRank = mainRankByAdditionalId.value(questions[place]->id, rank);
        // Take the order A, X, M, where X is additional to M. The keys are A {0, 0}, X {2, 1} and
        // M {2, 0}, which gives A, M, X.
        keys[place] = {mainRank, mainRank != rank};
        ++rank;
    }
    sortBy(places, keys);
}

Places arrange(const List<V2Question>& questions, const QuestionQuery& query,
               const QuestionCalculator& calculator, const QString& languageId) {
    Places places;
    std::vector<SortKey> keys;
    for (qsizetype place = 0; const auto& question : questions) {
        const auto hidesIt = [&](auto filter) { return hides(filter, *question, calculator); };
        // A question without a text in this language is dropped here, and `searchTextOf` relies on
        // that when it dereferences the text.
        if (Answers::dataByLanguageID(*question, languageId) &&
            std::ranges::none_of(query.excluded, hidesIt))
            places.push_back(place);
        // Hidden questions get a key as well, or the later keys would no longer sit at their
        // place.
        keys.push_back(sortKey(query.sort, *question, calculator));
        ++place;
    }
    if (query.isRun && query.sort == defaultSort)
        return places;

    sortBy(places, keys);
    // Under the other orders, pairing would pull questions out of the sequence of points or
    // numbers.
    if (query.sort == defaultSort || query.sort == progressAsc || query.sort == progressDesc)
        pairUp(places, questions);
    return places;
}

} // namespace

QString questionLabel(const V2Question& question, const QuestionCalculator& calculator,
                      const QString& languageId, bool withModule) {
    return Answers::getQuestionNumber(
        question, {.isAdditional = calculator.isAdditionalQuestion(question),
                   .difficulty = calculator.questionDifficulty(question),
                   .examModel = withModule ? calculator.getQuestionExamModel(question) : nullptr,
                   .languageID = languageId});
}

void QuestionListing::update(const List<V2Question>& questions, const QuestionQuery& query,
                             const QuestionCalculator& calculator, const QString& languageId) {
    const bool sameList = languageId == m_languageId && questions == m_questions;
    if (sameList && query == m_query)
        return;
    if (!sameList) {
        m_questions = questions.copy();
        m_languageId = languageId;
        m_searchTexts.assign(questions.size(), {});
    }
    // With the texts made equal, the comparison below sees only the sort, the filters and `isRun`,
    // so typing alone keeps `m_order`. A new revision is noticed only here, once something else
    // has changed.
    m_query.text = query.text;
    if (!sameList || query != m_query || calculator.revision() != m_revision)
        m_order = arrange(questions, query, calculator, languageId);
    m_query = query;
    m_revision = calculator.revision();
    match(calculator);
}

void QuestionListing::match(const QuestionCalculator& calculator) {
    // Starts from the full order each time, so that deleting a letter brings questions back.
    m_places = m_order;
    if (!m_query.text.isEmpty()) {
        const QString wanted = m_query.text.toLower();
        std::erase_if(m_places, [&](qsizetype place) {
            return !searchTextOf(place, calculator).contains(wanted);
        });
    }

    bool isNumber = false;
    if (const qint64 number = m_query.text.toLongLong(&isNumber); isNumber) {
        const auto exact = std::ranges::find_if(
            m_places, [&](qsizetype place) { return m_questions[place]->number == number; });
        // Lifts the exact number to the top and keeps the rest in order: for "12", the numbers
        // 112, 120, 12 become 12, 112, 120.
        if (exact != m_places.end())
            std::rotate(m_places.begin(), exact, exact + 1);
    }

    // A new list: cards and buttons may still hold the old one.
    m_listed = {};
    m_listed.reserve(std::ssize(m_places));
    for (const qsizetype place : m_places)
        m_listed.append(m_questions[place]);
}

const QString& QuestionListing::searchTextOf(qsizetype place,
                                             const QuestionCalculator& calculator) {
    QString& text = m_searchTexts[place];
    // Empty means not made yet. A finished text holds at least the line break, so it is not built
    // twice.
    if (text.isEmpty()) {
        // The search field takes no line break, so no match spans the two.
        const V2Question& question = *m_questions[place];
        text = Answers::dataByLanguageID(question, m_languageId)->question + '\n' +
               questionLabel(question, calculator, m_languageId, true);
        text = std::move(text).toLower();
    }
    return text;
}

} // namespace quarn
