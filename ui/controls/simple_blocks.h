#pragma once

#include "ui/controls/content.h"
#include "ui/tree/geometry.h"

#include <QColor>

// Small controls with the product's look already chosen.
namespace quarn {

/// The place of a button in a stack of them that are 4 apart.
enum class SimpleTonalButtonType { upper, middle, lower, single };

SimpleTonalButtonType tonalButtonTypeAt(qsizetype index, qsizetype count);

/// A tall button that fills the width.
struct SimpleTonalButton {
    QString label;
    Callback onTap;
    SimpleTonalButtonType type = SimpleTonalButtonType::single;
    double height = 56;
    /// It binds, deletes, ends or sends something: see `Pressable::commits`.
    bool commits = false;

    Element build(Context& context) const;
};

/// A white icon in a white ring, for a coloured background.
struct SimpleIconButton {
    Content icon;
    QString tooltip;
    Callback onTap;

    Element build(Context& context) const;
};

/// A short label in a pill.
struct SimpleBadge {
    QString label;
    IconData icon;
    QColor foreground;
    QColor borderColor;
    /// Fills the pill with the border's colour.
    bool filled = false;
    Insets padding{8, 2};
    Callback onTap;

    Element build(Context& context) const;
};

/// The back arrow of an app bar. By default it closes the page, unless that refuses.
struct DesktopCloseAction {
    Callback onTap;
    QColor color;

    Element build(Context& context) const;
};

} // namespace quarn
