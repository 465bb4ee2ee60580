#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A row of a list: a title, perhaps a second line, and something before and after. It fills the
/// width; with an action it is a control.
struct ListTile {
    Content leading;
    Content title;
    Content subtitle;
    Content trailing;
    Callback onTap;
    Callback onLongPress;
    bool enabled = true;
    /// Shows the texts and icons in the primary colour.
    bool selected = false;
    /// Lower, with smaller texts.
    bool dense = false;
    /// The fill, and the colour of the texts and icons.
    QColor color;
    QColor foreground;
    Radii radii;
    Insets padding{16, 8};
    Accessibility accessibility;

    Element build(Context& context) const;
};

/// A list tile that is a switch as a whole. This and the next two are disabled without an action.
struct SwitchListTile {
    Content leading;
    Content title;
    Content subtitle;
    bool value = false;
    std::function<void(bool)> onChanged;
    bool dense = false;
    Radii radii;
    Insets padding{16, 8};

    Element build(Context& context) const;
};

struct CheckboxListTile {
    Content leading;
    Content title;
    Content subtitle;
    bool value = false;
    std::function<void(bool)> onChanged;
    /// Puts the box before the title, and `leading` after it.
    bool boxFirst = false;
    bool dense = false;
    Radii radii;
    Insets padding{16, 8};

    Element build(Context& context) const;
};

/// One of several choices: `RadioListTile{.title = …, .selected = mode == m_mode, .onTap = …}`.
/// `onTap` is called only for a row that is not chosen yet.
struct RadioListTile {
    Content title;
    Content subtitle;
    Content trailing;
    bool selected = false;
    Callback onTap;
    bool dense = false;
    Radii radii;
    Insets padding{16, 8};

    Element build(Context& context) const;
};

} // namespace quarn
