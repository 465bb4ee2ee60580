#pragma once

#include "ui/controls/field_frame.h"
#include "ui/controls/menu.h"

namespace quarn {

/// A field that shows the selected one of its items and opens them as a menu. It fills the width,
/// and takes part in a surrounding `Form`.
///
///     Dropdown{.label = intl("Auto"), .items = menuItems(cars, [this](const Ref<Car>& car) {
///         return MenuItem{.label = car->name, .onTap = …, .selected = car == m_car};
///     })}
struct Dropdown {
    QString label;
    /// Shown while no item is selected.
    QString hint;
    QString helper;
    Content prefix;
    FieldLook look;
    std::vector<MenuItem> items;
    bool enabled = true;
    /// Gives the error text, or an empty one.
    std::function<QString()> validator;

    StatePtr createState() const;
};

/// One menu item for each item of a range.
template <class Range, class Make>
std::vector<MenuItem> menuItems(const Range& range, Make make) {
    std::vector<MenuItem> items;
    for (auto&& item : range)
        items.push_back(make(item));
    return items;
}

} // namespace quarn
