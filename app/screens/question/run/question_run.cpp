/*
 * Takes a learner through the pages of a run, from selecting answers to checking them and moving
 * on. Pages, answers and selections are parallel lists that share the page as their index.
 * Checking an answer settles it and prepares its record at once, but the record is handed over
 * only when the page is left or the run closes, because the review time is not known earlier.
 * Practice walks straight through the pages, while an exam comes back to those still open.
 */
#include "app/screens/question/run/question_run.h"

#include "app/learning/catalog_index.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"

#include <QRandomGenerator>

#include <algorithm>

namespace quarn {
namespace {

double secondsSince(Milliseconds moment) {
    return std::chrono::duration<double>(Clock::current().elapsed() - moment).count();
}

} // namespace

// Reordering has to follow the shuffle, which would otherwise separate additional questions from
// their main questions. The answers come last, so that questions added by the reordering are
// shuffled too.
List<V2Question> arrangePages(List<V2Question> questions, PageOrder order,
                              const CatalogIndex& catalog, QRandomGenerator& random) {
    if (order.shuffle)
        std::shuffle(questions.begin(), questions.end(), random);
    List<V2Question> pages =
        order.reorder ? catalog.reorderQuestions(questions, true) : questions.copy();
    for (const Ref<V2Question>& question : pages)
        Answers::randomizeOrder(*question, random);
    return pages;
}

// Reads the first content alone; a question without one gives an empty list. Call it after the
// answers have been shuffled, since it records them as they stand.
QList<qint64> answersOrder(const V2Question& question) {
    QList<qint64> order;
    if (const Ref<V2QuestionContent> content = question.questionContents.value(0)) {
        for (const Ref<V2QuestionContentAnswer>& answer : content->answers)
            order.append(answer->originalIndex);
    }
    return order;
}

// The catalog is kept by reference and must outlive the run. Both lists are sized from the pages
// here and not again, so the pages must be complete.
QuestionRun::QuestionRun(QuestionScreenMode mode, List<V2Question> pages,
                         const CatalogIndex& catalog, Listener listener)
    : m_mode(mode), m_pages(std::move(pages)), m_catalog(catalog), m_listener(std::move(listener)) {
    createAnswers();
    createAnswerValues();
}

void QuestionRun::createAnswers() {
    m_answers.resize(pageCount());
}

void QuestionRun::createAnswerValues() {
    // In the preview the whole selection starts switched on and stays so, because clickedAnswer
    // ignores revealed pages.
    const bool preselected = m_mode == QuestionScreenMode::quarnCorrectPreview;
    for (const Ref<V2Question>& question : m_pages)
        m_selections.append(QList<bool>(Answers::correctAnswers(*question).size(), preselected));
}

bool QuestionRun::isRevealed(int page) const {
    return m_mode == QuestionScreenMode::quarnCorrectPreview || m_answers[page].isAnswered();
}

// The whole pattern has to match. If the first and third answers are right, selecting just the
// first is wrong.
bool QuestionRun::isSelectionCorrect(int page) const {
    return selection(page) == Answers::correctAnswers(*m_pages[page]);
}

// Accepts the page after the last one, so callers can ask about page + 1 without a check.
bool QuestionRun::isAdditional(int page) const {
    return page < pageCount() && m_catalog.isAdditionalQuestion(*m_pages[page]);
}

int QuestionRun::answeredCount() const {
    int count = 0;
    for (int page = 0; page < pageCount(); ++page) {
        if (!m_answers[page].isAnswered() || isAdditional(page))
            continue;
        const bool awaitsAdditional = m_answers[page].state == AnswerState::correct &&
                                      isAdditional(page + 1) && !m_answers[page + 1].isAnswered();
        // A main question that has an additional one counts 2 when answered wrong. Answered right,
        // it counts 1 while the additional page after it is open, and 2 once that is answered.
        count += m_catalog.getAdditionalQuestion(*m_pages[page]) && !awaitsAdditional ? 2 : 1;
    }
    return count;
}

void QuestionRun::clickedAnswer(int position) {
    // A checked page takes no more clicks, so its selection stays the one that was recorded.
    if (!isOpen() || isRevealed(m_current) || position >= selection(m_current).size())
        return;
    bool& selected = m_selections[m_current][position];
    selected = !selected;
    notifyListeners();
}

// In practice the first press checks the answer and the second goes on; in an exam one press does
// both. Without a selection nothing is recorded and the page stays unanswered.
void QuestionRun::revealClicked() {
    if (!isOpen())
        return;
    if (!hasSelection(m_current) || isRevealed(m_current))
        return goToNextQuestion();
    reveal();
    if (isExam(m_mode))
        return goToNextQuestion();
    m_revealedAt = Clock::current().elapsed();
    notifyListeners();
}

void QuestionRun::reveal() {
    const V2Question& question = *m_pages[m_current];
    const bool correct = isSelectionCorrect(m_current);
    m_answers[m_current] = {correct ? AnswerState::correct : AnswerState::wrong,
                            selection(m_current)};
    // An exam asks the additional question only of those who got the main question right.
    if (isExam(m_mode) && !correct && !isAdditional(m_current) && isAdditional(m_current + 1))
        m_answers[m_current + 1] = {.state = AnswerState::wrong};

    // Built now because the answer time ends with the check. Just the review time is added later,
    // by saveAnswer.
    m_pending = V2QuestionAnswerPost{
        .correct = correct,
        .answersSelection = selection(m_current),
        .answersOrder = answersOrder(question),
        .questionID = question.id,
        .questionCatalogVersionID = m_catalog.selectedCatalogVersionIds().value(question.id),
        .answerTimeSeconds = secondsSince(m_shownAt),
        .examModelID = question.examModel ? std::optional(question.examModel->id) : std::nullopt,
        .date = Clock::current().now()};
}

void QuestionRun::saveAnswer() {
    // Emptied before the listener is called, so leaving the page and then closing the run cannot
    // send the record twice.
    std::optional<V2QuestionAnswerPost> record = std::exchange(m_pending, std::nullopt);
    if (!record)
        return;
    if (m_revealedAt)
        record->reviewTimeSeconds = secondsSince(*m_revealedAt);
    m_listener.onAnswer(std::move(*record));
}

void QuestionRun::goToNextQuestion() {
    if (!isOpen())
        return;
    if (const std::optional<int> next = nextPage())
        return showPage(*next);
    // Closing hands over the pending answer, so onAnswer comes before onFinished.
    close();
    m_listener.onFinished();
}

/// An exam goes round until nothing is open, so a skipped page comes back after the others.
std::optional<int> QuestionRun::nextPage() const {
    if (!isExam(m_mode))
        return isLastPage(m_current) ? std::nullopt : std::optional(m_current + 1);
    // Looks at the pages after the current one and wraps around: from page 2 of 0 to 3 it tries 3,
    // 0 and 1. The current page is not offered again, so skipping the last open one ends the exam.
    for (int step = 1; step < pageCount(); ++step) {
        const int page = (m_current + step) % pageCount();
        // For an additional question this is its main question. As long as that is skipped, both
        // stay back.
        const Answer& before = m_answers[(m_current + step - 1) % pageCount()];
        if (!m_answers[page].isAnswered() &&
            (!isAdditional(page) || before.state == AnswerState::correct))
            return page;
    }
    return std::nullopt;
}

void QuestionRun::goBack() {
    if (canGoBack(m_current))
        showPage(m_current - 1);
}

void QuestionRun::showPage(int page) {
    if (!isOpen() || page == m_current)
        return;
    // Must come before the reset below, since saveAnswer takes the review time from m_revealedAt.
    saveAnswer();
    m_current = page;
    m_shownAt = Clock::current().elapsed();
    m_revealedAt.reset();
    notifyListeners();
}

void QuestionRun::close() {
    // Set first, so input that the listener may trigger already finds the run closed.
    m_closed = true;
    saveAnswer();
}

} // namespace quarn
