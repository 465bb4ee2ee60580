/*
 * Checks that the colours a school brings in its records can be read in light and dark themes.
 * Sample JSON is decoded as it is, or first repainted to the extremes of white and black, and then
 * turned into themes, cards and labels by the application's own functions. The tests measure the
 * contrast of the results, and lay a translucent colour on its ground first where the ratio needs
 * the colour that is seen. The sample's dates depend on the fixture's clock.
 */
#include "app/models/codec.h"
#include "app/models/extensions/color_texts.h"
#include "app/models/extensions/compartments.h"
#include "app/models/extensions/driving_school.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/models/records/white_labels.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"
#include "app/screens/homepage/drivingschool_tab/calendar/card_colors.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/widgets/page/header_color.h"
#include "app/widgets/records/record_colors.h"
#include "core/manual_clock.h"
#include "tests/support/contrast/readable_scheme.h"
#include "tools/stand_in/sample/data_files.h"
#include "ui/theme/state_layers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::nameOf;

/// `value` with each colour text in it replaced by `color`, but for those of a white label's
/// schemes, which have their own edges.
QJsonValue painted(const QJsonValue& value, const QString& color) {
    // A leading "#" is what marks a colour; names, dates and other texts pass through unchanged.
    if (value.isString())
        return value.toString().startsWith('#') ? QJsonValue(color) : value;
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(painted(element, color));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto field = object.begin(); field != object.end(); ++field) {
        // The appointments' scheme shares the suffix of the white label's schemes, so it has to be
        // named here to be painted as well.
        if (!field.key().endsWith("_color_scheme") || field.key() == "appointments_color_scheme")
            field.value() = painted(field.value(), color);
    }
    return object;
}

/// The lessons and exams of `education`, each with a background of its own and a text colour that
/// cannot be read on it.
QJsonObject withOwnColors(QJsonObject education, const QString& color) {
    for (const char* kind : {"driving_lessons", "course_lessons", "exams"}) {
        QJsonArray entries = education[kind].toArray();
        for (QJsonValueRef entry : entries) {
            // `toObject` gives a copy, so the changed record must be assigned back to the entry,
            // and the array back to `education` after the loop.
            QJsonObject record = entry.toObject();
            record["background_color"] = color;
            // Text and background are the same, a contrast of 1 to 1, so a card can pass only if
            // the application corrects the pair.
            record["foreground_color"] = color;
            entry = record;
        }
        education[kind] = entries;
    }
    return education;
}

// Writes the value out as JSON text again, because `decodeRecord` reads text. A value that is not
// an object is decoded as an empty one.
template <class T>
Ref<T> decoded(const QJsonValue& value) {
    return decodeRecord<T>(QJsonDocument(value.toObject()).toJson());
}

/// A school and its learner's education, as the records bring them.
struct Records {
    // Names the school in the messages of failed checks.
    std::string name;
    Ref<V2DrivingSchool> school;
    Ref<V2StudentEducation> education;
};

// The colour as it is seen on the page: a contrast ratio means something only between opaque
// colours.
QColor opaque(const QColor& color, const Theme& theme) {
    return alphaBlend(color, theme.scaffoldColor());
}

class RecordColors : public testing::Test {
protected:
    /// The stand-in's school and one without levels or white label, and the stand-in's school
    /// with every colour of its own white, and black.
    std::vector<Records> schools() const {
        const QJsonValue school = stand_in::dataJson("school.json");
        const QJsonObject education = stand_in::dataJson("education.json").toObject();
        // The plain school gets an empty learning algorithm and not none, since the test of the
        // levels dereferences it. It borrows the sample's education, so it has appointments too.
        std::vector<Records> all{
            {"stand-in", decoded<V2DrivingSchool>(school), decoded<V2StudentEducation>(education)},
            {"plain", V2DrivingSchool{.learningAlgorithm = V2LearningAlgorithm{}},
             decoded<V2StudentEducation>(education)}};
        for (const char* color : {"#FFFFFF", "#000000"}) {
            // `painted` leaves the white label's schemes alone, so these two schools have the
            // sample's themes, and only the colours laid on them are extreme.
            all.push_back({std::string("all ") + color,
                           decoded<V2DrivingSchool>(painted(school, color)),
                           decoded<V2StudentEducation>(withOwnColors(education, color))});
        }
        return all;
    }

    /// The product's themes, and those of the school's own colours.
    static std::vector<test::NamedTheme> themesOf(const Records& records) {
        std::vector<test::NamedTheme> themes =
            test::themesOf("product", ColorScheme::standard(Brightness::light),
                           ColorScheme::standard(Brightness::dark));
        // A school without a white label is seen in the product's themes only.
        if (const auto& brand = records.school->whiteLabel) {
            std::ranges::move(test::themesOf(records.name,
                                             V2MaterialBridge::toMaterial(*brand->lightColorScheme),
                                             V2MaterialBridge::toMaterial(*brand->darkColorScheme,
                                                                          Brightness::dark)),
                              std::back_inserter(themes));
        }
        return themes;
    }

    /// The stand-in's dates count from the clock's day.
    ManualClock clock;
};

TEST_F(RecordColors, ASchoolsOwnSchemeReadsInEveryTheme) {
    const QJsonObject brand = stand_in::dataJson("school.json")["white_label"].toObject();
    // Decodes one scheme, repainted if a colour is given. `painted` gets the scheme itself here
    // and not the object around it, so its exception for the schemes' keys does not apply.
    const auto scheme = [&](const char* which, const QString& color = {}) {
        const QJsonValue texts = brand[which];
        return *decoded<V2ColorScheme>(color.isEmpty() ? texts : painted(texts.toObject(), color));
    };
    // The stand-in's schemes, and a light one all white or all black with a dark one all black.
    const std::pair<const char*, const char*> edges[] = {
        {"", ""}, {"#FFFFFF", "#000000"}, {"#000000", "#000000"}};
    for (const auto& [light, dark] : edges) {
        const auto themes = test::themesOf(
            std::string("light ") + light + ", dark " + dark,
            V2MaterialBridge::toMaterial(scheme("light_color_scheme", light)),
            V2MaterialBridge::toMaterial(scheme("dark_color_scheme", dark), Brightness::dark));
        // Besides the theme's own pairs, the header is checked against white, the colour of the
        // text on it.
        for (const test::NamedTheme& named : themes) {
            test::expectReadable(named);
            EXPECT_GE(contrastRatio(headerColor(named.theme.colors), Colors::white), kTextContrast)
                << named.name << ", header";
        }
    }
    // A dark scheme with the containers of the light one has no dark colour for a header.
    V2ColorScheme paleContainers = scheme("dark_color_scheme");
    // White on this container would have a ratio of only about 1.3 to 1 by the WCAG formula, so
    // the header cannot simply take it.
    paleContainers.primaryContainer = "#D6E3FF";
    paleContainers.onPrimaryContainer = "#001B3D";
    const ColorScheme dark = V2MaterialBridge::toMaterial(paleContainers, Brightness::dark);
    EXPECT_GE(contrastRatio(headerColor(dark), Colors::white), kTextContrast);
}

// Guards against correcting too much: a scheme that reads well already must come through the
// conversion with these roles untouched.
TEST_F(RecordColors, AReadableSchemeIsTakenAsTheSchoolGaveIt) {
    const auto school = decoded<V2DrivingSchool>(stand_in::dataJson("school.json"));
    for (const bool light : {true, false}) {
        const V2ColorScheme& texts =
            light ? *school->whiteLabel->lightColorScheme : *school->whiteLabel->darkColorScheme;
        const ColorScheme scheme = V2MaterialBridge::toMaterial(texts);
        // Each text of the record stands beside the role it must become; the record's
        // `inverseOnSurface` is the scheme's `onInverseSurface`. Roles that are not listed, such
        // as the containers, are not compared.
        const std::pair<QString, QColor> roles[] = {
            {texts.primary, scheme.primary},
            {texts.onPrimary, scheme.onPrimary},
            {texts.onPrimaryContainer, scheme.onPrimaryContainer},
            {texts.onSurface, scheme.onSurface},
            {texts.onSurfaceVariant, scheme.onSurfaceVariant},
            {texts.error, scheme.error},
            {texts.inverseOnSurface, scheme.onInverseSurface},
        };
        // Compares for equality and not for contrast, so even a slight shift of a colour fails.
        for (const auto& [text, color] : roles)
            EXPECT_EQ(parseColor(text), color) << text.toStdString();
    }
}

TEST_F(RecordColors, TheEditionsSchemesAndTheirSeedsReadInEveryTheme) {
    const QStringList editions =
        QDir(QUARN_EDITIONS_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // With an empty folder the loop would check nothing and the test would still pass.
    ASSERT_GE(editions.size(), 9);
    for (const QString& edition : editions) {
        QFile file(QString(QUARN_EDITIONS_DIR) + '/' + edition + "/driving-school.json");
        // An edition without a readable file ends the test here, and the editions after it are not
        // checked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << edition.toStdString();
        const auto school = decodeRecord<V2DrivingSchool>(file.readAll());
        const auto& brand = *school->whiteLabel;
        std::vector<test::NamedTheme> themes = test::themesOf(
            edition.toStdString(), V2MaterialBridge::toMaterial(*brand.lightColorScheme),
            V2MaterialBridge::toMaterial(*brand.darkColorScheme, Brightness::dark));
        // The seed themes are built from the school's single colour and not from its schemes, so
        // each edition must give that colour too.
        std::ranges::move(test::themesOfSeed(edition.toStdString() + " seed",
                                             *parseColor(school->color.value_or(""))),
                          std::back_inserter(themes));
        for (const test::NamedTheme& named : themes) {
            test::expectReadable(named);
            EXPECT_GE(contrastRatio(headerColor(named.theme.colors), Colors::white), kTextContrast)
                << named.name << ", header";
            // Within this loop `brand` is the school's colour as adapted to the theme, and hides
            // the white label of the same name outside.
            const QColor brand = brandColorOn(named.theme, hexToColor(*school->color));
            EXPECT_GE(contrastRatio(brand, named.theme.scaffoldColor()), kTextContrast)
                << named.name << ", school colour";
        }
    }
}

TEST_F(RecordColors, TheSchoolsOwnColourReadsOnItsPage) {
    for (const Records& records : schools()) {
        // A school that gives no colour, as the plain one, is tested with black.
        const QColor color = hexToColor(records.school->color.value_or("#000000"));
        for (const test::NamedTheme& named : themesOf(records)) {
            const QColor brand = brandColorOn(named.theme, color);
            // The same adapted colour has to serve on the page and on a card, so it is measured on
            // both.
            for (const QColor& ground : {named.theme.scaffoldColor(), named.theme.cardColor()})
                EXPECT_GE(contrastRatio(brand, ground), kTextContrast)
                    << records.name << ", " << named.name << ": " << nameOf(brand);
        }
    }
}

TEST_F(RecordColors, EveryAppointmentReadsOnItsCard) {
    // Taken once, so that the entries of every school are sorted out against the same moment.
    const DateTime now = DateTime::now();
    for (const Records& records : schools()) {
        const Ref<V2Student> learner = V2Student{.drivingSchool = records.school};
        const Appointments entries = parseAppointments(learner, *records.education, true, now);
        // Makes sure that there are entries to check; a parser that dropped them would otherwise
        // let the loops below pass.
        ASSERT_GE(entries.size(), 15u) << records.name;
        for (const test::NamedTheme& named : themesOf(records)) {
            // The school's own red, fitted to the theme's cards; the label of a missed appointment
            // is made from it.
            const QColor red =
                V2DrivingSchoolExtension::red(*records.school, cardThemeOf(named.theme));
            for (const Appointment& entry : entries) {
                const auto [foreground, background] =
                    displayColors(entry, named.theme, *records.school);
                // The background may be translucent, so it is laid on the page first. The
                // foreground is then laid on that result, and both are compared as they are seen.
                const QColor card = opaque(background, named.theme);
                const auto where = records.name + ", " + named.name + ", " +
                                   entry.title.toStdString() + ": " + nameOf(foreground) + " on " +
                                   nameOf(background);
                EXPECT_GE(contrastRatio(alphaBlend(foreground, card), card), kTextContrast)
                    << where;
                // Only a missed appointment has a label; for the others the card's text was the
                // whole check.
                if (entry.missedLabel.isEmpty())
                    continue;
                // The label stands out from the card, and its text from the label.
                const auto label = missedLabelColors(red, background);
                EXPECT_GE(contrastRatio(opaque(label.background, named.theme), card),
                          kLargeTextContrast)
                    << where << ", label";
                EXPECT_GE(contrastRatio(label.foreground, label.background), kTextContrast)
                    << where << ", label";
            }
        }
    }
}

TEST_F(RecordColors, EveryLevelCarriesReadableText) {
    for (const Records& records : schools()) {
        for (const test::NamedTheme& named : themesOf(records)) {
            const CardTheme cards = cardThemeOf(named.theme);
            // Three fixed levels, to which the school's compartments add their own colours. The
            // plain school adds none, so the fixed ones are still checked there.
            QList<QColor> levels{V2DrivingSchoolExtension::red(*records.school, cards),
                                 V2DrivingSchoolExtension::orange(*records.school, cards),
                                 V2DrivingSchoolExtension::green(*records.school, cards)};
            for (const auto& compartment : records.school->learningAlgorithm->compartments)
                levels.append(CompartmentColor::color(*compartment, cards));
            for (const QColor& level : levels) {
                const auto where = records.name + ", " + named.name + ": " + nameOf(level);
                // Levels lie on a card and not on the bare page, so they are blended with the
                // card's colour.
                const QColor seen = alphaBlend(level, named.theme.cardColor());
                // Two ways to find a text colour are held to the same ground: `inkOn` starts from
                // the level as given, `textOnLevelColor` from the blended one.
                EXPECT_GE(contrastRatio(named.theme.inkOn(level), seen), kTextContrast) << where;
                EXPECT_GE(contrastRatio(textOnLevelColor(seen), seen), kTextContrast) << where;
            }
        }
    }
}

TEST_F(RecordColors, AStaffCalendarsCardsReadAllOver) {
    for (const Records& records : schools()) {
        for (const test::NamedTheme& named : themesOf(records)) {
            // Each colour of the staff calendar is tried in each theme, since the day card and the
            // simple card depend on both.
            for (const QRgb entry : kStaffEntryColors) {
                // The school is left out of the message because the cards take only the entry's
                // colour and the theme.
                const auto where = named.name + ": " + nameOf(argb(entry));
                const CalendarCardColors day = dayCardColors(argb(entry), named.theme);
                // At rest, and hovered and pressed at once, which tints the card most.
                for (const QColor& ground : {day.fill, day.faded}) {
                    EXPECT_GE(contrastInEveryState(day.ink, ground, day.layer), kTextContrast)
                        << where;
                    EXPECT_GE(contrastInEveryState(day.subtitle, ground, day.layer), kTextContrast)
                        << where << ", subtitle";
                }
                // The gradient starts at 80 % of the colour at most.
                EXPECT_LE(contrastRatio(day.faded, day.fill),
                          contrastRatio(mix(named.theme.scaffoldColor(), day.fill, 0.8), day.fill))
                    << where;
                // For these two cards only the ink on the fill is measured. `weekCardColors` takes
                // no theme, so its result is the same in each round.
                for (const CalendarCardColors& card :
                     {weekCardColors(argb(entry)), simpleCardColors(argb(entry), named.theme)})
                    EXPECT_GE(contrastInEveryState(card.ink, card.fill, card.layer), kTextContrast)
                        << where;
            }
        }
    }
}

} // namespace
} // namespace quarn
