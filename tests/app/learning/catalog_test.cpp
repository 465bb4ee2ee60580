/*
 * Checks how a catalog index prepares question catalogs and how mock exams are drawn from them.
 * The tests build small trees of exam models, parts, topics and questions, hand them to a
 * CatalogIndex, and then query the index or pass model and index on to ExamQuestions. The expected
 * ids are worked out by hand for the small trees. For generated models the last test checks the
 * rules of a valid exam instead of fixed ids. Random generators have fixed seeds, so a failing
 * draw can be repeated.
 */
#include "app/learning/exam_questions.h"
#include "app/models/extensions/questions.h"
#include "tests/app/learning/learning_fixture.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CatalogIndex indexOf(const List<V2ExamModel>& models) {
    CatalogIndex index;
    index.setCatalogs(catalogOf(models));
    return index;
}

// Position equals id, so a part with id 1 comes before one with id 2 wherever it stands in the
// model's list.
Ref<V2ExamModelPart> part(qint64 id, qint64 count, const List<V2Topic>& topics) {
    return V2ExamModelPart{.id = id, .count = count, .position = id, .topics = topics};
}

TEST(CatalogIndex, NumbersAnswersOncePerTree) {
    // The question is built without a topic id. The 7 expected below can only come from the topic
    // that holds it when the catalogs are set.
    const auto asked = question(1);
    List<V2QuestionContentAnswer> answers{V2QuestionContentAnswer{.originalIndex = 3},
                                          V2QuestionContentAnswer{.originalIndex = 3}};
    asked->questionContents.append(V2QuestionContent{.answers = answers});
    const auto catalogs = catalogOf({examModel(1, {topic(7, {asked})})});
    CatalogIndex index;
    index.setCatalogs(catalogs);
    // The first pass replaces both 3s by positions 0 and 1. After this swap the answer numbered 1
    // stands in front, so 1 and 0 below show that a second pass leaves the numbers with their
    // answers.
    std::swap(answers[0], answers[1]);
    index.setCatalogs(catalogs);

    EXPECT_EQ(asked->topicID, 7);
    EXPECT_EQ(answers[0]->originalIndex, 1);
    EXPECT_EQ(answers[1]->originalIndex, 0);
}

TEST(CatalogIndex, MovesQuestionsIntoTheSchoolsOwnTopics) {
    const auto model = examModel(1, {topic(1, 1, 2), topic(2, 3, 3)});
    const auto catalogs = catalogOf({model});
    // Topic 50 takes question 2 out of topic 1 and question 3 out of topic 2. Topic 2 is then
    // empty and drops out of the view, as does topic 51, and the unknown id 99 is ignored.
    catalogs[0]->customTopics = {V2CustomTopic{.id = 50, .questionIDs = {2, 3, 99}},
                                 V2CustomTopic{.id = 51}};
    const auto picture = makeRef<V2Image>();
    // This is question 3, the second one in topic 50. Question 2 before it has no image, so the
    // preview has to come from a later question.
    model->examModelParts[0]->topics[1]->questions[0]->image = picture;
    CatalogIndex index;
    index.setCatalogs(catalogs);

    const auto views = index.getExamModelTopics(*model);
    ASSERT_THAT(idsOf(views), ElementsAre(1, 50));
    EXPECT_THAT(idsOf(views[0]->questions), ElementsAre(1));
    EXPECT_THAT(idsOf(views[1]->questions), ElementsAre(2, 3));
    EXPECT_EQ(views[1]->previewImage, picture);
    EXPECT_EQ(index.topicByID(50), views[1]);
    // Only the view is regrouped: the topic itself still has question 2.
    EXPECT_THAT(idsOf(index.topicByID(1)->questions), ElementsAre(1, 2));
    EXPECT_THAT(idsOf(index.getTopicExamModels(*views[1])), ElementsAre(1));
}

TEST(CatalogIndex, KnowsASharedQuestionAsOneRecordAndSkipsCompletedModules) {
    // Both modules have their own objects for questions 1 and 2. The index has to treat equal ids
    // as one question and list them once.
    const List<V2ExamModel> models{examModel(1, {topic(1, 1, 2)}), examModel(2, {topic(1, 1, 3)})};
    models[0]->doneSince = onDay(0);
    CatalogIndex index = indexOf(models);
    index.getExamModelQuestions(*models[1])[0]->savedAt = onDay(1);
    index.questionByID(3)->savedAt = onDay(2);
    // The dates were written straight into the records, so the marked list has to be rebuilt
    // before it is read. Question 3 was saved later and therefore comes first.
    index.updateMarkedQuestions();

    EXPECT_THAT(idsOf(index.allQuestions()), ElementsAre(1, 2, 3));
    EXPECT_THAT(idsOf(index.markedQuestions()), ElementsAre(3, 1));
    EXPECT_THAT(idsOf(index.examModels()), ElementsAre(2));
    EXPECT_EQ(index.getQuestionExamModel(*index.questionByID(1)), models[1]);
}

TEST(CatalogIndex, PutsAdditionalQuestionsBehindTheirMainQuestions) {
    // 1 has 2; 3 names itself; 4 an unknown question; 5 and 6 each other.
    const auto model =
        examModel(1, {topic(1, {question(1, 1, 2), question(2), question(3, 1, 3),
                                question(4, 1, 99), question(5, 1, 6), question(6, 1, 5)})});
    const CatalogIndex index = indexOf({model});
    // Main questions keep their given order and repeats are dropped: 2, 3, 1, 3 becomes 3, 1, 2,
    // because 2 moves behind 1. With addMissing a lone 2 also brings in its main question 1. The
    // pair 5 and 6 shows that a cycle ends with each listed once.
    const struct {
        std::vector<qint64> given;
        bool addMissing;
        std::vector<qint64> expected;
    } cases[] = {
        {{2, 3, 1, 3}, false, {3, 1, 2}}, {{1, 4}, false, {1, 4}}, {{2}, false, {2}},
        {{1, 4, 3}, true, {1, 2, 4, 3}},  {{2}, true, {1, 2}},     {{5, 6}, true, {5, 6}},
    };
    for (const auto& [given, addMissing, expected] : cases) {
        List<V2Question> questions;
        for (const qint64 id : given)
            questions.append(index.questionByID(id));
        EXPECT_EQ(idsOf(index.reorderQuestions(questions, addMissing)), expected);
    }

    // A question drawn for an exam and the plain one with the same id are not repeats of each
    // other. Each gets its own question 2, which takes over the exam model of the main question
    // before it.
    const auto inExam = index.reorderQuestions(
        {V2ExamQuestion::fromV2Question(*index.questionByID(1), model), index.questionByID(1)},
        true);
    ASSERT_THAT(idsOf(inExam), ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(inExam[1]->examModel, model);
    EXPECT_FALSE(inExam[3]->examModel);
}

TEST(MockExam, FindsTheOnlyValidExamWhereAGreedyDrawWouldFail) {
    // The first part must leave the easy questions to the second, which has nothing else.
    const auto shared = topic(2, 1, 2);
    // Parts with id 2 need two questions together and can only use 1 and 2. Part 1 must therefore
    // take 4, the one question of difficulty 2, and 5 follows it as its addition without counting
    // towards part or difficulty. Part 1 is listed last but comes first in the exam.
    const Ref<V2ExamModel> model = V2ExamModel{
        .difficultyQuestionsCount = {{1, 2}, {2, 1}},
        .examModelParts = {
            part(2, 1, {shared}), part(2, 1, {}),
            part(1, 1, {shared, topic(1, {question(3), question(4, 2, 5), question(5)})})}};
    const CatalogIndex index = indexOf({model});
    std::mt19937 random(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_THAT(idsOf(ExamQuestions::calculateExamQuestions(model, index, random)),
                    ElementsAre(4, 5, 1, 2));
    }

    // The parts ask for three questions, so 0 is too few and 2 is more than the single hard
    // question can meet. The largest qint64 would overflow if 2 were simply added to it. Each case
    // must give an empty exam, not a partial one.
    for (const qint64 hard : {0LL, 2LL, -1LL, std::numeric_limits<qint64>::max()}) {
        model->difficultyQuestionsCount = {{1, 2}, {2, hard}};
        EXPECT_THAT(ExamQuestions::calculateExamQuestions(model, index, random), IsEmpty());
    }
}

TEST(MockExam, NeverAsksASharedAdditionalQuestionTwice) {
    const auto questions =
        topic(1, {question(1, 1, 4), question(2, 1, 4), question(3), question(4)});
    const Ref<V2ExamModel> model = V2ExamModel{.examModelParts = {part(1, 2, {questions})}};
    std::mt19937 random(1);
    // Questions 1 and 2 share addition 4, so they exclude each other and 3 has to be the second
    // main question. Collecting 50 draws in a set shows that both remaining exams do occur.
    std::set<std::vector<qint64>> exams;
    for (int i = 0; i < 50; ++i)
        exams.insert(idsOf(ExamQuestions::calculateExamQuestions(model, indexOf({model}), random)));
    EXPECT_EQ(exams, (std::set<std::vector<qint64>>{{1, 4, 3}, {2, 4, 3}}));
}

TEST(MockExam, KeepsATopicTogetherThatTwoPartsWithOneIdBothList) {
    // The four places need all four questions. Were the parts filled one after the other, the
    // second could only take 1 and 2, and the exam would read 3, 4, 1, 2. Drawn together, topic 1
    // stays in front.
    const Ref<V2ExamModel> model =
        V2ExamModel{.examModelParts = {part(1, 2, {topic(1, 1, 2), topic(2, 3, 4)}),
                                       part(1, 2, {topic(1, 1, 2)})}};
    const CatalogIndex index = indexOf({model});
    std::mt19937 random(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(idsOf(ExamQuestions::calculateExamQuestions(model, index, random)),
                    ElementsAre(1, 2, 3, 4));
    }
}

/// A model built around one planted exam, so that at least one valid exam exists.
Ref<V2ExamModel> randomModel(std::mt19937& random) {
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };
    const Ref<V2ExamModel> model = V2ExamModel{.id = 1};
    qint64 nextId = 1;
    Ref<V2Topic> previous = topic(100, {});
    for (int id = 1, parts = upTo(5); id <= parts; ++id) {
        const int count = upTo(4);
        const auto own = topic(id, {});
        // A part's own topic gets at least as many main questions as the part asks for, and up to
        // three more. The first ones, up to the count, are the planted exam, and only their
        // difficulties go into the required numbers.
        for (int i = 0, size = count + upTo(4) - 1; i < size; ++i) {
            const auto main = question(nextId++, upTo(3));
            own->questions.append(main);
            if (i < count)
                ++model->difficultyQuestionsCount[main->difficultyID];
            if (upTo(2) == 1) {
                // The id is noted before the next line uses it up, so the addition directly
                // follows its main question and belongs to no other.
                main->additionalQuestionID = nextId;
                own->questions.append(question(nextId++, upTo(3)));
            }
        }
        // Each part also lists the topic of the part before it, so neighbours compete for the same
        // questions. The first part gets the empty topic 100 instead.
        model->examModelParts.append(part(id, count, {own, std::exchange(previous, own)}));
    }
    return model;
}

TEST(MockExam, IsValidForGeneratedCatalogues) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto model = randomModel(random);
        const CatalogIndex index = indexOf({model});
        const auto exam = ExamQuestions::calculateExamQuestions(model, index, random);

        qsizetype next = 0;
        std::map<qint64, qint64> difficulties;
        for (const auto& drawnFrom : model->examModelParts) {
            for (int i = 0; i < drawnFrom->count; ++i) {
                // value() yields null past the end, so an exam that is too short fails the
                // assertion below instead of reading out of range.
                const auto main = exam.value(next++);
                ASSERT_TRUE(main && !index.isAdditionalQuestion(*main) && main->examModel == model);
                EXPECT_THAT(idsOf(drawnFrom->topics), testing::Contains(main->topicID));
                ++difficulties[main->difficultyID];
                if (main->additionalQuestionID)
                    EXPECT_EQ(exam[next++]->id, main->additionalQuestionID);
            }
        }
        const auto ids = idsOf(exam);
        // Equality here means that nothing is left over after the last part has been walked
        // through.
        EXPECT_EQ(next, exam.size());
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
        for (const auto& [difficulty, count] : model->difficultyQuestionsCount)
            EXPECT_EQ(difficulties[difficulty], count);
    }
}

} // namespace
} // namespace quarn::test
