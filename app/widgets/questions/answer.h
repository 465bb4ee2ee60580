#pragma once

#include <QList>

namespace quarn {

enum class AnswerState { correct, wrong, notAnswered };

/// What became of one page of a run.
struct Answer {
    AnswerState state = AnswerState::notAnswered;
    /// One flag for each of the question's answers, in the order shown.
    QList<bool> selection{false, false, false, false};

    bool isAnswered() const { return state != AnswerState::notAnswered; }
    bool operator==(const Answer&) const = default;
};

} // namespace quarn
