/*
 * Assembles a mock exam by solving a flow problem. The parts of the exam model are merged by id
 * and sorted, a random maximum flow picks main questions that meet the counts of parts and
 * difficulties, and each pick is followed by its additional question. A draw that asks a question
 * twice is thrown away and repeated, up to a fixed number of attempts. The caller's random
 * generator is the only state that carries over from one attempt to the next.
 */
#include "app/learning/exam_questions.h"

#include "app/learning/catalog_index.h"
#include "app/learning/flow_network.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"
#include "app/models/records/questions.h"

#include <QSet>

namespace quarn {
namespace {

constexpr int kMaxAttempts = 50;
/// More than any exam asks; keeps sums of the backend's counts from overflowing.
constexpr qint64 kMostQuestions = 1'000'000;

// A negative count is taken as 0.
qint64 bounded(qint64 count) {
    return std::clamp<qint64>(count, 0, kMostQuestions);
}

/// All parts of an exam model that share an id.
struct Part {
    qint64 id = 0;
    qint64 position = 0;
    qint64 count = 0;
    /// Its main questions, each once, topic by topic.
    List<V2Question> candidates;
    // The ids of `candidates`, to find repeats without searching that list.
    QSet<qint64> candidateIds;
};

// Parts with the same id become one: counts of 3 and 4 make 7, the candidates are united, and the
// position is that of the first.
std::vector<Part> mergedParts(const V2ExamModel& model, const CatalogIndex& catalog) {
    std::vector<Part> parts;
    for (const auto& given : model.examModelParts) {
        auto part = std::ranges::find(parts, given->id, &Part::id);
        if (part == parts.end())
            part = parts.insert(part, {.id = given->id, .position = given->position});
        part->count += bounded(given->count);
        for (const auto& topic : given->topics) {
            for (const auto& question : topic->questions) {
                // Additional questions are no candidates, as they enter the exam only along with
                // their main question.
                if (catalog.isAdditionalQuestion(*question) ||
                    part->candidateIds.contains(question->id))
                    continue;
                part->candidateIds.insert(question->id);
                part->candidates.append(question);
            }
        }
    }
    // This order carries through to the exam; parts at the same position stay as given.
    std::ranges::stable_sort(parts, {}, &Part::position);
    return parts;
}

/// Draws main questions so that every part and every difficulty gets its count; empty if that is
/// impossible. One unit of flow runs from a part through a question to that question's difficulty.
List<V2Question> drawMainQuestions(const V2ExamModel& model, const std::vector<Part>& parts,
                                   std::mt19937& random) {
    FlowNetwork network;
    const auto source = network.addNode();
    const auto sink = network.addNode();

    // Each difficulty leads to the sink with its count as capacity, so no more questions of it
    // than that can be drawn.
    QHash<qint64, FlowNetwork::Node> difficulties;
    qint64 wantedByDifficulty = 0;
    for (const auto& [id, count] : model.difficultyQuestionsCount) {
        difficulties[id] = network.addNode();
        network.addEdge(difficulties[id], sink, bounded(count));
        wantedByDifficulty += bounded(count);
    }

    // A question gets one node however many parts hold it, and a single unit may leave that node,
    // so two parts cannot both draw it. Without any difficulty counts it leads straight to the
    // sink. If there are counts but none for its difficulty, it gets no way out and is not drawn.
    QHash<qint64, FlowNetwork::Node> questions;
    const auto nodeOf = [&](const V2Question& question) {
        if (!questions.contains(question.id)) {
            questions[question.id] = network.addNode();
            if (difficulties.empty() || difficulties.contains(question.difficultyID))
                network.addEdge(questions[question.id],
                                difficulties.value(question.difficultyID, sink), 1);
        }
        return questions[question.id];
    };

    std::vector<std::pair<FlowNetwork::Edge, Ref<V2Question>>> choices;
    qint64 wanted = 0;
    for (const Part& part : parts) {
        const auto node = network.addNode();
        network.addEdge(source, node, part.count);
        wanted += part.count;
        for (const auto& question : part.candidates)
            choices.emplace_back(network.addEdge(node, nodeOf(*question), 1), question);
    }

    List<V2Question> drawn;
    // With 30 questions wanted by the parts and 28 by the difficulties, no draw can meet both.
    // When the sums agree, a flow of that size fills every difficulty exactly.
    const bool countsAgree = difficulties.empty() || wantedByDifficulty == wanted;
    if (countsAgree && network.maximise(source, sink, random) == wanted) {
        // Reads the picks in the order of `choices`, so they come out by part and topic although
        // the search was random.
        for (const auto& [edge, question] : choices) {
            if (network.flowOn(edge) > 0)
                drawn.append(question);
        }
    }
    return drawn;
}

// False for an empty list, so calculateExamQuestions gives up at once when no draw is possible and
// tries again only after a repeat.
bool asksAQuestionTwice(const List<V2Question>& exam) {
    QSet<qint64> ids;
    for (const auto& question : exam)
        ids.insert(question->id);
    return ids.size() != exam.size();
}

} // namespace

List<V2Question> ExamQuestions::calculateExamQuestions(const Ref<V2ExamModel>& model,
                                                       const CatalogIndex& catalog,
                                                       std::mt19937& random) {
    const std::vector<Part> parts = mergedParts(*model, catalog);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        List<V2Question> exam;
        for (const auto& main : drawMainQuestions(*model, parts, random)) {
            exam.append(V2ExamQuestion::fromV2Question(*main, model));
            // A drawn question is nobody's additional question, so the partner found here can only
            // be its own additional one.
            if (const auto additional = catalog.getAdditionalQuestion(*main))
                exam.append(V2ExamQuestion::fromV2Question(*additional, model));
        }
        // The flow cannot see that two main questions may share one additional question.
        if (!asksAQuestionTwice(exam))
            return exam;
    }
    return {};
}

} // namespace quarn
