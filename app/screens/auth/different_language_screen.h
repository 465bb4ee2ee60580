#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// After a sign-in on a computer that is not set to German: the choice of the exam language.
struct DifferentLanguageScreen {
    Element build(Context& context) const;
};

} // namespace quarn
