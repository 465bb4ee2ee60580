#include "tests/support/contrast/readable_scheme.h"
#include "ui/theme/hct.h"
#include "ui/theme/state_layers.h"
#include "ui/theme/theme.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::nameOf;

/// What the eye sees of `text` on `ground`.
double seenContrast(const QColor& text, const QColor& ground) {
    return contrastRatio(alphaBlend(text, ground), ground);
}

TEST(Contrast, FollowsTheFormulaOfWcag) {
    EXPECT_DOUBLE_EQ(contrastRatio(Colors::black, Colors::white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(Colors::white, Colors::white), 1);
    // The grey that is just dark enough for white, and the next lighter one.
    EXPECT_NEAR(contrastRatio(argb(0xFF767676), Colors::white), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio(argb(0xFF777777), Colors::white), 4.48, 0.01);
}

TEST(Contrast, LargeTextIsTwentyFourPixelsOrBoldFromEighteenPointSeven) {
    const struct {
        double size;
        QFont::Weight weight;
        double needed;
    } cases[] = {{24, QFont::Normal, 3}, {23, QFont::Normal, 4.5},   {18.7, QFont::Bold, 3},
                 {18, QFont::Bold, 4.5}, {20, QFont::DemiBold, 4.5}, {60, QFont::Light, 3}};
    for (const auto& [size, weight, needed] : cases)
        EXPECT_EQ(contrastNeeded(size, weight), needed) << size << " " << weight;
}

TEST(Contrast, InkIsWhiteWhereItReadsAndElseTheDarkOne) {
    const QColor brown = argb(0xFF3A2000);
    const struct {
        QRgb background;
        QColor dark;
        double minimum;
        QColor expected;
    } cases[] = {
        {0xFF000000, Colors::black, kTextContrast, Colors::white},
        {0xFFFFFFFF, Colors::black, kTextContrast, Colors::black},
        {0xFF767676, Colors::black, kTextContrast, Colors::white},
        {0xFF777777, Colors::black, kTextContrast, Colors::black},
        // The staff calendar's green, orange and red, and the answers' deep green.
        {0xFF34C759, Colors::black, kTextContrast, Colors::black},
        {0xFFFF9500, brown, kTextContrast, brown},
        {0xFFFF3B30, Colors::black, kTextContrast, Colors::black},
        {0xFF1E7B34, Colors::black, kTextContrast, Colors::white},
        // A dark ink that does not read either gives way to black.
        {0xFFFFFFFF, argb(0xFF808080), kTextContrast, Colors::black},
        // Large text lets white stay on a mid blue.
        {0xFF2196F3, Colors::black, kLargeTextContrast, Colors::white},
        {0xFF2196F3, Colors::black, kTextContrast, Colors::black},
    };
    for (const auto& [background, dark, minimum, expected] : cases) {
        const QColor ink = readableOn(argb(background), dark, Colors::white, minimum);
        EXPECT_EQ(nameOf(ink), nameOf(expected)) << nameOf(argb(background));
        EXPECT_GE(contrastRatio(ink, argb(background)), minimum) << nameOf(argb(background));
    }
    EXPECT_FALSE(isDarkColor(argb(0xFF777777)));
    EXPECT_TRUE(isDarkColor(argb(0xFF767676)));
}

TEST(Contrast, ALegibleColourKeepsItsHueAndChangesNoMoreThanItMust) {
    const QColor paleRed = alphaBlend(withOpacity(argb(0xFFFF5252), 0.1), Colors::white);
    const struct {
        QColor text;
        QColor ground;
    } changed[] = {
        {Colors::green, Colors::white},       {Colors::grey, argb(0xFFF9F9FF)},
        {argb(0xFFFF5252), paleRed},          {Colors::white, Colors::white},
        {Colors::black, Colors::black},       {withOpacity(Colors::white, 0.7), argb(0xFF34C759)},
        {argb(0xFF3F7CC4), argb(0xFF1D2024)}, {Colors::red, argb(0xFFFFF8F6)},
    };
    for (const auto& [text, ground] : changed) {
        const QColor legible = legibleOn(text, ground);
        const auto where = nameOf(text) + " on " + nameOf(ground);
        EXPECT_GE(contrastRatio(legible, ground), kTextContrast) << where;
        EXPECT_LT(contrastRatio(legible, ground), kTextContrast + 0.1) << where;
        const Hct before = Hct::fromColor(alphaBlend(text, ground));
        const Hct after = Hct::fromColor(legible);
        if (before.chroma > 20 && after.chroma > 20)
            EXPECT_NEAR(before.hue, after.hue, 4) << where;
    }
    for (const auto& [text, ground] :
         {std::pair{argb(0xFF1E7B34), Colors::white}, std::pair{Colors::grey, Colors::black},
          std::pair{withOpacity(Colors::white, 0.7), Colors::black}})
        EXPECT_EQ(legibleOn(text, ground), text) << nameOf(text);
}

// The same colour, asked for again and again on other grounds and for other contrasts.
TEST(Contrast, ALegibleColourIsFoundForItsOwnGroundAndContrast) {
    const QColor text(0x808080);
    const struct {
        QColor ground;
        double minimum;
    } asks[]{{Colors::white, kTextContrast},
             {argb(0xFFFFF8F6), kTextContrast},
             {Colors::white, 7},
             {argb(0xFF202020), 7}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [ground, minimum] : asks) {
            const QColor legible = legibleOn(text, ground, minimum);
            const auto where = nameOf(ground) + " for " + std::to_string(minimum);
            EXPECT_GE(contrastRatio(legible, ground), minimum) << where;
            EXPECT_LT(contrastRatio(legible, ground), minimum + 0.1) << where;
        }
    }
}

TEST(Contrast, SoftenedTextIsRaisedOnlyAsFarAsItMust) {
    const struct {
        QColor ink;
        QColor ground;
        double wanted;
        double expected;
    } cases[] = {
        {Colors::black, argb(0xFF34C759), 0.7, 0.7}, // reads as it is
        {Colors::white, argb(0xFF1D2024), 0.6, 0.6},
        {Colors::white, Colors::white, 0.7, 1}, // can never read
    };
    for (const auto& [ink, ground, wanted, expected] : cases)
        EXPECT_DOUBLE_EQ(readableOpacity(ink, ground, wanted), expected) << nameOf(ground);

    // White at 30 % on the product's primary is too faint; the opacity is raised just far enough
    // for the blend of the painting to spare.
    const QColor primary = Theme{}.colors.primary;
    const double raised = readableOpacity(Colors::white, primary, 0.3);
    const double enough = kTextContrast + kBlendMargin;
    EXPECT_GE(seenContrast(withOpacity(Colors::white, raised), primary), enough);
    EXPECT_LT(seenContrast(withOpacity(Colors::white, raised - 0.02), primary), enough);
}

TEST(Contrast, EveryTextRoleReadsOnItsGroundInEveryTheme) {
    std::vector<test::NamedTheme> themes =
        test::themesOf("product", ColorScheme::standard(Brightness::light),
                       ColorScheme::standard(Brightness::dark));
    for (const auto& [name, seed] :
         {std::pair{"white", Colors::white}, std::pair{"black", Colors::black},
          std::pair{"yellow", Colors::yellow}, std::pair{"green", argb(0xFF34C759)},
          std::pair{"blue", Colors::blue}, std::pair{"grey", Colors::grey}})
        std::ranges::move(test::themesOfSeed(name, seed), std::back_inserter(themes));
    for (const test::NamedTheme& theme : themes)
        test::expectReadable(theme);
}

TEST(Contrast, ALegibleTextReadsOnEverySurfaceOfItsTheme) {
    const Theme themes[] = {Theme{}, Theme::dark(), {.colors = Theme::dark().colors.toOled()}};
    const QColor colors[] = {Colors::grey,  Colors::green,  Colors::red,   Colors::white,
                             Colors::black, Colors::yellow, Colors::amber, argb(0xFFBDBDBD)};
    for (const Theme& theme : themes) {
        const ColorScheme& scheme = theme.colors;
        // Page, card and dialog, and the others, such as a calendar's ground, on which a
        // secondary text such as "Keine Termine" stands.
        const QColor grounds[] = {scheme.surface,
                                  scheme.surfaceContainerLowest,
                                  scheme.surfaceContainerLow,
                                  scheme.surfaceContainer,
                                  scheme.surfaceContainerHigh,
                                  scheme.surfaceContainerHighest,
                                  theme.scaffoldColor(),
                                  theme.cardColor(),
                                  theme.dialogColor()};
        for (const QColor& color : colors) {
            const QColor text = theme.legible(color);
            for (const QColor& ground : grounds)
                EXPECT_GE(contrastRatio(text, ground), kTextContrast)
                    << nameOf(color) << " on " << nameOf(ground);
        }
    }
}

TEST(Contrast, AControlsTextsReadHoveredAndPressed) {
    const struct {
        QColor ink;
        QColor ground;
        QColor layer;
    } cases[] = {
        // Black on the staff calendar's red falls to 4.1 under a black film: the film is made
        // fainter, which shows more than a white one would.
        {Colors::black, argb(0xFFFF3B30), argb(0xBB000000)},
        // The light theme's error on its page: a white film would vanish on the near-white.
        {argb(0xFFBA1A1A), argb(0xFFFFF8F6), argb(0xF3BA1A1A)},
        // On its green and orange black still reads under a film of its own.
        {Colors::black, argb(0xFF34C759), Colors::black},
        {Colors::black, argb(0xFFFF9500), Colors::black},
        // White on a blue just dark enough at rest: the film turns black.
        {Colors::white, argb(0xFF1F6FC0), Colors::black},
        {Colors::white, argb(0xFF202020), Colors::white},
    };
    for (const auto& [ink, ground, expected] : cases) {
        const auto where = nameOf(ink) + " on " + nameOf(ground);
        const QColor layer = stateLayerFor(ink, ground);
        EXPECT_EQ(nameOf(layer), nameOf(expected)) << where;
        EXPECT_GE(contrastInEveryState(ink, ground, layer), kTextContrast) << where;
        EXPECT_GE(hoverVisibility(ground, layer), 1.025) << where;
    }
    // Hovered and pressed at once tint the ground by 19 %.
    EXPECT_EQ(nameOf(underStateLayers(Colors::white, Colors::black)),
              nameOf(mix(Colors::white, Colors::black, 0.1904)));
}

// A control that holds texts of other colours than its ink, each made as readable on its ground
// as a film needs room for: the film is chosen such that every one of them still reads under it,
// and still shows.
TEST(Contrast, AFilmLeavesEveryTextOfAControlReadable) {
    const QColor red = argb(0xFFFF3B30);
    const struct {
        QColor ink;
        QColor ground;
        QColor other;
    } cases[] = {
        {Theme::dark().colors.onSurface, Theme::dark().cardColor(), red},
        {Theme{}.colors.onSurface, Theme{}.cardColor(), red},
        {Theme{}.colors.onSurface, Theme{}.cardColor(), Colors::orange},
        {Theme::dark().colors.onSurface, argb(0xFF4A2523), red},
        {Colors::white, argb(0xFF1F6FC0), argb(0xFFFFE082)},
    };
    for (const auto& [ink, ground, other] : cases) {
        const QColor texts[] = {ink, legibleOn(other, ground, kContrastUnderStateLayers)};
        const auto where = nameOf(texts[1]) + " and " + nameOf(ink) + " on " + nameOf(ground);
        const QColor layer = stateLayerFor(ink, texts, ground, kTextContrast + kBlendMargin);
        for (const QColor& text : texts)
            EXPECT_GE(contrastInEveryState(text, ground, layer), kTextContrast) << where;
        EXPECT_GE(hoverVisibility(ground, layer), 1.02) << where;
        // The ink alone still gets the film it had.
        EXPECT_EQ(nameOf(stateLayerFor(ink, std::span(&ink, 1), ground)),
                  nameOf(stateLayerFor(ink, ground)));
    }
}

TEST(Contrast, OnARecordsColourTheThemeKeepsItsInkWhereItReads) {
    for (const Theme& theme : {Theme{}, Theme::dark()}) {
        for (const QRgb fill : {0xFFE3DAD6u, 0xFF4A403Bu, 0xFFF4E28Bu, 0xFF41612Au, 0xFF777777u,
                                0xFFFFFFFFu, 0xFF000000u, 0x80FF0000u}) {
            const QColor ink = theme.inkOn(argb(fill));
            const QColor seen = alphaBlend(argb(fill), theme.cardColor());
            EXPECT_GE(contrastRatio(ink, seen), kTextContrast) << nameOf(argb(fill));
            if (contrastRatio(theme.colors.onSurface, seen) >= kTextContrast)
                EXPECT_EQ(ink, theme.colors.onSurface) << nameOf(argb(fill));
        }
    }
}

} // namespace
} // namespace quarn
