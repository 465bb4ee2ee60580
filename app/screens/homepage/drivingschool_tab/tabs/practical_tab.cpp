/*
 * Shows the learner's practical curriculum with its star ratings: an overall grade on top, then
 * the entries grouped by description. The tab checks the store, groups the entries and hands the
 * finished blocks to a lazy list. Colours for both the grade card and the rows come from
 * `ratingColor`, which maps stars onto the colours of the school's learning algorithm. An entry
 * with a rating of 0 counts as not yet rated: it is drawn as a tint and left out of the average.
 */
#include "app/screens/homepage/drivingschool_tab/tabs/practical_tab.h"

#include "app/models/extensions/compartments.h"
#include "app/models/ordered_map.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_sections.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/widgets/records/record_colors.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/empty_view.h"
#include "ui/kit.h"

#include <cmath>

namespace quarn {
namespace {

using CardEntries = List<V2StudentEducationCardEntry>;

// Dereferences student, driving school and algorithm unchecked. Both `build` methods that lead
// here make sure of the student first.
QColor colorOf(Context& context, double rating) {
    const V2Student& student = *context.of<ApiProvider>().student();
    return ratingColor(*student.drivingSchool->learningAlgorithm, rating,
                       cardThemeOf(context.theme()));
}

Element stars(qint64 rating, const QColor& color) {
    const auto star = [&](int index) {
        // Indexes run from 0 to 4, so a rating of 3 fills the stars 0, 1 and 2 and leaves two
        // outlined. The label "3/5" tells a screen reader the same.
        return Icon{index < rating ? Icons::star : Icons::starBorder, color, 16};
    };
    return Semantics{{.role = Role::image, .name = QString("%1/5").arg(rating)},
                     Row{times(5, star)}};
}

Element entryRow(Context& context, const V2StudentEducationCardEntry& entry, Radii radii) {
    const QColor color = colorOf(context, double(entry.rating));
    const bool isRated = entry.rating >= 1;
    // Unrated, the level's colour writes on a tint of itself, darker or lighter where it must.
    const QColor tint = alphaBlend(withOpacity(color, 0.2), context.theme().scaffoldColor());
    // A rated row is filled with the level's full colour, so its text is chosen against that. An
    // unrated row has only a 20 % tint behind it, and the text colour is fitted to the tint
    // instead.
    const QColor ink = isRated ? textOnLevelColor(color, Colors::white) : legibleOn(color, tint);
    const TextStyle style = TextStyle::bodyMedium.withWeight(QFont::DemiBold).withColor(ink);
    return Box{.color = isRated ? color : tint,
               .radii = radii,
               .padding = {16, 14},
               .child = Row{{.spacing = 16},
                            Expanded{Text{entry.designation.value_or(intl("Unbenannt")), style}},
                            stars(entry.rating, ink)}};
}

Element section(Context& context, const QString& name, const CardEntries& entries) {
    const TextStyle style =
        TextStyle::titleMedium.bold().withColor(context.colors().onSurfaceVariant);
    return Column{{.spacing = 4},
                  Padding{{4, 16, 4, 4}, Text{name, style}},
                  each(entries, [&](const auto& entry, int index) {
                      return entryRow(context, *entry, blockRadii(index, entries.size()));
                  })};
}

double averageRating(const CardEntries& entries) {
    // Unrated entries would drag the average down. Ratings of 5, 0 and 2 give 7 / 2 = 3.5, not 7 /
    // 3.
    const CardEntries rated = entries.where([](const auto& entry) { return entry->rating > 0; });
    double sum = 0;
    for (const auto& entry : rated)
        sum += double(entry->rating);
    // With nothing rated yet the result is 0, which also avoids dividing by zero.
    return rated.isEmpty() ? 0 : sum / double(rated.size());
}

} // namespace

// Expects the algorithm's colours from best to worst and picks one by whole stars. It is called
// with single ratings as well as with averages.
QColor ratingColor(const V2LearningAlgorithm& algorithm, double rating, const CardTheme& theme) {
    const QList<QColor> colors = DrivingSchoolColors::regularCompartmentsColors(algorithm, theme);
    if (colors.isEmpty())
        return Colors::grey;
    // Rounds down and limits to 1 to 4, so 4.0 to 5 stars share the best colour, and 0 gets the
    // same colour as 1.
    const auto wholeStars = qsizetype(std::clamp(std::floor(rating), 1.0, 4.0));
    // Spreads the four levels over however many colours there are. With seven colours, 3.5 stars
    // become 3 and give (4 - 3) * 6 / 3 = 2, the third colour; 4 stars give index 0 and 1 star
    // gives 6, the last. The limits above keep the index within the list.
    return colors[(4 - wholeStars) * (colors.size() - 1) / 3];
}

Element PracticalFeedbackGradeCard::build(Context& context) const {
    if (!context.watch<ApiProvider>().student())
        return ErrorCard{"learning algorithm is null"};
    // Without entries there is nothing to grade, so the card leaves itself out instead of showing
    // 0.
    if (education->educationCardEntries.isEmpty())
        return {};

    // The number is shown with one decimal, while the colour follows the whole stars: 3.9 is still
    // coloured as 3.
    const double average = averageRating(education->educationCardEntries);
    const QColor color = colorOf(context, average);
    const QColor ink = textOnLevelColor(color, Colors::white);
    return Box{
        .color = color,
        .radii = 8,
        .padding = 16,
        .child = Column{
            {.spacing = 4},
            Text{intl("Praxis Lehrplan Gesamtbewertung"),
                 TextStyle::titleMedium.withWeight(QFont::DemiBold).withColor(ink)},
            Row{{.spacing = 4},
                Text{formatDecimal(average, 1), TextStyle::displaySmall.bold().withColor(ink)},
                Icon{Icons::star, ink, 36}},
        }};
}

Element StudentPracticalTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;
    if (api.education()->educationCardEntries.isEmpty())
        return Center{EmptyView{Icons::book, intl("Kein Lehrplan vorhanden.")}};

    OrderedMap<QString, CardEntries> sections;
    // An entry without a description goes under the fallback name, so all such entries share one
    // section.
    for (const auto& entry : api.education()->educationCardEntries)
        sections[entry->description.value_or(intl("Unkategorisiert"))].append(entry);
    Elements blocks{PracticalFeedbackGradeCard{api.education()}};
    for (const auto& [name, entries] : sections)
        blocks.push_back(section(context, name, entries));
    // The builder keeps its own copy of `blocks`, because the list calls it after this method has
    // returned. The 32 taken off the width is the padding of 16 on both sides.
    return LazyList{.count = int(blocks.size()),
                    .builder = [blocks](int index) { return blocks[index]; },
                    .padding = 16,
                    .maxWidth = optimalMaxScreenWidth - 32};
}

} // namespace quarn
