#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The partner's learning app, signed in as the learner: inside the page where there is a web
/// view, else in the browser.
struct OrrishPeltoLearningScreen {
    StatePtr createState() const;
};

} // namespace quarn
