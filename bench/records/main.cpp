// The catalogue is the largest answer of the backend and is decoded at every start.

#include "app/models/codec.h"
#include "app/models/records/catalog.h"
#include "bench/budget.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;

// With 40 questions each, these make the 4,000 that the budget's label names.
constexpr int topicCount = 100;
constexpr int questionsPerTopic = 40;

// Gives each question four answers of the same text, of which the second is the correct one.
Ref<V2QuestionContent> content(const QString& language, const QString& question,
                               const QString& answer) {
    V2QuestionContent content{.languageID = language, .question = question};
    for (int i = 0; i < 4; ++i)
        content.answers.append(
            V2QuestionContentAnswer{.correct = i == 1, .text = answer, .originalIndex = i});
    return makeRef(content);
}

// Each question carries its text in two languages. The difficulty cycles through 1 to 3: id 5
// gives 1 + 2 = 3.
Ref<V2Question> question(int id, int topicID) {
    V2Question question{.id = id, .number = id, .topicID = topicID, .difficultyID = 1 + id % 3};
    question.questionContents = {
        content("de",
                "Sie nähern sich mit 50 km/h dieser ungeregelten Kreuzung. Wie verhalten Sie sich?",
                "Ich verringere die Geschwindigkeit und gebe dem Querverkehr Vorrang"),
        content("en", "You are approaching this uncontrolled junction at 50 km/h. What do you do?",
                "I slow down and give way to the crossing traffic"),
    };
    // Every second question has a picture, so the decoder meets the field both filled and absent.
    if (id % 2 == 0) {
        question.image =
            V2Image{.id = QString::number(id),
                    .url = QString("https://cdn.example.org/questions/%1.webp").arg(id),
                    .width = 1280,
                    .height = 720,
                    .blurHash = "L5H2EC=PM+yV0g-mq.wG9c010J}I"};
    }
    return makeRef(question);
}

// Nests everything in one catalogue with one exam model and one part. The ids run on across the
// topics: topic 2 starts at 80, and the last question of topic 99 is 3,999. The text comes from
// the application's own encoder, so it has the shape that decodeList reads.
QByteArray catalogJson() {
    V2ExamModelPart part;
    for (int id = 0; id < topicCount; ++id) {
        V2Topic topic{.id = id, .designations = {{"de", "Vorrang"}, {"en", "Right of way"}}};
        for (int i = 0; i < questionsPerTopic; ++i)
            topic.questions.append(question(id * questionsPerTopic + i, id));
        part.topics.append(makeRef(topic));
    }
    const auto model = makeRef(V2ExamModel{.examModelParts = {makeRef(part)}});
    return encodeJson(List<V2QuestionCatalog>{V2QuestionCatalog{.examModels = {model}}});
}

} // namespace

int main() {
    // Built once and outside the timings, so both measurements read the same bytes.
    const QByteArray json = catalogJson();
    const double parsing = bench::measure("QJsonDocument::fromJson", [&] {
        // Nothing else uses the result, so without DoNotOptimize the compiler could drop the work.
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
    });
    const double decoding = bench::measure("decodeList<V2QuestionCatalog>", [&] {
        benchmark::DoNotOptimize(decodeList<V2QuestionCatalog>(json));
    });
    // Filling the records may take no longer than Qt needs to build its generic document: 12 ms
    // against 15 ms would give 0.8. As a ratio, the limit hardly depends on the machine.
    bench::reportBudget("decoding 4,000 questions against merely parsing them with Qt",
                        decoding / parsing, 1.0);
}
