#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/environment.h"

namespace quarn {

enum class TextAlign { start, center, end };

/// A run of text with a style of its own; with `onTap`, a link.
struct TextSpan {
    QString text;
    TextStyle style;
    Callback onTap;
};

/// Plain text, wrapped to the width there is. What does not fit ends in an ellipsis. Where a
/// word is longer than the width, the text takes a smaller size, by up to a quarter, if one keeps
/// every word whole; only where none does is a word broken.
///
///     Text{title, TextStyle::titleMedium}
///     Text{.text = name, .maxLines = 1}
///     Text{.spans = {{"Noch "}, {days, TextStyle{}.bold()}}}
struct Text {
    QString text;
    TextStyle style;
    TextAlign align = TextAlign::start;
    /// 0 is no limit.
    int maxLines = 0;
    /// Makes the text smaller, down to `minSize`, before anything is cut off or a word is broken.
    bool shrinkToFit = false;
    double minSize = 12;
    bool selectable = false;
    /// They follow `text`.
    std::vector<TextSpan> spans;

    NodePtr createNode() const;
};

/// A glyph of "ui/theme/icons.h". Colour and size are inherited unless given.
struct Icon {
    IconData icon;
    QColor color;
    std::optional<double> size;
    /// For screen readers, if the icon is more than decoration.
    QString label;

    NodePtr createNode() const;
};

} // namespace quarn
