/*
 * Shows the open balance and the to-dos of the loaded education, or an empty view if there is
 * neither. Open to-dos and the button under the list both lead to sendDocument, which fills in a
 * mail to the driving school and opens it with a message for the case that this fails. The tap
 * handlers keep a reference to the build context, so it has to outlive them.
 */
#include "app/screens/homepage/drivingschool_tab/tabs/todo_tab.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"
#include "app/screens/homepage/drivingschool_tab/contact/school_mail.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "app/screens/homepage/drivingschool_tab/tabs/education_list_view.h"
#include "app/widgets/records/record_colors.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Needs a loaded student with a driving school, since both are dereferenced unchecked. A name
// starts the subject and adds a reason to the mail; without one the subject starts with "Dokument"
// and the reason keeps its default. A school without a contact address leaves the address empty.
void sendDocument(Context& context, const std::optional<QString>& name = {}) {
    const V2Student& student = *context.of<ApiProvider>().student();
    SchoolMail mail{.address = student.drivingSchool->contactMail.value_or(""),
                    .subject = name.value_or("Dokument") + " von " + student.firstname + " " +
                               student.surname};
    if (name)
        mail.reason = "Anbei übermittle ich Ihnen ”" + *name + "\"";
    mail.open(context, "Konnte Mail Client nicht öffnen");
}

EducationListViewEntry entryOf(Context& context, const V2StudentEducationToDo& toDo) {
    EducationListViewEntry entry{.done = toDo.done, .title = toDo.text};
    // The expiry date takes precedence, so a finished to-do that has both dates shows how long it
    // is valid. Both are converted to Austrian time first, because near midnight the device's zone
    // could give another day.
    if (toDo.validUntil)
        entry.subtitle = intl("Gültig bis {date}",
                              {{"date", kGermanDayFormat.format(timeToAustria(*toDo.validUntil))}});
    else if (toDo.finishedOn)
        entry.subtitle = intl("Gemacht am {date}",
                              {{"date", kGermanDayFormat.format(timeToAustria(*toDo.finishedOn))}});
    // Done entries stay without a handler. The text is copied into the lambda, which runs long
    // after this call.
    if (!toDo.done)
        entry.onTap = [&context, name = toDo.text] { sendDocument(context, name); };
    return entry;
}

// Exactly 0 counts as paid and picks the green. A balance of -12.5 loses its sign, becomes
// "12.50", then "12,50 €", and is shown as "-12,50 €".
Element openBalanceCard(const V2DrivingSchool& school, double balance, const Theme& theme) {
    const bool isPaid = balance == 0;
    const QColor color = isPaid ? V2DrivingSchoolExtension::green(school, cardThemeOf(theme))
                                : V2DrivingSchoolExtension::red(school, cardThemeOf(theme));
    const QString amount = QString::number(std::abs(balance), 'f', 2).replace('.', ',') + " €";
    const TextStyle style{.color = textOnLevelColor(color), .size = 15, .weight = QFont::Bold};
    return SimpleCard{.color = color,
                      .radii = 8,
                      .child = Row{Expanded{Text{intl("Offener Betrag "), style}},
                                   Text{isPaid ? amount : "-" + amount, style}}};
}

} // namespace

Element StudentTodoTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;
    const V2StudentEducation& education = *api.education();
    // This asks whether there is a balance, not how high it is: with a balance of 0 the card still
    // appears.
    if (education.toDos.isEmpty() && !education.openBalance)
        return Center{EmptyView{Icons::book, intl("Keine Aufgaben")}};

    Elements blocks;
    if (const std::optional<double> balance = education.openBalance) {
        blocks.push_back(
            Padding{{16, 16, 16, 0},
                    openBalanceCard(*api.student()->drivingSchool, *balance, context.theme())});
    }
    if (!education.toDos.isEmpty()) {
        EducationListView list;
        for (const auto& toDo : education.toDos)
            list.entries.push_back(entryOf(context, *toDo));
        // The projection is a bool, so open entries come first, and the stable sort keeps the
        // given order within both groups.
        std::ranges::stable_sort(list.entries, {}, &EducationListViewEntry::done);
        blocks.push_back(list);
        blocks.push_back(
            Padding{8, Center{TextButton{.label = intl("Dokument an Fahrschule senden"),
                                         .icon = Icons::mailOutline,
                                         .onTap = [&context] { sendDocument(context); }}}});
    }
    return ScrollView{.child = MaxWidth{Column{blocks}}};
}

} // namespace quarn
