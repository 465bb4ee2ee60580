#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/colors.h"
#include "ui/theme/fonts.h"
#include "ui/theme/text_style.h"

namespace quarn {

/// Everything that decides how a tree of elements looks. `Theme{}` is the product's light theme.
///
///     Theme{.colors = ColorScheme::standard(Brightness::dark).toOled(), .font = FontChoice::serif}
struct Theme {
    ColorScheme colors = ColorScheme::standard();
    FontChoice font = FontChoice::standard;
    double textScale = 1;

    /// The product's dark theme.
    static Theme dark() { return {.colors = ColorScheme::standard(Brightness::dark)}; }

    Brightness brightness() const { return colors.brightness; }
    bool isLight() const { return colors.brightness == Brightness::light; }
    bool isDark() const { return !isLight(); }
    bool isOled() const { return isDark() && colors.surface == Colors::black; }

    QColor scaffoldColor() const { return colors.surface; }
    QColor cardColor() const {
        return isLight() ? colors.surfaceContainerLow : colors.surfaceContainer;
    }
    QColor dialogColor() const { return colors.surfaceContainerHigh; }
    QColor dividerColor() const { return colors.outlineVariant; }
    /// The theme's text colour where it reads on `fill`, else white or black: for texts on a
    /// colour that a record brings.
    QColor inkOn(const QColor& fill) const {
        const QColor seen = alphaBlend(fill, cardColor());
        return contrastRatio(colors.onSurface, seen) >= kTextContrast ? colors.onSurface
                                                                      : readableOn(seen);
    }
    /// `color` for a text that reads on every surface of the theme alike, the page, cards, dialogs,
    /// sheets, bars and the grounds of calendars and fields: itself, or a darker or lighter shade
    /// of it.
    QColor legible(const QColor& color) const { return onEverySurface(color, kTextContrast); }
    /// The edge of a control that draws one, such as an unselected chip, an outlined button or
    /// field, or a box to tick: the outline colour, or a darker or lighter shade of it where it
    /// must be to stand out at 3:1 on every surface of the theme.
    QColor edgeColor() const { return onEverySurface(colors.outline, kEdgeContrast); }
    /// The hint of an empty field: the variant colour at 80 %, or more where it must be to read
    /// on the field's highest container, on which it reads least.
    QColor hintColor() const {
        const QColor ink = colors.onSurfaceVariant;
        return withOpacity(ink, readableOpacity(ink, colors.surfaceContainerHighest, 0.8));
    }
    /// For the text and icons of a disabled control, and for its fill or outline.
    QColor disabledColor() const { return withOpacity(colors.onSurface, 0.38); }
    QColor disabledContainerColor() const { return withOpacity(colors.onSurface, 0.12); }

    bool operator==(const Theme&) const = default;

private:
    QColor onEverySurface(const QColor& color, double minimum) const {
        QColor shade = color;
        for (const QColor& ground :
             {colors.surface, colors.surfaceContainerLowest, colors.surfaceContainerLow,
              colors.surfaceContainer, colors.surfaceContainerHigh, colors.surfaceContainerHighest})
            shade = legibleOn(shade, ground, minimum);
        return shade;
    }
};

} // namespace quarn
