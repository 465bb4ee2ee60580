#pragma once

#include <QString>

#include <optional>

namespace quarn {

enum class Role {
    // Controls that can be pressed
    button,
    link,
    checkBox,
    radioButton,
    toggle,
    tab,
    listItem,
    menuItem,
    comboBox,
    // Other content
    slider,
    progress,
    textField,
    text,
    heading,
    image,
    alert,
    // Containers
    dialog,
    menu,
    group,
};

/// The number that a slider stands at, and where it may go.
struct AccessibleRange {
    double value = 0;
    double min = 0;
    double max = 0;
    /// What one press of an arrow key adds or takes away.
    double step = 0;

    bool operator==(const AccessibleRange&) const = default;
};

/// What screen readers, and tests, learn about a node.
struct Accessibility {
    Role role = Role::button;
    /// A control without one is named by the texts it shows, else by its tooltip.
    QString name;
    QString value;
    std::optional<bool> checked;
    std::optional<bool> selected;
    std::optional<bool> expanded;
    bool enabled = true;
    /// A node with a range can be set to a number by `Node::setAccessibleValue`.
    std::optional<AccessibleRange> range;
};

} // namespace quarn
