/*
 * Checks how records turn into what the learner sees: icons and words for exam models, colours for
 * a theme, icons for learning resources. The cases dwell on precedence and on input that matches
 * nothing.
 */
#include "app/models/codec.h"
#include "app/models/records/transfer.h"
#include "app/widgets/records/exam_model_info.h"
#include "app/widgets/records/record_colors.h"
#include "app/widgets/records/resource_icon.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/theme/icons.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(ExamModelInfo, GoesByTheFirstAbbreviationExactly) {
    // The first entry counts whatever its language: "B" under "en" wins over "A" under "de". Case
    // matters too, so "b" is unknown and serves as its own description.
    const struct {
        LocalizedText abbreviations;
        IconData icon;
        const char* description;
    } cases[] = {
        {{{"en", "B"}, {"de", "A"}}, Icons::directionsCar, "Auto"},
        {{{"de", "HKfD Erg"}}, Icons::add, "HKfD Ergänzung"},
        {{{"en", "b"}, {"de", "B"}}, Icons::helpOutline, "b"},
        {{}, Icons::helpOutline, "Unbekannt"},
    };
    for (const auto& [abbreviations, icon, description] : cases) {
        const auto info = ExamModelInfoExtension::additionalInfo({.abbreviations = abbreviations});
        EXPECT_EQ(info.description(), description);
        EXPECT_EQ(info.icon, icon) << description;
    }
}

TEST(ExamModelInfo, FollowsTheLanguageButLeavesAnUnknownCodeAlone) {
    const auto car = examModelInfo().value("B");
    const auto unknown =
        ExamModelInfoExtension::additionalInfo({.abbreviations = {{"de", "Auto"}}});
    // Both were made before the switch, so description() has to look its words up when it is
    // called. The unknown code "Auto" equals the German word for the car but stays as it is.
    IntlLocalizations::setLocale("en");
    EXPECT_EQ(car.description(), "Car");
    EXPECT_EQ(unknown.description(), "Auto");
}

TEST(MaterialBridge, ReadsTheRolesAndMakesTheUnreadableTransparent) {
    const auto texts =
        decodeRecord<V2ColorScheme>(R"({"inverse_on_surface":"#1E90FF","primary":"red"})");
    const ColorScheme scheme = V2MaterialBridge::toMaterial(*texts, Brightness::dark);
    EXPECT_EQ(scheme.brightness, Brightness::dark);
    // Six hex digits carry no alpha, so the colour must come out opaque, with FF in front.
    EXPECT_EQ(scheme.onInverseSurface.rgba(), 0xFF1E90FF);
    EXPECT_EQ(scheme.primary.rgba(), 0u);
}

TEST(ResourceIcon, TheTypeWinsOverTheName) {
    const auto icon = [](const char* type, const char* name) {
        V2LearningResource resource{.type = V2LearningResourceType{.type = type}};
        resource.displayName = name;
        return AppResourceLocalizationStyle::icon(resource);
    };
    EXPECT_EQ(icon("images", "Video"), Icons::image);
    EXPECT_EQ(icon("video", "Video"), Icons::videocam);
    // The type "files" does not settle the icon, so the name decides, by a part of it and in any
    // case: "Lern-VIDEOS" counts as videos.
    EXPECT_EQ(icon("files", "Lern-VIDEOS"), Icons::videoCollection);
    EXPECT_EQ(icon("files", "Skriptum"), Icons::description);
}

} // namespace
} // namespace quarn
