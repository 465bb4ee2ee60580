#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

class ApiProvider;
struct QuestionScreen;

/// A fresh exam for each module, one after another.
List<V2Question> drawExam(const ApiProvider& api, const List<V2ExamModel>& modules);

/// On a learner's PC: checks that they are ready, asks for the form of the exam, and opens it.
void startMockExam(Context& context, const List<V2ExamModel>& modules);

/// An exam computer's exam over these modules, freshly drawn.
QuestionScreen officialExam(const ApiProvider& api, const List<V2ExamModel>& modules);

/// Opens a run over the whole window, or says that its exam could not be assembled. Returns
/// whether it has opened.
bool openExam(const QuestionScreen& run, bool replacesTopPage = false);

} // namespace quarn
