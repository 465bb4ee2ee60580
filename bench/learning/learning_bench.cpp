/*
 * Times how long a learner's answers take to decode from JSON and to be worked into progress, for
 * 5,000, 50,000 and 500,000 answers, then for a single new one. The budgets are ratios between
 * these timings, so they hardly depend on the speed of the machine. One calculator serves all the
 * recomputations and keeps its state between them, so their order matters.
 */
#include "app/models/codec.h"
#include "bench/budget.h"
#include "tests/app/learning/learning_fixture.h"

#include <benchmark/benchmark.h>

using namespace quarn;
using namespace quarn::test;

namespace {

constexpr int kQuestions = 4000;
constexpr int kDays = 180;

// The generator is seeded anew with the same number on each call, so repeated runs of the
// benchmark work on equal data.
List<V2QuestionAnswer> randomAnswers(int count) {
    std::mt19937 random(1);
    List<V2QuestionAnswer> answers;
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing spreads the dates evenly: half-way through the list the
        // offset is 90 days. For 500,000 answers the product reaches about 7.8 trillion, hence the
        // LL.
        const DateTime date = onDay(0) + std::chrono::seconds(86'400LL * kDays * i / count);
        answers.append(answer(1 + random() % kQuestions, date.toUtc(), random() % 4 != 0));
    }
    return answers;
}

} // namespace

int main() {
    const DateTime now = onDay(kDays);
    QuestionCalculator calculator =
        calculatorFor({examModel(1, {topic(1, 1, kQuestions)})}, {}, now);
    const Ref<V2QuestionProgress> few = V2QuestionProgress{.questionAnswers = randomAnswers(5'000)};
    const Ref<V2QuestionProgress> many =
        V2QuestionProgress{.questionAnswers = randomAnswers(50'000)};
    const Ref<V2QuestionProgress> huge =
        V2QuestionProgress{.questionAnswers = randomAnswers(500'000)};
    const QByteArray json = encodeJson(many);

    const double decoding = bench::measure("decode 50,000 answers", [&] {
        benchmark::DoNotOptimize(decodeRecord<V2QuestionProgress>(json));
    });
    const auto recompute = [&](const std::string& count, const Ref<V2QuestionProgress>& progress) {
        return bench::measure("recompute " + count + " answers",
                              [&] { calculator.setProgress(progress, now); });
    };
    const double tenth = recompute("5,000", few);
    const double tenfold = recompute("500,000", huge);
    // Runs last so that the calculator holds 50,000 answers when the single one is added, the same
    // amount that its ratio is taken against.
    const double full = recompute("50,000", many);
    qint64 next = 0;
    const double one = bench::measure(
        "add one answer", [&] { calculator.addAnswer(answer(1 + next++ % kQuestions, now), now); });

    bench::reportBudget("full recomputation / decoding the answers", full / decoding, 1);
    // Ten times the answers may take twelve times as long. Linear growth fits with some room;
    // quadratic growth would come near 100.
    bench::reportBudget("recomputing 50,000 answers / 5,000", full / tenth, 12);
    bench::reportBudget("recomputing 500,000 answers / 50,000", tenfold / full, 12);
    bench::reportBudget("one new answer / full recomputation", one / full, 0.02);
}
