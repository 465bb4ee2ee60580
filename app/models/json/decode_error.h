#pragma once

#include <stdexcept>

namespace quarn {

/// The text is not JSON, or not of the form that was asked for. The message names the record and
/// the field (`V2Topic.questions[3].id: expected a number`) but never a value, so it can be logged.
class DecodeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace quarn
