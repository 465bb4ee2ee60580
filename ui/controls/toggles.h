#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

// A toggle shows the value it is given and reports the one the user wants. Without an action it is
// disabled. `name` is for screen readers; a list tile with a toggle (list_tile.h) needs none.

struct Switch {
    bool value = false;
    std::function<void(bool)> onChanged;
    QString name;
    QColor color;

    Element build(Context& context) const;
};

struct Checkbox {
    bool value = false;
    std::function<void(bool)> onChanged;
    QString name;
    QColor color;

    Element build(Context& context) const;
};

struct Radio {
    bool selected = false;
    Callback onTap;
    QString name;
    QColor color;

    Element build(Context& context) const;
};

// The mere looks of the three, for use inside a larger control that takes the input.

struct SwitchMark {
    bool value = false;
    bool enabled = true;
    QColor color;

    Element build(Context& context) const;
};

struct CheckboxMark {
    bool value = false;
    bool enabled = true;
    QColor color;

    Element build(Context& context) const;
};

struct RadioMark {
    bool selected = false;
    bool enabled = true;
    QColor color;

    Element build(Context& context) const;
};

/// The action that reports the opposite of `value`; none if `onChanged` is none.
Callback toggling(bool value, const std::function<void(bool)>& onChanged);

} // namespace quarn
