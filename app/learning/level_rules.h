#pragma once

#include "app/learning/local_days.h"
#include "app/models/records/fwd.h"

#include <span>
#include <vector>

namespace quarn {

/// An answer, reduced to what moves a question between the compartments.
struct DatedAnswer {
    DateTime date;
    Day day = 0;
    bool correct = false;
};

/// A question's counted answers, oldest first.
using AnswerHistory = std::span<const DatedAnswer>;

/// How a driving school's learning algorithm turns answers into a level; see docs/learning.md.
class LevelRules {
public:
    /// No compartments: every question stays at level 0.
    LevelRules() = default;
    explicit LevelRules(const V2LearningAlgorithm& algorithm);

    int levelCount() const { return static_cast<int>(m_forgettingDays.size()); }
    int topLevel() const { return std::max(levelCount() - 1, 0); }
    /// From 0 for the lowest level to 100 for the highest.
    double percentage(int level) const;
    /// After this many days without an answer, all that can be forgotten has been.
    qint64 forgetAnswersAfterDays() const { return m_forgetAnswersAfterDays; }

    /// The level on `day`, which is not before the last answer.
    int levelOn(Day day, AnswerHistory history) const;
    /// Whether one more right answer on `day` would raise the level.
    bool canRiseOn(Day day, AnswerHistory history) const;

private:
    class Replay;

    std::vector<qint64> m_forgettingDays;
    qint64 m_maxRises = 0;
    qint64 m_riseWindowDays = 0;
    qint64 m_penalty = 0;
    qint64 m_lockDays = 0;
    qint64 m_forgetAnswersAfterDays = 10;
};

} // namespace quarn
