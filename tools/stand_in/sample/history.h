#pragma once

#include "tools/stand_in/sample/question_bank.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quarn::stand_in {

/// The answers of a learner who is about half-way through, oldest first. They end yesterday and
/// are the same on every call, apart from their dates.
QJsonArray sampleAnswers(SampleSize size);

/// The progress record that holds these answers.
QJsonObject progressRecord(const QJsonArray& answers);

} // namespace quarn::stand_in
