#pragma once

#include "app/models/records/progress.h"
#include "app/models/records/questions.h"
#include "app/screens/question/question_screen_mode.h"
#include "app/widgets/questions/answer.h"
#include "core/clock.h"
#include "core/notifier.h"

class QRandomGenerator;

namespace quarn {

class CatalogIndex;

struct PageOrder {
    bool shuffle = false;
    bool reorder = false;
};

/// The pages of a run, each question's answers newly shuffled. With `shuffle`, `questions` is
/// shuffled in place. Throws a `Failure` for a malformed question.
List<V2Question> arrangePages(List<V2Question> questions, PageOrder order,
                              const CatalogIndex& catalog, QRandomGenerator& random);

/// The original position of each of the question's answers, in the order shown.
QList<qint64> answersOrder(const V2Question& question);

/// The state and the rules of a run: what is selected and answered, and which page comes next. All
/// operations act on the current page, so input that outruns the painting still lands where the
/// learner meant it. Notifies after each change.
class QuestionRun : public Notifier {
public:
    struct Listener {
        /// Gets the record of each answer exactly once, at the latest when its page is left.
        std::function<void(V2QuestionAnswerPost)> onAnswer;
        /// The run has gone on from the last open page.
        std::function<void()> onFinished;
    };

    QuestionRun(QuestionScreenMode mode, List<V2Question> pages, const CatalogIndex& catalog,
                Listener listener);

    QuestionScreenMode mode() const { return m_mode; }
    const List<V2Question>& pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }
    const QList<Answer>& answers() const { return m_answers; }
    const QList<bool>& selection(int page) const { return m_selections[page]; }
    bool hasSelection(int page) const { return selection(page).contains(true); }
    bool isRevealed(int page) const;
    /// Whether the page is right as it is selected now.
    bool isSelectionCorrect(int page) const;
    bool canGoBack(int page) const { return page > 0 && !isExam(m_mode); }
    bool isLastPage(int page) const { return page + 1 >= pageCount(); }
    /// How many pages are settled. An additional question is settled with its main question,
    /// unless it still has to be asked.
    int answeredCount() const;

    /// Selects or deselects an answer; ignores a position that the question does not have.
    void clickedAnswer(int position);
    /// The main action: checks the selection; goes on if there is none, or it has been checked.
    void revealClicked();
    void goToNextQuestion();
    void goBack();
    void showPage(int page);
    /// Hands over the answer that is still pending, and ignores all input from now on.
    void close();

private:
    bool isOpen() const { return !m_closed && !m_pages.isEmpty(); }
    bool isAdditional(int page) const;
    void createAnswers();
    void createAnswerValues();
    void reveal();
    void saveAnswer();
    std::optional<int> nextPage() const;

    QuestionScreenMode m_mode;
    List<V2Question> m_pages;
    const CatalogIndex& m_catalog;
    Listener m_listener;
    QList<Answer> m_answers;
    QList<QList<bool>> m_selections;
    int m_current = 0;
    bool m_closed = false;
    /// By the steady clock.
    Milliseconds m_shownAt = Clock::current().elapsed();
    std::optional<Milliseconds> m_revealedAt;
    /// Waits for its review time, which ends when the learner leaves the page.
    std::optional<V2QuestionAnswerPost> m_pending;
};

} // namespace quarn
