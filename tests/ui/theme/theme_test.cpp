/*
 * Checks the colour, text style, font and icon helpers by their results. Colour tests turn hue,
 * chroma and tone into an 8-bit colour and back, so they allow small tolerances, except where the
 * exact colour must return. The rest read resolved values or painted pixels, and each test builds
 * its own input.
 */
#include "ui/theme/hct.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(Hct, GivesTheKnownAppearanceOfThePrimaries) {
    const std::pair<QColor, Hct> cases[] = {{argb(0xFFFF0000), {27.4, 113.4, 53.2}},
                                            {argb(0xFF00FF00), {142.1, 108.4, 87.7}},
                                            {argb(0xFF0000FF), {282.8, 87.2, 32.3}}};
    for (const auto& [color, expected] : cases) {
        const Hct found = Hct::fromColor(color);
        EXPECT_NEAR(found.hue, expected.hue, 0.1);
        EXPECT_NEAR(found.chroma, expected.chroma, 0.1);
        EXPECT_NEAR(found.tone, expected.tone, 0.1);
    }
}

TEST(Hct, ComesBackToTheColourItWasMadeFrom) {
    // Each channel takes the seven values 10, 50, up to 250, which makes 343 colours, and each
    // must return bit for bit.
    for (int red = 10; red < 255; red += 40) {
        for (int green = 10; green < 255; green += 40) {
            for (int blue = 10; blue < 255; blue += 40) {
                const QColor color(red, green, blue);
                EXPECT_EQ(Hct::fromColor(color).toColor().rgb(), color.rgb());
            }
        }
    }
}

TEST(Hct, GivesUpChromaButNeitherHueNorToneOutsideTheGamut) {
    for (double hue = 15; hue < 360; hue += 30) {
        for (const double tone : {20, 50, 90}) {
            // Chroma 200 is beyond what RGB can show (pure red has 113.4), so toColor() must
            // reduce it. Reading the colour back shows what was given up.
            const Hct shown = Hct::fromColor(Hct{hue, 200, tone}.toColor());
            EXPECT_NEAR(shown.hue, hue, 2);
            EXPECT_NEAR(shown.tone, tone, 0.5);
            // Keeps a conversion that falls back to grey from passing.
            EXPECT_GT(shown.chroma, 10);
        }
    }
}

TEST(Hct, HarmonisesTheShortWayRoundByAtMostFifteenDegrees) {
    const auto shifted = [](double hue, double towards) {
        return Hct::fromColor(harmonize(Hct{hue, 30, 50}.toColor(), Hct{towards, 30, 50}.toColor()))
            .hue;
    };
    // The shift is half the hue difference, capped at 15: 100 towards 200 would move 50 and stops
    // at 115, while 100 towards 80 moves 10.
    EXPECT_NEAR(shifted(100, 200), 115, 1.5);
    EXPECT_NEAR(shifted(100, 80), 90, 1.5);
    // From 5 to 300 the short way is 65 degrees down through 0, so the capped shift ends at -10,
    // which is 350.
    EXPECT_NEAR(shifted(5, 300), 350, 1.5);
}

TEST(ColorScheme, KeepsTextReadableForAnySeed) {
    // Black and white have no hue of their own, so they test the seeds with the least to build on.
    for (const QColor& seed : {Colors::yellow, Colors::blue, Colors::black, Colors::white}) {
        for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
            const auto scheme = ColorScheme::fromSeed(seed, brightness);
            EXPECT_GT(contrastRatio(scheme.primary, scheme.onPrimary), 4.5);
            EXPECT_GT(contrastRatio(scheme.primary, scheme.surface), 4.5);
            EXPECT_GT(contrastRatio(scheme.secondaryContainer, scheme.onSecondaryContainer), 4.5);
            EXPECT_GT(contrastRatio(scheme.surfaceContainerHighest, scheme.onSurfaceVariant), 4.5);
        }
    }
}

TEST(ColorScheme, HasTheProductColoursAndABlackOledForm) {
    EXPECT_EQ(Theme{}.colors.primary.name().toStdString(), "#a04100");
    const Theme oled{.colors = Theme::dark().colors.toOled()};
    EXPECT_TRUE(oled.isOled());
    EXPECT_FALSE(Theme::dark().isOled());
    // Cards must still stand out from the page behind them in the black form.
    EXPECT_NE(oled.cardColor(), oled.scaffoldColor());
}

TEST(TextStyle, InheritsWhatItDoesNotSetAndScalesWithTheTheme) {
    const TextStyle outer = TextStyle::bodyLarge.withColor(Colors::red).withSize(30).bold();
    const ResolvedTextStyle inherited = outer.merged({.italic = true}).resolve({.textScale = 1.5});
    // The inherited size 30 times the text scale 1.5.
    EXPECT_EQ(inherited.font.pixelSize(), 45);
    EXPECT_TRUE(inherited.font.bold());

    // bodySmall sets its own size and weight, which replace 30 and bold, but no colour, so red
    // comes through.
    const ResolvedTextStyle ownRole = outer.merged(TextStyle::bodySmall).resolve({});
    EXPECT_EQ(ownRole.font.pixelSize(), 12);
    EXPECT_FALSE(ownRole.font.bold());
    EXPECT_EQ(ownRole.color, Colors::red);
}

TEST(Fonts, EachChoiceFindsItsFamily) {
    // QFontInfo reports the font actually matched, so a missing family shows up as its substitute.
    EXPECT_EQ(QFontInfo(baseFont(FontChoice::standard)).family(), "Roboto");
    EXPECT_EQ(QFontInfo(baseFont(FontChoice::serif)).family(), "Roboto Slab");
    EXPECT_EQ(QFontInfo(baseFont(FontChoice::dyslexic)).family(), "OpenDyslexic");
}

TEST(Icons, AreFoundByNameAndPaintedInTheirBox) {
    EXPECT_EQ(iconNamed(u"directions_car_rounded"), Icons::directionsCar);
    EXPECT_FALSE(iconNamed(u"no_such_icon"));

    // The stop sign is a square over the middle half of its box.
    QImage image(48, 48, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintIcon(painter, Icons::stop, image.rect(), Colors::black);
    // In a box of 48 the middle half covers pixels 12 to 35, so 11 and 36 lie just outside it.
    for (const int inside : {12, 35})
        EXPECT_LT(image.pixelColor(inside, inside).red(), 20);
    for (const int outside : {11, 36})
        EXPECT_GT(image.pixelColor(outside, outside).red(), 235);
}

} // namespace
} // namespace quarn
