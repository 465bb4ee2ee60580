/*
 * Lists on one card until when the learner's ticket is valid, which modules are open and which
 * school they belong to. The learner is handed in, while the modules come from the API provider,
 * which the card watches. The rows share one helper, so label and value look alike throughout.
 */
#include "app/screens/homepage/drivingschool_tab/ticket/ticket_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

QString openModules(const ApiProvider& api) {
    QStringList modules;
    // A module without an abbreviation is left out, so the joined list has no empty places.
    for (const auto& model : api.questionCalculator().examModels()) {
        if (const auto abbreviation = api.localize(model->abbreviations))
            modules.append(*abbreviation);
    }
    return modules.join(", ");
}

/// `card` is the colour of the card on which the row stands.
Element ticketDetailRow(const ColorScheme& colors, const QColor& card, const QString& label,
                        const QString& value) {
    // The label is translucent, so how well it can be read depends on the colour beneath it. That
    // is why the caller has to pass the card's colour.
    const double opacity = readableOpacity(colors.onSurface, card, 0.6);
    const TextStyle style = TextStyle::labelSmall.merged(
        {.color = withOpacity(colors.onSurface, opacity), .letterSpacing = 0.5});
    return Column{Text{label.toUpper(), style}, Text{value, TextStyle::bodyLarge}};
}

} // namespace

// Needs the learner's `drivingSchool` to be set, whereas the ticket may be missing.
Element TicketCard::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    const ColorScheme& colors = context.colors();
    // Empty without a ticket as well as for a ticket without an end. In both cases the row is
    // dropped, not shown blank.
    const std::optional<DateTime> expires =
        student->ticket ? student->ticket->expires : std::nullopt;
    const TextStyle title{.color = colors.primary, .size = 20, .weight = QFont::DemiBold};
    const QColor card = context.theme().cardColor();
    return Card{.margin = {16, 0},
                .padding = 16,
                .child = Column{
                    {.spacing = 8},
                    Row{{.spacing = 8},
                        Icon{Icons::confirmationNumber, colors.primary},
                        Text{intl("Dein Ticket"), title}},
                    when(expires,
                         [&] {
                             // Dereferences `expires`, so it stands in a lambda; as a plain
                             // argument it would be worked out for an empty value too. The zone
                             // decides the day near midnight: 23:30 UTC on 31 May is already 1
                             // June in Austria.
                             return ticketDetailRow(colors, card, intl("Gültig bis"),
                                                    formatDateToLocalString(timeToAustria(*expires),
                                                                            QLocale().name()));
                         }),
                    ticketDetailRow(colors, card, intl("Module"), openModules(api)),
                    ticketDetailRow(colors, card, intl("Fahrschule"), student->drivingSchool->name),
                }};
}

} // namespace quarn
