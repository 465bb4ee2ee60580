/*
 * Measures whether the texts of a theme can be read, from a table that pairs text roles with the
 * grounds they are written on. themesOf() and themesOfSeed() make the named themes, and
 * expectReadable() takes one of them through the whole table, first at rest and then under the
 * state layer worked out for that pair. The checks do not stop at a failure, so one call reports
 * each bad pair with its theme, group and colours.
 */
#include "tests/support/contrast/readable_scheme.h"

#include "ui/theme/state_layers.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

using Role = QColor ColorScheme::*;

/// The kit writes each of these texts on each of those grounds.
const struct {
    // Used in failure messages only.
    const char* name;
    // The roles are pointers to members, so one table serves any scheme. Each text of a row is
    // checked on each ground of that row: the surface row has 4 texts and 6 grounds, which makes
    // 24 pairs. A text that is not written on all the grounds of a row needs a row of its own.
    std::vector<Role> texts;
    std::vector<Role> grounds;
} kTextsOnGrounds[] = {
    {"surface",
     {&ColorScheme::onSurface, &ColorScheme::onSurfaceVariant, &ColorScheme::primary,
      &ColorScheme::error},
     {&ColorScheme::surface, &ColorScheme::surfaceContainerLowest,
      &ColorScheme::surfaceContainerLow, &ColorScheme::surfaceContainer,
      &ColorScheme::surfaceContainerHigh, &ColorScheme::surfaceContainerHighest}},
    {"primary", {&ColorScheme::onPrimary}, {&ColorScheme::primary}},
    {"primary container", {&ColorScheme::onPrimaryContainer}, {&ColorScheme::primaryContainer}},
    {"primary fixed",
     {&ColorScheme::onPrimaryFixed, &ColorScheme::onPrimaryFixedVariant},
     {&ColorScheme::primaryFixed, &ColorScheme::primaryFixedDim}},
    {"secondary", {&ColorScheme::onSecondary}, {&ColorScheme::secondary}},
    {"secondary container",
     {&ColorScheme::onSecondaryContainer},
     {&ColorScheme::secondaryContainer}},
    {"secondary fixed",
     {&ColorScheme::onSecondaryFixed, &ColorScheme::onSecondaryFixedVariant},
     {&ColorScheme::secondaryFixed, &ColorScheme::secondaryFixedDim}},
    {"tertiary", {&ColorScheme::onTertiary}, {&ColorScheme::tertiary}},
    {"tertiary container", {&ColorScheme::onTertiaryContainer}, {&ColorScheme::tertiaryContainer}},
    {"tertiary fixed",
     {&ColorScheme::onTertiaryFixed, &ColorScheme::onTertiaryFixedVariant},
     {&ColorScheme::tertiaryFixed, &ColorScheme::tertiaryFixedDim}},
    {"error", {&ColorScheme::onError}, {&ColorScheme::error}},
    {"error container", {&ColorScheme::onErrorContainer}, {&ColorScheme::errorContainer}},
    {"inverse surface",
     {&ColorScheme::onInverseSurface, &ColorScheme::inversePrimary},
     {&ColorScheme::inverseSurface}},
};

/// A hover film that changes its ground by less than this is hard to see at all.
constexpr double kVisibleHover = 1.025;

} // namespace

std::vector<NamedTheme> themesOf(const std::string& name, const ColorScheme& light,
                                 const ColorScheme& dark) {
    // The OLED theme is derived from the dark scheme, so a change to the dark colours can make
    // both fail.
    return {{name + " light", {.colors = light}},
            {name + " dark", {.colors = dark}},
            {name + " OLED", {.colors = dark.toOled()}}};
}

std::vector<NamedTheme> themesOfSeed(const std::string& name, const QColor& seed) {
    return themesOf(name, ColorScheme::fromSeed(seed, Brightness::light),
                    ColorScheme::fromSeed(seed, Brightness::dark));
}

void expectReadable(const NamedTheme& named) {
    const auto& [name, theme] = named;
    const ColorScheme& colors = theme.colors;
    for (const auto& [group, texts, grounds] : kTextsOnGrounds) {
        for (const Role ground : grounds) {
            for (const Role text : texts) {
                const auto where = name + ", " + group + ": " + nameOf(colors.*text) + " on " +
                                   nameOf(colors.*ground);
                EXPECT_GE(contrastRatio(colors.*text, colors.*ground), kTextContrast) << where;
                // Hovered, focused and pressed, under the films of a control, which spare a
                // margin for the blend of the painting.
                const QColor layer =
                    stateLayerFor(colors.*text, colors.*ground, kTextContrast + kBlendMargin);
                EXPECT_GE(contrastInEveryState(colors.*text, colors.*ground, layer), kTextContrast)
                    << where << " pressed, under " << nameOf(layer);
                // The two checks on the layer pull in opposite ways: a stronger film is easier to
                // see but takes contrast from the text, so a layer has to lie between the two
                // limits.
                EXPECT_GE(hoverVisibility(colors.*ground, layer), kVisibleHover)
                    << where << " hovered, under " << nameOf(layer);
            }
        }
    }
    for (const QColor& ground : {colors.surfaceContainerHighest, theme.cardColor()}) {
        // The hint may be translucent, so it is blended with the ground before it is measured.
        // Black at half opacity on white is seen as a mid grey of about 4 : 1, while the unblended
        // black would count as 21 : 1.
        EXPECT_GE(contrastRatio(alphaBlend(theme.hintColor(), ground), ground), kTextContrast)
            << name << ", hint on " << nameOf(ground);
    }
}

std::string nameOf(const QColor& color) {
    // The alpha comes first, which tells a film from a solid colour: black with an alpha of 20
    // gives "#14000000".
    return color.name(QColor::HexArgb).toStdString();
}

} // namespace quarn::test
