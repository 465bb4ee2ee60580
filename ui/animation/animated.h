#pragma once

#include "ui/animation/animation.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// Builds with a number that glides to `value` whenever that changes.
struct AnimatedValue {
    double value = 0;
    /// If set, the first build glides too, from here.
    std::optional<double> from;
    Milliseconds duration = 200ms;
    Curve curve = Curves::fastOutSlowIn;
    Callback onEnd;
    std::function<Element(double)> builder;

    StatePtr createState() const;
};

/// The same for a colour.
struct AnimatedColor {
    QColor color;
    Milliseconds duration = 200ms;
    std::function<Element(QColor)> builder;

    StatePtr createState() const;
};

struct AnimatedOpacity {
    double opacity = 1;
    Milliseconds duration = 200ms;
    Element child;

    Element build(Context&) const;
};

/// Builds with a number that runs from 0 to 1 over and over, for as long as it is shown.
struct Looping {
    Milliseconds period = 1000ms;
    bool mirrored = false;
    std::function<Element(double)> builder;

    StatePtr createState() const;
};

/// Follows the size of its child smoothly.
struct AnimatedSize {
    Milliseconds duration = 200ms;
    Curve curve = Curves::fastOutSlowIn;
    Alignment alignment = Alignment::topCenter;
    Element child;

    NodePtr createNode() const;
};

/// Unfolds its child downwards, and folds it away. A folded child is not built.
struct Collapsible {
    bool expanded = true;
    Milliseconds duration = 200ms;
    Element child;

    Element build(Context&) const;
};

} // namespace quarn
