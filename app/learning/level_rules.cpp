/*
 * Works out a question's level by replaying its answers from the start on every call; no level is
 * stored. Right answers raise it within limits, wrong ones lower it and lock it for a while, and
 * idle days let it sink. The history must run from oldest to newest.
 */
#include "app/learning/level_rules.h"

#include "app/models/extensions/compartments.h"
#include "app/models/records/learning_algorithm.h"

#include <QVarLengthArray>

namespace quarn {

/// One question's way through the compartments, from its first answer to a given day.
class LevelRules::Replay {
public:
    Replay(const LevelRules& rules, AnswerHistory history, Day until) : m_rules(rules) {
        for (const DatedAnswer& answer : history) {
            forgetUntil(answer.day);
            apply(answer);
        }
        forgetUntil(until);
    }

    int level() const { return m_level; }

    // With 2 lock days, a wrong answer on day 10 blocks days 10 and 11, and day 12 is free again.
    bool canRiseOn(Day day) const {
        const bool locked = m_lastWrong && day - *m_lastWrong < m_rules.m_lockDays;
        return !locked && m_level < m_rules.topLevel() && risesInWindow(day) < m_rules.m_maxRises;
    }

private:
    void forgetUntil(Day day) {
        // Each level uses up its own share of the idle days. If level 3 lasts 10 days and level 2
        // lasts 20, then 25 idle days lead from 3 to 2, where the remaining 15 are too few to sink
        // further.
        for (qint64 idle = day - m_lastAnswer; m_level > 0; --m_level) {
            const qint64 lasts = m_rules.m_forgettingDays[m_level];
            // A level with 0 days is not forgotten.
            if (lasts <= 0 || idle < lasts)
                return;
            idle -= lasts;
        }
    }

    void apply(const DatedAnswer& answer) {
        // Any answer restarts the idle time, even a right one that cannot raise the level.
        m_lastAnswer = answer.day;
        if (!answer.correct) {
            // The penalty is cut to the present level, so the level does not fall below 0.
            m_level -= static_cast<int>(std::clamp<qint64>(m_rules.m_penalty, 0, m_level));
            m_lastWrong = answer.day;
        } else if (canRiseOn(answer.day)) {
            ++m_level;
            m_rises.append(answer.day);
        }
    }

    // `m_rises` is in ascending order, so a binary search finds the first rise inside the window.
    // With 7 days, a rise on day 1 counts up to day 7.
    qint64 risesInWindow(Day day) const {
        const auto isOutside = [&](Day rise) { return day - rise >= m_rules.m_riseWindowDays; };
        return m_rises.end() - std::ranges::partition_point(m_rises, isOutside);
    }

    const LevelRules& m_rules;
    int m_level = 0;
    Day m_lastAnswer = 0;
    std::optional<Day> m_lastWrong;
    QVarLengthArray<Day, 32> m_rises;
};

LevelRules::LevelRules(const V2LearningAlgorithm& algorithm)
    : m_maxRises(algorithm.maxLevelUpAmount),
      m_riseWindowDays(algorithm.maxLevelUpDurationDays),
      m_penalty(algorithm.penaltyAmount),
      m_lockDays(algorithm.penaltyLockDays),
      m_forgetAnswersAfterDays(
          std::max<qint64>(DrivingSchoolColors::forgetAnswersAfterDays(algorithm), 1)) {
    // The index in `m_forgettingDays` is the level; a compartment without a value gets 0.
    for (const auto& compartment : DrivingSchoolColors::regularCompartments(algorithm))
        m_forgettingDays.push_back(compartment->forgettingDays.value_or(0));
}

double LevelRules::percentage(int level) const {
    return topLevel() == 0 ? 0 : 100.0 * level / topLevel();
}

int LevelRules::levelOn(Day day, AnswerHistory history) const {
    return Replay(*this, history, day).level();
}

// Forgetting up to `day` comes first, so a question that has sunk from the top level may rise
// again.
bool LevelRules::canRiseOn(Day day, AnswerHistory history) const {
    return Replay(*this, history, day).canRiseOn(day);
}

} // namespace quarn
