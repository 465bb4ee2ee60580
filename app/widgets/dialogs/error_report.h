#pragma once

#include "app/models/json/json_value.h"

#include <exception>

namespace quarn {

class HttpFailure;

inline const QString kAccidentBanner = "assets/banner/Banner_14_accident.svg";

/// What the error dialog says about a failure.
struct ErrorReport {
    QString title;
    QString text;
    QString image = kAccidentBanner;
    /// The technical cause, in a few words and in full.
    QString heading;
    QString details;

    static ErrorReport of(const std::exception& failure);
};

struct WriteFailure;

/// Why a file could not be written, in a sentence for the learner: the one wording of each kind,
/// for the error dialog and the storage bar alike.
QString reasonOf(const WriteFailure& failure);

/// What the server said went wrong: the entry "error" of the answer's object, if it has one.
QString serverErrorText(const JsonValue& body);

/// The JSON of a failed request's answer, else its text; an empty object if there is neither.
JsonValue responseBodyOf(const HttpFailure& failure);

} // namespace quarn
