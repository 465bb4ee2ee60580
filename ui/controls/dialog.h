#pragma once

#include "ui/controls/content.h"
#include "ui/input/message.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// The bare surface of a dialog, in the middle of the window and as large as its child. Open it,
/// like the two below, through the navigator.
struct Dialog {
    /// What it tells, which decides the keys it takes; there is no default.
    MessageKind kind;
    /// For screen readers.
    QString name;
    QColor color;
    Radii radii = 28;
    double maxWidth = 560;
    /// The least distance from the edges of the window.
    Insets margin = 24;
    Element child;

    Element build(Context& context) const;
};

/// A dialog with a title, a content that scrolls if it must, and buttons at the bottom right.
struct AlertDialog {
    MessageKind kind;
    /// Stands above the title, which is then centred.
    Content icon;
    Content title;
    Content content;
    /// The dialog opens on the last, unless one of them is a `DefaultFocus`.
    Elements actions;
    /// By default as wide as its parts, from 280 to 560.
    std::optional<double> width;
    /// False for a content that scrolls by itself.
    bool scrollable = true;
    /// The actions one below the other, each as wide as the dialog, rather than in a row.
    bool stacksActions = false;
    /// To the left and right of the content; 0 suits list tiles.
    double contentInset = 24;

    Element build(Context& context) const;
};

/// The surface of a sheet at the bottom of the window, with a drag handle.
struct BottomSheet {
    MessageKind kind;
    QString name;
    QColor color;
    bool showsHandle = true;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
