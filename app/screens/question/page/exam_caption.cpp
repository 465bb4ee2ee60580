/*
 * Fills each part of the caption on its own, so a missing session, learner or catalogue empties or
 * replaces only what depends on it.
 */
#include "app/screens/question/page/exam_caption.h"

#include "app/models/records/catalog.h"
#include "app/models/records/learning_sessions.h"
#include "app/models/records/profile.h"
#include "core/format.h"

namespace quarn {
namespace {

QString nameOf(const Ref<V2LearningSession>& session, const Ref<V2Student>& learner) {
    // The session's own student takes precedence over the given learner.
    if (session && session->student)
        return session->student->firstname + ' ' + session->student->surname;
    return learner ? learner->firstname + ' ' + learner->surname : QString();
}

} // namespace

ExamCaption ExamCaption::of(const Ref<V2LearningSession>& session, const Ref<V2Student>& learner,
                            const List<V2QuestionCatalog>& catalogs) {
    QStringList modules;
    Ref<V2QuestionCatalog> examined;
    for (const qint64 id : session ? session->examModelIDs : QList<qint64>()) {
        for (const Ref<V2QuestionCatalog>& catalog : catalogs) {
            const Ref<V2ExamModel> model =
                catalog->examModels.firstWhere([id](const auto& each) { return each->id == id; });
            // The first module found settles the catalogue for the date; later ones only add their
            // abbreviation.
            if (model && !examined)
                examined = catalog;
            // Only the first abbreviation is used, and a model without any is skipped because
            // `begin()` could not be dereferenced.
            if (model && !model->abbreviations.isEmpty())
                modules.append(model->abbreviations.begin()->second);
        }
    }

    Ref<V2QuestionCatalogVersion> version;
    // The examined catalogue gives its selected version. Without one, the first version of the
    // first catalogue stands in.
    if (examined)
        version = examined->versions.firstWhere([](const auto& each) { return each->selected; });
    else if (!catalogs.isEmpty())
        version = catalogs.front()->versions.value(0);

    return {nameOf(session, learner), modules.join(", "),
            version ? kGermanDayFormat.format(version->validFrom.toVienna()) : QString()};
}

} // namespace quarn
