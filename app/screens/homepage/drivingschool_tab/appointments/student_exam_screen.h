#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// The details of an exam.
struct StudentExamScreen {
    Ref<V2StudentExam> exam;

    Element build(Context& context) const;
};

} // namespace quarn
