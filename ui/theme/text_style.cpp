/*
 * Layers partial text styles over one another and turns the result into a font, a colour and a
 * line height. merged() chooses field by field between two styles; resolve() fills what is still
 * unset from the type scale and the theme. Both go by whether a field is set, so an explicit false
 * or 0 overrides.
 */
#include "ui/theme/text_style.h"

#include "ui/theme/theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarn {
namespace {

// Pixels at a text scale of 1.
struct RoleMetrics {
    double size;
    double lineHeight;
    double letterSpacing;
    QFont::Weight weight;
};

// In the order of TextRole. The spacing is tighter than on phones: desktop lines are long.
constexpr std::array<RoleMetrics, 15> typeScale{{
    {57, 64, -0.25, QFont::Normal},
    {45, 52, 0, QFont::Normal},
    {36, 44, 0, QFont::Normal},
    {32, 40, 0, QFont::Normal},
    {28, 36, 0, QFont::Normal},
    {24, 32, 0, QFont::Normal},
    {22, 28, 0, QFont::Normal},
    {16, 24, 0.15, QFont::Medium},
    {14, 20, 0.1, QFont::Medium},
    {16, 24, 0.15, QFont::Normal},
    {14, 20, 0.15, QFont::Normal},
    {12, 16, 0.3, QFont::Normal},
    {14, 20, 0.1, QFont::Medium},
    {12, 16, 0.4, QFont::Medium},
    {11, 16, 0.4, QFont::Medium},
}};

template <typename T>
std::optional<T> either(const std::optional<T>& preferred, const std::optional<T>& fallback) {
    return preferred ? preferred : fallback;
}

} // namespace

TextStyle TextStyle::merged(const TextStyle& over) const {
    // A role in `over` drops this style's size, weight, spacing and height, which would otherwise
    // override the new role's metrics; colour, italics and lines still pass through.
    const TextStyle metrics = over.role ? TextStyle{} : *this;
    return {.role = either(over.role, role),
            .color = colorOr(over.color, color),
            .size = either(over.size, metrics.size),
            .weight = either(over.weight, metrics.weight),
            .italic = either(over.italic, italic),
            .underline = either(over.underline, underline),
            .strikeOut = either(over.strikeOut, strikeOut),
            .monospace = either(over.monospace, monospace),
            .letterSpacing = either(over.letterSpacing, metrics.letterSpacing),
            .height = either(over.height, metrics.height)};
}

ResolvedTextStyle TextStyle::resolve(const Theme& theme) const {
    // The role is the index, so the table and the enum must change together.
    const RoleMetrics& metrics =
        typeScale[static_cast<size_t>(role.value_or(TextRole::bodyMedium))];
    const double pixels = size.value_or(metrics.size) * theme.textScale;

    QFont font = monospace.value_or(false) ? monospaceFont() : baseFont(theme.font);
    // QFont takes no pixel size below 1.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(weight.value_or(metrics.weight));
    font.setItalic(italic.value_or(false));
    font.setUnderline(underline.value_or(false));
    font.setStrikeOut(strikeOut.value_or(false));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing.value_or(metrics.letterSpacing));
    // For bodyMedium at a scale of 1.5, 21 px times 20/14 makes lines of 30 px.
    return {.font = font,
            .color = colorOr(color, theme.colors.onSurface),
            .lineHeight = std::round(pixels * height.value_or(metrics.lineHeight / metrics.size))};
}

} // namespace quarn
