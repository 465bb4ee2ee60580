#include "app/learning/exam_questions.h"
#include "app/learning/question_calculator.h"
#include "app/models/codec.h"
#include "app/models/records/transfer.h"
#include "core/manual_clock.h"
#include "tests/support/stand_in/stand_in.h"
#include "tools/stand_in/sample/pictures.h"
#include "tools/stand_in/sample/sample_bytes.h"
#include "ui/pictures/blur_hash.h"

#include <QImage>

#include <gmock/gmock.h>

namespace quarn::stand_in {
namespace {

using namespace testing;

class SampleSchool : public Test {
protected:
    /// Reads the sample as the product does.
    void load(SampleSize size) {
        const SampleBytes bytes = sampleBytes(size);
        student = decodeRecord<V2Student>(bytes.student);
        catalogs = decodeList<V2QuestionCatalog>(bytes.catalogs);
        // The student has to be decoded before this line, because the calculator's driving school
        // comes out of that record.
        calculator.setDrivingSchool(student->drivingSchool, clock.now());
        calculator.setCatalogs(catalogs, clock.now());
        calculator.setProgress(decodeRecord<V2QuestionProgress>(bytes.progress), clock.now());
    }

    ManualClock clock;
    test::StandIn backend;
    Ref<V2Student> student;
    List<V2QuestionCatalog> catalogs;
    QuestionCalculator calculator;
};

TEST_F(SampleSchool, HasOnlyCompleteQuestions) {
    const auto isTranslated = [](const Bilingual& text) {
        return !text.german.isEmpty() && !text.english.isEmpty();
    };
    // The set spans all topics, so an id that returns in another topic fails as well.
    QSet<int> ids;
    for (const SampleTopic& topic : questionBank(SampleSize::regular)) {
        for (const SampleQuestion& question : topic.questions) {
            SCOPED_TRACE(question.id);
            EXPECT_FALSE(ids.contains(question.id));
            ids.insert(question.id);
            EXPECT_TRUE(isTranslated(question.text) && isTranslated(question.hint));
            EXPECT_EQ(question.options.size(), 4);
            // isTranslated is applied to the text of each option. The next line takes the correct
            // flag itself as the predicate, so one right option is enough and several pass too.
            EXPECT_TRUE(std::ranges::all_of(question.options, isTranslated, &SampleOption::text));
            EXPECT_TRUE(std::ranges::any_of(question.options, &SampleOption::correct));
        }
    }
    EXPECT_GE(ids.size(), 120);
}

TEST_F(SampleSchool, HasAHalfTrainedLearnerAndYieldsMockExams) {
    load(SampleSize::regular);
    // The fixed seed makes each run draw the same questions.
    std::mt19937 random(1);
    ASSERT_EQ(catalogs[0]->examModels.size(), 2);
    for (const Ref<V2ExamModel>& model : catalogs[0]->examModels) {
        const Grades grades = calculator.getExamModelGrades(*model);
        EXPECT_THAT(ListGrade::percentages(grades), AllOf(SizeIs(5), Each(Gt(0))));
        // Totals from 44 to 56 pass. The check above wants each of the five grades above 0, so a
        // good total cannot hide an untouched one.
        EXPECT_NEAR(ListGrade::totalPercentage(grades), 50, 6);
        EXPECT_EQ(ExamQuestions::calculateExamQuestions(model, calculator, random).size(), 40);
    }
}

TEST_F(SampleSchool, GrowsToTheLargeSize) {
    load(SampleSize::large);
    EXPECT_EQ(calculator.studiedQuestions(student->goal->examModelSettings).size(), 4000);
    EXPECT_EQ(calculator.questionAnswersAmount(), 50'000);
}

TEST_F(SampleSchool, KeepsAnAnswerForItsLearnerAlone) {
    const QJsonObject answer{{"correct", true}, {"question_id", 1001}, {"date", "2025-03-12"}};
    const auto upload = [&](const QJsonObject& one) {
        return backend.ask("POST v2/student/question/answers",
                           QJsonObject{{"answers", QJsonArray{one}}}, account::newcomer);
    };
    const auto historyOf = [&](const char* who) {
        return backend.ask("GET v2/student/question/progress", {}, who).json("question_answers");
    };
    const QJsonValue before = historyOf(account::learner);
    // Only the type of the id differs here, the string "1001" for the number 1001, and that alone
    // must be refused.
    EXPECT_EQ(upload(merged(answer, {{"question_id", "1001"}})).status, 400);
    EXPECT_EQ(upload(answer).status, 200);
    // One entry after two uploads shows that the refused one left nothing behind.
    EXPECT_EQ(historyOf(account::newcomer).toArray().size(), 1);
    EXPECT_EQ(historyOf(account::newcomer)[0]["questionID"], 1001);
    EXPECT_EQ(historyOf(account::learner), before);
}

TEST_F(SampleSchool, ShowsALearnersChoicesInTheNextCatalogue) {
    backend.ask("PUT v2/student/question/1001/save", QJsonObject{{"saved_at", "2025-03-12"}});
    backend.ask("PATCH v2/student/question/1/catalog?questionCatalogVersionID=1");
    backend.ask("PATCH v2/student/language", QJsonObject{{"language_id", "hr"}});
    const Response catalog = backend.ask("GET v2/student/question/catalogs");
    const QJsonValue first =
        catalog.json("0/exam_models/0/exam_model_parts/0/topics/0/questions/0");
    EXPECT_EQ(first["saved_at"], "2025-03-12");
    EXPECT_EQ(valueAt(first, "question_contents/-1/languageID"), "hr");
    // Both versions are checked, so a choice that marked each of them as selected would fail.
    EXPECT_EQ(catalog.json("0/versions/0/selected"), true);
    EXPECT_EQ(catalog.json("0/versions/1/selected"), false);
}

TEST_F(SampleSchool, GivesAPictureABlurHashThatResemblesIt) {
    const QImage blur = decodeBlurHash(pictureRecord("following", "")["blur_hash"].toString());
    ASSERT_FALSE(blur.isNull());
    // Row 2 lies near the top and row 28 further down, so a picture turned upside down fails. With
    // a red of 100, the sky needs a blue of at least 116.
    const QColor sky = blur.pixelColor(16, 2);
    const QColor road = blur.pixelColor(12, 28);
    EXPECT_GT(sky.blue(), sky.red() + 15);
    EXPECT_GT(sky.lightness(), road.lightness() + 60);
}

} // namespace
} // namespace quarn::stand_in
