#pragma once

#include "app/models/records/progress.h"
#include "core/clock.h"

namespace quarn::test {

/// An upload of one right answer, which a test can tell from others by its question id.
inline V2QuestionAnswersPost numberedAnswer(qint64 questionId) {
    return {.answers = {V2QuestionAnswerPost{
                .correct = true, .questionID = questionId, .date = Clock::current().now()}}};
}

} // namespace quarn::test
