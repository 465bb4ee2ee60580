/*
 * Builds the summary of a scored run, one for practice and one for exams, in a common layout of
 * symbol, label and sentence. Practice finds its label in a table of ratings, while an exam
 * compares its percentage with a pass mark and adds a card for each module. Two pass marks are at
 * work in an exam: the label, the colours and the cards go by the one handed in, the sentence by
 * the constant below. The two can therefore judge the same module differently.
 */
#include "app/screens/question/result/result_summary.h"

#include "app/models/records/catalog.h"
#include "app/provider/api_provider.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/questions/answer_colors.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// The real exam's, by which the text judges whatever the school has set.
constexpr int kOfficialPassMark = 80;

// One step of the scale, valid from its threshold up to the next higher one.
struct Rating {
    int threshold;
    const char* emoji;
    const char* label;
};

// Must stay sorted from high to low, since the first threshold that is not above the percentage
// wins: 85 passes over 100 and stops at 80. The last entry has to match any number, because the
// lookup does not check whether it found one.
constexpr Rating kRatings[] = {{100, "🤩", "Super!"},
                               {80, "🚀", "Toll!"},
                               {50, "👍", "Gut gemacht"},
                               {20, "😐", "Okay"},
                               {INT_MIN, "😔", "Das wird schon"}};

// The symbol comes ready made, as practice shows an emoji and an exam an icon.
Element summary(const Element& symbol, const QString& label, const QColor& color,
                const QString& text) {
    return Column{
        {.spacing = 8, .cross = Cross::center},
        symbol,
        Text{label, TextStyle{.color = color, .size = 26}.bold()},
        Constrained{.maxWidth = 500, .child = Text{text, TextStyle::bodyLarge, TextAlign::center}},
    };
}

// Divides the modules by the official pass mark and picks the sentence by which side is empty.
// Modules at 85 and 70 percent give the mixed sentence, which names both groups. A module without
// points counts as failed, because reaches() demands some.
QString getExamResultText(const ExamResult& result, const ApiProvider& api) {
    QStringList passed;
    QStringList failed;
    for (const ExamModelResult& module : result.examModelResults) {
        (module.reaches(kOfficialPassMark) ? passed : failed)
            .append(api.localize(module.examModel->designations).value_or(""));
    }
    const char* const text =
        passed.isEmpty()
            ? "Bei einer echten Prüfung hättest du {points} von {totalAnswers} Punkten erreicht. Mit {percent}% hättest du leider in allen Modulen nicht bestanden 😢"
        : failed.isEmpty()
            ? "Bei einer echten Prüfung hättest du {points} von {totalAnswers} Punkten erreicht. Mit {percent}% hättest du alle Module bestanden! 🎉"
            : "Bei einer echten Prüfung hättest du {points} von {totalAnswers} Punkten erreicht. Mit {percent}% hast du {passedExamModels} bestanden und {failedExamModels} nicht bestanden 📊";
    // Modules without a designation are dropped only after the sentence is chosen. They still
    // count as passed or failed, but leave no stray commas in the lists.
    passed.removeAll("");
    failed.removeAll("");
    return intl(text, {{"points", result.points},
                       {"totalAnswers", result.totalPoints},
                       {"percent", result.percent},
                       {"passedExamModels", passed.join(", ")},
                       {"failedExamModels", failed.join(", ")}});
}

// Judges one module by the pass mark handed in. If that is 70, a module at 75 percent shows as
// passed here, while the sentence above the cards counts it among the failed ones.
struct ExamModelResultCard {
    ExamModelResult result;
    int passedPercentage = 0;

    Element build(Context& context) const {
        const bool passed = result.reaches(passedPercentage);
        // Joined with spaces, in German for example to a designation followed by "mit 85%
        // bestanden".
        const QStringList verdict{
            context.of<ApiProvider>().localize(result.examModel->designations).value_or(""),
            intl("mit"), QString::number(result.percent()) + '%',
            passed ? intl("bestanden") : intl("nicht bestanden")};
        const QColor text = onVerdictColor(context);
        return Box{
            .color = verdictColor(context, passed),
            .radii = 8,
            .padding = 12,
            .child =
                Row{
                    {.spacing = 8},
                    Icon{passed ? Icons::check : Icons::close, text, 20},
                    Column{
                        Text{verdict.join(' '), TextStyle::labelLarge.withColor(text)},
                        Text{intl("{points} von {totalPoints} Punkten erreicht",
                                  {{"points", result.points}, {"totalPoints", result.totalPoints}}),
                             TextStyle::bodySmall.withColor(text)}},
                },
        };
    }
};

} // namespace

Element PracticeSummary::build(Context&) const {
    // Dereferenced without a check, which the INT_MIN entry makes possible even for 0 percent.
    const Rating& rating = *std::ranges::find_if(
        kRatings, [this](const Rating& it) { return it.threshold <= result.answeredPercent; });
    // The percentage is one of points, the second line counts answers, so they can differ: a right
    // answer worth 4 points and a wrong one worth 1 give 80% and 1 of 2. The plural form follows
    // the number of right answers.
    return summary(
        QuarnEmoji{rating.emoji, 64}, intl(rating.label), {},
        i18nPlural("Du hast {percent}% der möglichen Punkte erreicht.\n{correctAnswers} von "
                   "{totalAnswers} Antworten die du gegeben hast sind richtig.",
                   {{"percent", result.answeredPercent},
                    {"correctAnswers", result.correctAnswers},
                    {"totalAnswers", result.correctAnswers + result.wrongAnswers}},
                   result.correctAnswers));
}

Element ExamSummary::build(Context& context) const {
    // The points of the whole run decide, not the modules. At a pass mark of 80, modules with 100
    // of 100 and 10 of 20 points make 91 percent: the run passes although the second card shows a
    // failure.
    const bool passed = result.percent >= passedPercentage;
    const QColor color = verdictColor(context, passed);
    return Column{
        {.spacing = 16},
        summary(Icon{passed ? Icons::check : Icons::close, color, 96},
                passed ? intl("Bestanden") : intl("Nicht bestanden"), color,
                getExamResultText(result, context.of<ApiProvider>())),
        Wrap{{.spacing = 8, .runSpacing = 8, .main = Main::center},
             each(result.examModelResults,
                  [this](const ExamModelResult& module) {
                      return ExamModelResultCard{module, passedPercentage};
                  })},
    };
}

} // namespace quarn
