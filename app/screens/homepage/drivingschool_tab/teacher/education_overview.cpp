/*
 * Lists the steps of the education paths in a purchase, with the purchase's unpaid invoices. build
 * walks from path to definition to step and lets the helpers of education_steps decide each step's
 * state and subtitle, while the functions here choose icon and colours. Everything is derived
 * afresh from the purchase in each build, so no state is kept.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/education_overview.h"

#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/teacher/education_steps.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/controls/toggles.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using Step = entity::EducationPathStep;

// The keys are compared with the step type's text exactly, case included, so the capital in
// "logbook_Kilometers" matters. A new kind of step needs a line here to get an icon of its own.
constexpr std::pair<const char*, IconData> educationPathStepIcons[] = {
    {"minimum_age", Icons::cake},
    {"document_hand_in", Icons::description},
    {"driving_lesson", Icons::directionsCar},
    {"logbook_Kilometers", Icons::book},
    {"already_owns_licenses", Icons::cardMembership},
    {"course", Icons::class_},
    {"pre_exam", Icons::quiz},
    {"theoretical_exam", Icons::school},
    {"practical_exam", Icons::construction},
    {"everything_paid", Icons::attachMoney},
    {"partially_paid", Icons::attachMoney},
    {"receives_license", Icons::cardGiftcard},
};

// A step without a type gets the dots, and a type that the table does not know gets the check
// mark, so unknown kinds still make a row.
IconData iconOf(const Step& step) {
    const auto& type = step.edges.educationPathStepType;
    if (!type)
        return Icons::moreHoriz;
    for (const auto& [key, icon] : educationPathStepIcons) {
        if (type->type == key)
            return icon;
    }
    return Icons::check;
}

// The longer designation steps in when the short one is absent, not when it is merely empty. A
// waiting step matches neither branch and keeps the tile's default look. The green of the text
// goes through legible to suit the theme, while the mark takes it unchanged.
Element stepRow(const Theme& theme, const Step& step, StepState state) {
    const ColorScheme& colors = theme.colors;
    ListTile row{.leading = iconOf(step),
                 .title = step.designation.value_or(step.extendedDesignation),
                 .subtitle = subtitleOf(step)};
    if (state == StepState::done) {
        row.foreground = theme.legible(Colors::green);
        row.trailing = CheckboxMark{.value = true, .color = Colors::green};
    } else if (state == StepState::available) {
        row.foreground = colors.primary;
    }
    return row;
}

// The three values go into one arg call, which fills all places at once, so a percent sign with a
// digit in one value cannot be taken for a place.
Element invoiceRow(const Ref<entity::Invoice>& invoice) {
    const std::optional<DateTime>& date = invoice->invoiceDate;
    const QString day =
        date ? formatDateToLocalString(date->toLocal().toQDateTime(), "de") : QString();
    return ListTile{.title = invoice->invoiceNumber.value_or(QString()),
                    .subtitle = QString("%1 - %2 / %3")
                                    .arg(day, formatMoney(invoice->paidAmount),
                                         formatMoney(invoice->totalPriceGross)),
                    .trailing = Icons::chevronRight};
}

// An invoice is open while less than its gross total is paid: 40 of 100 is listed, 100 of 100 is
// not. With no open invoice the card is left out.
Element openInvoices(const ColorScheme& colors, const entity::Purchase& purchase) {
    const auto open = purchase.edges.invoices.where(
        [](const auto& invoice) { return invoice->paidAmount < invoice->totalPriceGross; });
    return when(!open.isEmpty(), Padding{16, SimpleCard{.title = intl("Offene Rechnungen"),
                                                        .color = colors.surfaceContainerHigh,
                                                        .radii = 8,
                                                        .padding = Insets(0, 0, 0, 16),
                                                        .child = Column{each(open, invoiceRow)}}});
}

} // namespace

Element EducationOverview::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    Elements rows;
    for (const auto& path : educationPathsOf(*purchase)) {
        for (const auto& definition : path->edges.educationPathDefinitions) {
            rows.push_back(openInvoices(colors, *purchase));
            rows.push_back(Padding{16, Text{path->name, TextStyle::titleMedium}});
            const auto& steps = definition->edges.educationPathSteps;
            // stateOf gets all steps of the same definition, because it looks up the required ones
            // among them by number.
            for (const auto& step : steps)
                rows.push_back(stepRow(context.theme(), *step, stateOf(*step, steps)));
        }
    }
    return Column{rows};
}

} // namespace quarn
