/*
 * Provides the steps that exam tests share: starting a mock exam, giving a password or birthday,
 * and answering the questions. `sit` needs the request that started the exam, since the questions
 * are drawn by the program and known only from there. It works by keyboard and expects the exam's
 * first page to be open.
 */
#pragma once

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/transfer.h"
#include "app/provider/api_provider.h"
#include "tests/support/journey/walk.h"

namespace quarn::test {

/// Sits exams that the application has drawn; the request that starts one tells its questions.
class ExamJourney : public Walk {
protected:
    /// Answers the first `count` pages (by default all). A wrong main question takes its
    /// additional question with it.
    void sit(const stand_in::Request& start, bool rightly, qsizetype count = -1) {
        const QuestionCalculator& catalog = app.waitForAnswers().api().questionCalculator();
        for (const QJsonValue page : start.json("questions").toArray()) {
            const auto question = catalog.questionByID(page["question_id"].toInteger());
            // With the default of -1 the count only moves away from 0, so no page is left out. A
            // skipped additional question uses up one of `count` too.
            if (count-- == 0)
                return;
            if (!rightly && catalog.isAdditionalQuestion(*question))
                continue;
            const QList<bool> correct = Answers::correctAnswers(*question);
            for (int position = 0; position < correct.size(); ++position) {
                const bool allAreRight = !correct.contains(false);
                // The key 1 stands for the first answer. For right, wrong, right, a right attempt
                // presses 1 and 3, a wrong one 2. If all answers are right there is no wrong one
                // to press, so only the first is ticked and the rest are missing.
                if (!rightly && allAreRight ? position == 0 : correct[position] == rightly)
                    app.press(Qt::Key(Qt::Key_1 + position));
            }
            app.press(Qt::Key_Return);
        }
    }

    stand_in::Request startMockExam() {
        app.tap(intl("Prüfung")).tap(intl("Auto"), 1).tap(intl("Prüfung starten"));
        app.tap(intl("Simulierte Prüfung"));
        return backend.await("POST v2/student/learning-session");
    }

    void givePassword(const QString& password = StandIn::adminPassword) {
        app.enter(intl("Passwort"), password).press(Qt::Key_Return);
    }

    void giveBirthday(const QString& birthday) {
        app.tap("Lena Moser").enter(intl("Dein Geburtsdatum"), birthday).press(Qt::Key_Return);
    }
};

} // namespace quarn::test
