#pragma once

#include "intl_extractor/intl.h"
#include "tests/support/journey/journey.h"

namespace quarn::test {

/// A journey that passes an area's screens and takes a `shot` of each, for scripts/screenshots.
/// Its suite's name ends in "Walk". The environment variable QUARN_VARIANT chooses colours, size,
/// font or language, so a walk finds its texts through `intl`.
class Walk : public Journey {
protected:
    Walk();
};

} // namespace quarn::test
