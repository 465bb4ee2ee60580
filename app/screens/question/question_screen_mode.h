#pragma once

#include "app/provider/desktop_layout.h"

namespace quarn {

enum class QuestionScreenMode {
    /// Practice: each answer is revealed at once.
    quarn,
    /// Shows only the right answers, and records nothing.
    quarnCorrectPreview,
    /// The learner's mock exam.
    quarnExam,
    /// An exam on an exam computer.
    officialExam,
};

/// Exams run against the clock and reveal nothing before the result.
constexpr bool isExam(QuestionScreenMode mode) {
    return mode == QuestionScreenMode::quarnExam || mode == QuestionScreenMode::officialExam;
}

namespace CrossCheckState {

/// Whether the pages look like those of the official exam.
constexpr bool isOfficialLayout(DesktopLayoutOptions option, QuestionScreenMode mode) {
    return mode == QuestionScreenMode::officialExam ||
           (mode == QuestionScreenMode::quarnExam &&
            option == DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
}

} // namespace CrossCheckState

/// The type of a learning session by its key: "learning", "learning_exam" (an exam's questions as
/// practice) or "simulated_exam".
struct MappedLearningSessionType {
    QString type = "learning";

    /// The backend keeps the questions of such sessions.
    bool isExamType() const {
        return type == "learning_exam" || type == "simulated_exam" || type == "preliminary_exam" ||
               type == "exam";
    }
};

} // namespace quarn
