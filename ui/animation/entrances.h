#pragma once

#include "ui/animation/animation.h"
#include "ui/tree/component.h"

namespace quarn {

/// Fades its child in, once, while it rises by `offset` into its place.
struct FadeMoveIn {
    Milliseconds delay = 0ms;
    Milliseconds duration = 500ms;
    double offset = 30;
    Callback onDone;
    Element child;

    StatePtr createState() const;
};

/// The new child grows slightly into its place, or both slide as pages do that are turned.
enum class SwitchMotion { fadeThrough, forward, backward };

/// When its child is of another type or has another key than before, fades the old one out, and
/// then the new one in.
struct SimplePageTransitionSwitcher {
    Element child;
    Milliseconds duration = 300ms;
    SwitchMotion motion = SwitchMotion::fadeThrough;

    NodePtr createNode() const;
};

} // namespace quarn
