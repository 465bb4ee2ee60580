/*
 * Checks three independent pieces of geography: the border polygon that tells Austria from its
 * neighbours, the filter that drops position fixes which may be mere noise, and the search for
 * place names. The border test goes through a failed load first and then a good one, both steered
 * by the process-wide asset directory. Region is also tested without any file, on a polygon text
 * built in the test.
 */
#include "app/geo/austrian_border.h"
#include "app/geo/fix_filter.h"
#include "app/geo/places.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/log_capture.h"
#include "tests/support/waiting.h"

namespace quarn {
namespace {

using test::await;
using testing::Contains;
using testing::ElementsAre;

TEST(AustrianBorder, SeparatesNeighbouringTownsOnceItCouldBeLoaded) {
    const test::LogCapture log;
    const QString assets = assetDirectory();
    // The first 1000 bytes of the packed file make a copy that exists and can be opened but breaks
    // off while it is unpacked.
    ASSERT_TRUE(writeFileAtomically(applicationSupportPath("austria.poly.gz"),
                                    readAsset("austria.poly.gz").left(1000)));
    setAssetDirectory(applicationSupportDirectory());
    EXPECT_THROW(await(AustrianBorder::isPointInAustria({48, 16})), Failure);
    // The direct call has no loaded border to work on after the failure, so it throws as well
    // instead of answering "outside".
    EXPECT_THROW(AustrianBorder::contains({48, 16}), Failure);
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed to load Austrian border data"));
    // Has to come before the towns: they need the whole file, and they also show that a failed
    // load is not remembered but tried again.
    setAssetDirectory(assets);

    // The pairs lie close together on both sides of the border; Gmünd and České Velenice are
    // little more than a kilometre apart. A coarse outline would put one of the two on the wrong
    // side.
    const struct {
        const char* austrianTown;
        LatLng inside;
        const char* foreignTown;
        LatLng outside;
    } neighbours[] = {
        {"Salzburg", {47.79941, 13.04399}, "Freilassing", {47.84085, 12.98114}},
        {"Braunau am Inn", {48.25628, 13.04343}, "Simbach am Inn", {48.26548, 13.02309}},
        {"Schärding", {48.45294, 13.43722}, "Neuhaus am Inn", {48.46086, 13.42083}},
        {"Kufstein", {47.58333, 12.16667}, "Kiefersfelden", {47.61409, 12.19096}},
        {"Jungholz", {47.57409, 10.44723}, "Wertach", {47.60301, 10.40966}},
        {"Riezlern", {47.35778, 10.18759}, "Oberstdorf", {47.40724, 10.27939}},
        {"Bregenz", {47.50311, 9.74710}, "Lindau", {47.54612, 9.68431}},
        {"Lustenau", {47.42642, 9.65851}, "Au", {47.43093, 9.63448}},
        {"Feldkirch", {47.23306, 9.60000}, "Vaduz", {47.14151, 9.52154}},
        {"Sillian", {46.75278, 12.42111}, "San Candido", {46.73240, 12.27855}},
        {"Bad Radkersburg", {46.68806, 15.98806}, "Gornja Radgona", {46.67333, 15.99222}},
        {"Klingenbach", {47.75202, 16.54069}, "Sopron", {47.68501, 16.59049}},
        {"Kittsee", {48.09250, 17.06389}, "Bratislava", {48.14816, 17.10674}},
        {"Gmünd", {48.76830, 14.98080}, "České Velenice", {48.76851, 14.96368}},
    };
    for (const auto& [austrianTown, inside, foreignTown, outside] : neighbours) {
        EXPECT_TRUE(await(AustrianBorder::isPointInAustria(inside))) << austrianTown;
        EXPECT_FALSE(await(AustrianBorder::isPointInAustria(outside))) << foreignTown;
    }
    // The border is loaded by now, so the direct call answers. A latitude that is not a number
    // counts as outside and raises no error.
    EXPECT_FALSE(AustrianBorder::contains({qQNaN(), 16}));
}

TEST(Region, FindsEachOfManyRingsAndLeavesOutHoles) {
    QString text = "islands\r\nfirst\r\nEND\r\n";
    for (int i = 0; i < 49; ++i) {
        const int x = i % 7 * 10;
        const int y = i / 7 * 10;
        // Each ring is a square with sides of 8 on a grid of 10, which leaves gaps of 2. Points
        // are written longitude first. The lines "x y" and "1 2 3" are no points and must not bend
        // the outline; "end" in small letters closes a ring like "END".
        text += QString("ring\n%1 %2\n%3 %2\nx y\n1 2 3\n%3 %4\n%1 %4\nend\n")
                    .arg(x)
                    .arg(y)
                    .arg(x + 8)
                    .arg(y + 8);
    }
    // The "!" marks a hole, here a triangle in the first square. It still counts although the text
    // stops without an "END".
    const Region region = Region::parse(text + "!lake\n1 1\n3 1\n1 3");
    for (int i = 0; i < 49; ++i) {
        // For i = 10 the square starts at latitude 10 and longitude 30: latitude 14 is inside it,
        // latitude 19 falls in the gap between 18 and 20.
        const LatLng corner{std::floor(i / 7.0) * 10, i % 7 * 10.0};
        EXPECT_TRUE(region.contains({corner.latitude + 4, corner.longitude + 4})) << i;
        EXPECT_FALSE(region.contains({corner.latitude + 9, corner.longitude + 4})) << i;
    }
    EXPECT_FALSE(region.contains({1.5, 1.5}));
    // Within the hole's bounding box but beyond its slanting side, where the coordinates add up to
    // 4: 2.9 + 2.9 = 5.8, while 1.5 + 1.5 = 3 is in the hole.
    EXPECT_TRUE(region.contains({2.9, 2.9}));
}

TEST(FixFilter, TellsMovementFromNoise) {
    constexpr double metersPerDegree = 111'194.9;
    EXPECT_NEAR(calculateDistanceKilometers({47, 15}, {48, 15}) * 1000, metersPerDegree, 0.1);
    // An accuracy of 50 passes, 50.1 or none at all does not. Moving 25 m with accuracies of 10
    // and 16 is refused, as they add up to 26, unless a speed of 2 backs the movement. Speed 3
    // also carries 19 m past the minimum of 20, speed 1.9 does not, and 0.9 m is refused even at
    // speed 10.
    const struct {
        double meters;
        double lastAccuracy;
        std::optional<double> accuracy;
        std::optional<double> speed;
        double minDistance;
        bool accepted;
    } cases[] = {
        {500, 5, 50, {}, 20, true}, {500, 5, 50.1, 9, 20, false}, {500, 5, {}, 9, 20, false},
        {25, 10, 10, {}, 20, true}, {25, 10, 16, {}, 20, false},  {25, 10, 16, 2, 20, true},
        {19, 1, 1, 3, 20, true},    {19, 1, 1, 1.9, 20, false},   {0.9, 0, 0, 10, 20, false},
        {3, 0.5, 0.5, {}, 2, true}, {3, 1.6, 1.6, {}, 2, false},
    };
    for (const auto& it : cases) {
        const MeasuredPosition last{{47, 15}, it.lastAccuracy};
        const MeasuredPosition fix{{47 + it.meters / metersPerDegree, 15}, it.accuracy, it.speed};
        EXPECT_EQ(acceptsFix(fix, last, it.minDistance), it.accepted) << "case " << &it - cases;
    }
    // Without an earlier position there is no distance to judge, and the limit of 50 for the
    // accuracy still holds.
    EXPECT_TRUE(acceptsFix({{47, 15}, 50}, std::nullopt, 20));
    EXPECT_FALSE(acceptsFix({{47, 15}, 51}, std::nullopt, 20));
}

TEST(Places, AreFoundByBeginningWordsSpellingAndPosition) {
    using AustrianLocationAutocomplete::autocomplete;
    // ElementsAre fixes the order too: the name that equals the input comes before those that
    // merely begin with it.
    EXPECT_THAT(autocomplete("WIEN"), ElementsAre("Wien", "Wiener Neustadt", "Wiener Neudorf"));
    EXPECT_THAT(autocomplete("inn braunau"), Contains("Braunau am Inn"));
    EXPECT_THAT(autocomplete("insbruck"), Contains("Innsbruck"));
    EXPECT_THAT(autocomplete(""), ElementsAre());
    EXPECT_EQ(nearestPlaceName({47.567, 14.241}), "Liezen");
    // A point in Munich. Some place is nearest to any point, yet this one gets no name.
    EXPECT_EQ(nearestPlaceName({48.137, 11.575}), std::nullopt);
}

} // namespace
} // namespace quarn
