#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

class SignerSelection;

/// One learner of a driving lesson: the signature and, once the learner's details have arrived, the
/// card that opens them and the training cards.
struct DrivingLessonStudentBlock {
    Ref<entity::DrivingLesson> lesson;
    Ref<entity::DrivingLessonStudent> participation;
    SignerSelection* signers = nullptr;

    StatePtr createState() const;
};

} // namespace quarn
