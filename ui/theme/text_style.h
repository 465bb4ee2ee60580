#pragma once

#include <QColor>
#include <QFont>

#include <optional>

namespace quarn {

struct Theme;

/// The type scale of Material 3. Sizes, large to small: display 57/45/36, headline 32/28/24,
/// title 22/16/14, body 16/14/12, label 14/12/11.
enum class TextRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

/// A style as it is painted: see `TextStyle::resolve`.
struct ResolvedTextStyle {
    QFont font;
    QColor color;
    double lineHeight = 0; ///< pixels from baseline to baseline

    bool operator==(const ResolvedTextStyle&) const = default;
};

/// How a text looks: a role of the type scale and what differs from it. Whatever is unset comes
/// from the surrounding style, and in the end from `bodyMedium` in the theme's `onSurface`.
///
///     TextStyle::titleMedium.withColor(colors.primary).bold()
///     TextStyle{.size = 18, .italic = true}
struct TextStyle {
    std::optional<TextRole> role;
    QColor color;
    std::optional<double> size; ///< pixels, before the theme's text scale
    std::optional<QFont::Weight> weight;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<bool> monospace;
    std::optional<double> letterSpacing; ///< pixels
    std::optional<double> height;        ///< of a line, as a multiple of the size

    static const TextStyle displayLarge, displayMedium, displaySmall;
    static const TextStyle headlineLarge, headlineMedium, headlineSmall;
    static const TextStyle titleLarge, titleMedium, titleSmall;
    static const TextStyle bodyLarge, bodyMedium, bodySmall;
    static const TextStyle labelLarge, labelMedium, labelSmall;
    static const TextStyle bodyBold;

    TextStyle withColor(const QColor& value) const { return merged({.color = value}); }
    TextStyle withSize(double value) const { return merged({.size = value}); }
    TextStyle withWeight(QFont::Weight value) const { return merged({.weight = value}); }
    TextStyle withHeight(double value) const { return merged({.height = value}); }
    TextStyle bold() const { return withWeight(QFont::Bold); }

    /// This style with everything that `over` sets. A role in `over` also brings its own size,
    /// weight and spacing.
    TextStyle merged(const TextStyle& over) const;

    ResolvedTextStyle resolve(const Theme& theme) const;

    bool operator==(const TextStyle&) const = default;
};

inline constexpr TextStyle TextStyle::displayLarge{.role = TextRole::displayLarge};
inline constexpr TextStyle TextStyle::displayMedium{.role = TextRole::displayMedium};
inline constexpr TextStyle TextStyle::displaySmall{.role = TextRole::displaySmall};
inline constexpr TextStyle TextStyle::headlineLarge{.role = TextRole::headlineLarge};
inline constexpr TextStyle TextStyle::headlineMedium{.role = TextRole::headlineMedium};
inline constexpr TextStyle TextStyle::headlineSmall{.role = TextRole::headlineSmall};
inline constexpr TextStyle TextStyle::titleLarge{.role = TextRole::titleLarge};
inline constexpr TextStyle TextStyle::titleMedium{.role = TextRole::titleMedium};
inline constexpr TextStyle TextStyle::titleSmall{.role = TextRole::titleSmall};
inline constexpr TextStyle TextStyle::bodyLarge{.role = TextRole::bodyLarge};
inline constexpr TextStyle TextStyle::bodyMedium{.role = TextRole::bodyMedium};
inline constexpr TextStyle TextStyle::bodySmall{.role = TextRole::bodySmall};
inline constexpr TextStyle TextStyle::labelLarge{.role = TextRole::labelLarge};
inline constexpr TextStyle TextStyle::labelMedium{.role = TextRole::labelMedium};
inline constexpr TextStyle TextStyle::labelSmall{.role = TextRole::labelSmall};
inline constexpr TextStyle TextStyle::bodyBold{.role = TextRole::bodyMedium, .weight = QFont::Bold};

} // namespace quarn
