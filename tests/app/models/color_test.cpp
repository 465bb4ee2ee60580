/*
 * Checks how colour texts are read and how a school's learning compartments turn into the colours
 * of levels, grades and traffic lights. The helper builds a school from a list of colour texts,
 * and the extensions under test blend each colour with the card of the theme. Because of that
 * blending, the expected values are darker than the colours put in.
 */
#include "app/models/extensions/color_texts.h"
#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quarn {
namespace {

constexpr QRgb pink = 0xFFFF4081;
// A level's colour covers the card at 85 percent: 0.85 * 255 is about 217, or D9, over black. Over
// a white card the other channels keep 15 percent of 255, about 38 or 26 in hex.
constexpr QRgb dimRed = 0xFFD90000;
constexpr QRgb dimGreen = 0xFF00D900;
constexpr QRgb dimBlue = 0xFF0000D9;
const CardTheme blackCard{.cardColor = Qt::black};

/// A school with a level of each colour, behind a compartment that is no level.
V2DrivingSchool schoolWithLevels(const QStringList& colors) {
    V2LearningAlgorithm algorithm;
    // Takes index 0, so the level of the first colour is found at compartments[1].
    algorithm.compartments.append(V2LearningAlgorithmCompartment{.type = "never_answered"});
    for (const QString& color : colors)
        algorithm.compartments.append(
            V2LearningAlgorithmCompartment{.type = "compartment", .colorLight = color});
    return {.learningAlgorithm = makeRef(algorithm)};
}

// Six digits become opaque, and eight begin with the alpha. Only parseColor skips spaces. It
// reports a failure as empty, where hexToColor answers with pink.
TEST(ColorTexts, TheTwoReadersAcceptDifferentForms) {
    const struct {
        const char* text;
        std::optional<QRgb> parsed;
        QRgb hex;
    } cases[] = {
        {"#1e90FF", 0xFF1E90FF, 0xFF1E90FF}, {"801E90FF", 0x801E90FF, 0x801E90FF},
        {"FF 1E 90 FF", 0xFF1E90FF, pink},   {"0xFF1E90FF", std::nullopt, pink},
        {"0x1E90", std::nullopt, pink},      {"#FFF", std::nullopt, pink},
        {"yellow", std::nullopt, pink},      {"", std::nullopt, pink},
    };
    for (const auto& [text, parsed, hex] : cases) {
        const std::optional<QColor> color = parseColor(text);
        EXPECT_EQ(color ? std::optional(color->rgba()) : std::nullopt, parsed) << text;
        EXPECT_EQ(hexToColor(text).rgba(), hex) << text;
    }
}

TEST(Compartments, TakeTheColourOfTheThemeOverItsCard) {
    V2LearningAlgorithmCompartment compartment{.colorLight = "#00FF00", .colorDark = "#FF0000"};
    EXPECT_EQ(CompartmentColor::color(compartment, {true, Qt::white}).rgba(), 0xFF26FF26);
    EXPECT_EQ(CompartmentColor::color(compartment, {false, Qt::black}).rgba(), dimRed);
}

TEST(Compartments, OnlyLevelsCountTowardsForgetting) {
    const auto algorithm = schoolWithLevels({"", "", ""}).learningAlgorithm;
    // Must not count, as this compartment is no level. The levels set below give 2 + 5 = 7, and
    // the one left at its default accounts for the other 10 of the 17.
    algorithm->compartments[0]->forgettingDays = 100;
    algorithm->compartments[1]->forgettingDays = 2;
    algorithm->compartments[3]->forgettingDays = 5;
    EXPECT_EQ(DrivingSchoolColors::forgetAnswersAfterDays(*algorithm), 17);
}

TEST(Compartments, AGradeHasTheColourOfTheLevelItReachesInto) {
    const auto gradeColor = [](const QStringList& colors, double percentage) {
        return DrivingSchoolColors::gradeColor(*schoolWithLevels(colors).learningAlgorithm,
                                               percentage, blackCard)
            .rgba();
    };
    const QStringList three{"FF0000", "00FF00", "0000FF"};
    // With three levels the index is percentage / 100 * 2, rounded up: 0.1 already reaches the
    // second level, 50 is exactly 1 and stays there, 50.1 moves on to the third. Values outside 0
    // to 100 stop at the nearest end, and NaN takes the last level.
    const std::pair<double, QRgb> cases[] = {{-5, dimRed},   {0, dimRed},     {0.1, dimGreen},
                                             {50, dimGreen}, {50.1, dimBlue}, {250, dimBlue},
                                             {NAN, dimBlue}};
    for (const auto& [percentage, expected] : cases)
        EXPECT_EQ(gradeColor(three, percentage), expected) << percentage;
    EXPECT_EQ(gradeColor({"00FF00"}, 0), dimGreen);
    EXPECT_TRUE(qIsGray(gradeColor({}, 50)));

    // The list starts with the colour of the highest level, so blue comes first although it was
    // put in last.
    const auto colors = DrivingSchoolColors::regularCompartmentsColors(
        *schoolWithLevels(three).learningAlgorithm, blackCard);
    EXPECT_EQ(colors.first().rgba(), dimBlue);
}

TEST(SchoolColors, FallBackWhereThereIsNoSuchLevel) {
    using namespace V2DrivingSchoolExtension;
    const auto lights = [](const QStringList& colors) {
        const V2DrivingSchool school = schoolWithLevels(colors);
        return std::array{red(school, blackCard).rgba(), orange(school, blackCard).rgba(),
                          green(school, blackCard).rgba()};
    };
    using testing::ElementsAre;
    // Red comes from the first level, orange from the second and green from the last. A single
    // level therefore serves as red and green but leaves orange at its fixed colour, and of four
    // levels the third, white, is not used.
    EXPECT_THAT(lights({}), ElementsAre(0xFFFF3B30, 0xFFFF9500, 0xFF34C759));
    EXPECT_THAT(lights({"0000FF"}), ElementsAre(dimBlue, 0xFFFF9500, dimBlue));
    EXPECT_THAT(lights({"FF0000", "0000FF", "FFFFFF", "00FF00"}),
                ElementsAre(dimRed, dimBlue, dimGreen));
}

} // namespace
} // namespace quarn
