/*
 * Decides which tabs the driving-school page offers and how each one reloads its data.
 * `offeredTabs` builds the full list from the store, with a visibility flag worked out for each
 * tab, and then drops the hidden ones. The reload functions let exceptions through;
 * `showingFailure` is the wrapper that turns them into a dialog.
 */
#include "app/screens/homepage/drivingschool_tab/tab_info.h"

#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/appointments/education_calendar.h"
#include "app/screens/homepage/drivingschool_tab/chat/messages_tab.h"
#include "app/screens/homepage/drivingschool_tab/tabs/practical_tab.h"
#include "app/screens/homepage/drivingschool_tab/tabs/theoretical_tab.h"
#include "app/screens/homepage/drivingschool_tab/tabs/todo_tab.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "intl_extractor/intl.h"

namespace quarn {
namespace {

/// The learner's record brings the school's colours and switches, which the list depends on.
Task<> reloadAppointments(ApiProvider& api) {
    co_await whenAll(api.getV2StudentEducation(), api.getV2Student());
}

} // namespace

std::vector<TabInfo> offeredTabs(const ApiProvider& api) {
    // Dereferenced without a check, so callers must rule out a missing education first.
    const V2StudentEducation& education = *api.education();
    // Gates all tabs but the messages, which have a switch of their own and also stay while there
    // are chats. With both switches off and one chat in the store, only the messages remain.
    const bool isOn = api.isFeatureEnabled(Features::studentTab);
    std::vector<TabInfo> tabs{
        {"appointments", [] { return intl("Termine"); }, StudentAppointmentsTab{},
         reloadAppointments, isOn},
        {"messages", [] { return intl("Nachrichten"); }, StudentMessagesTab{}, reloadChats,
         api.isFeatureEnabled(Features::studentMessages) || !api.chats().isEmpty()},
        {"", [] { return intl("Aufgaben"); }, StudentTodoTab{}, reloadEducation,
         isOn && (!education.toDos.isEmpty() || education.openBalance)},
        {"", [] { return intl("Praxis"); }, StudentPracticalTab{}, reloadEducation,
         isOn && !education.educationCardEntries.isEmpty()},
        {"", [] { return intl("Theorie"); }, StudentTheoreticalTab{}, reloadEducation,
         isOn && !education.curricula.isEmpty()},
    };
    // Erasing keeps the order of the rest, so the order above is the order shown.
    std::erase_if(tabs, [](const TabInfo& tab) { return !tab.isVisible; });
    return tabs;
}

Task<> reloadEducation(ApiProvider& api) {
    co_await api.getV2StudentEducation();
}

Task<> reloadChats(ApiProvider& api) {
    co_await api.getV2Chats();
}

// Completes normally after a failure too, so whoever awaits it can't tell success from failure.
Task<> showingFailure(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

} // namespace quarn
