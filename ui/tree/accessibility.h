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
};

} // namespace quarn
