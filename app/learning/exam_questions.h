#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <random>

namespace quarn {

class CatalogIndex;

namespace ExamQuestions {

/// One mock exam of `model`, drawn at random: exam questions by part and topic, each additional
/// question straight after its main question. Empty if no valid exam can be assembled.
List<V2Question> calculateExamQuestions(const Ref<V2ExamModel>& model, const CatalogIndex& catalog,
                                        std::mt19937& random);

} // namespace ExamQuestions
} // namespace quarn
