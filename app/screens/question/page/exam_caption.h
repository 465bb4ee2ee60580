#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QString>

namespace quarn {

/// The line at the foot of the official exam's screen. What is not known is empty.
struct ExamCaption {
    /// The session and the learner may be missing.
    static ExamCaption of(const Ref<V2LearningSession>& session, const Ref<V2Student>& learner,
                          const List<V2QuestionCatalog>& catalogs);

    QString name;
    /// Such as "GW, B".
    QString modules;
    /// The day from which the catalogue's version is valid.
    QString catalogDate;
};

} // namespace quarn
