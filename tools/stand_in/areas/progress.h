#pragma once

#include <QJsonArray>

namespace quarn::stand_in {

struct Request;

/// The answers of an upload, in the form that the progress lists them. Refuses a malformed one.
QJsonArray uploadedAnswers(const Request& request);

} // namespace quarn::stand_in
