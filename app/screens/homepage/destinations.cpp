/*
 * Decides which pages the home shell offers, depending on the person signed in, the enabled
 * features and the learner's modules. Learning destinations come first, then those of the school,
 * and the settings close the list. Each entry carries a function that builds its page only when
 * asked, and those pages read the provider again at that time. The list itself is a snapshot: its
 * labels, icons and conditions hold for the moment of the call.
 */
#include "app/screens/homepage/destinations.h"

#include "app/learning/question_calculator.h"
#include "app/models/features.h"
#include "app/models/records/catalog.h"
#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/exam/exam_models_selection.h"
#include "app/screens/homepage/drivingschool_tab/calendar/employee_appointments_tab.h"
#include "app/screens/homepage/drivingschool_tab/driving_school_tab.h"
#include "app/screens/homepage/goal_tab/goal_tab.h"
#include "app/screens/homepage/learning_tab/exam_model_screen.h"
#include "app/screens/homepage/learning_tab/no_module_screen.h"
#include "app/screens/homepage/learning_tab/orrish_pelto_learning_screen.h"
#include "app/screens/homepage/logbook_tab/logbook_tab.h"
#include "app/screens/homepage/settings_tab/profile_avatar_screen.h"
#include "app/screens/homepage/settings_tab/profile_screen.h"
#include "app/screens/question/overview/question_overview_screen.h"
#include "app/screens/question/overview/saved_question_overview_screen.h"
#include "app/widgets/records/exam_model_info.h"
#include "app/widgets/streamable_badge.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

using Group = Destination::Group;

// Looks the module up anew on each build. If it is no longer among the learner's modules, the page
// is empty instead of showing a stale record.
Element modulePage(Context& context, qint64 examModelId) {
    const auto model = context.watch<ApiProvider>().questionCalculator().examModelByID(examModelId);
    return when(model, [&] { return ExamModelScreen{model}; });
}

Element examPage(Context& context) {
    return ExamModelsSelection{context.watch<ApiProvider>().questionCalculator().examModels(),
                               true};
}

Element searchPage(Context& context) {
    return QuestionOverviewScreen{
        .title = intl("Frage suchen"),
        .questions = context.watch<ApiProvider>().questionCalculator().allQuestions(),
        .initialSort = QuestionSort::questionNrAsc};
}

Element markedQuestionsPage(Context&) {
    return SavedQuestionOverviewScreen{};
}

// Goals rest on modules, so a learner without any gets a page that says so.
Element goalPage(Context& context) {
    if (context.watch<ApiProvider>().questionCalculator().examModels().isEmpty())
        return NoModuleScreen{};
    return GoalTab{};
}

Element partnerAppPage(Context&) {
    return OrrishPeltoLearningScreen{};
}

Element educationPage(Context&) {
    return DrivingSchoolTab{};
}

Element calendarPage(Context&) {
    return EmployeeAppointmentsTab{};
}

Element logbookPage(Context&) {
    return LogbookTab{};
}

Element settingsPage(Context&) {
    return ProfileAvatarScreen{};
}

// Puts a badge for one topic of messages around an icon.
Element badged(IconData icon, ParsedRemoteMessageTopic topic) {
    return StreamableBadge{.topics = {topic}, .child = Icon{icon}};
}

// Anyone who is not a student, an employee for instance, has no avatar here and gets the settings
// icon.
Element avatar(const ApiProvider& api) {
    if (api.student())
        return CurrentUserProfileAvatar{api.student()};
    return Icon{Icons::settings};
}

// The number in the id keeps the modules apart: module 7 becomes "examModel_7". Only the number is
// captured, not the model, so the destination does not depend on this record staying alive.
Destination moduleDestination(const V2ExamModel& model) {
    const ExamModelAdditionalInfo info = ExamModelInfoExtension::additionalInfo(model);
    return {"examModel_" + QString::number(model.id), info.description(), Icon{info.icon},
            Group::modules, [id = model.id](Context& context) { return modulePage(context, id); }};
}

// There are three cases: no student means no learning part, the partner app replaces the whole
// part with its single entry, and otherwise each module gets an entry, followed by the general
// pages.
std::vector<Destination> learningDestinations(const ApiProvider& api) {
    if (!api.student())
        return {};
    // Returns before the calculator is used, so the modules do not appear beside the partner app.
    if (api.ovosEnabled())
        return {{"learning", intl("Pelto"), Icon{Icons::school}, Group::learning, partnerAppPage}};

    const QuestionCalculator& calculator = api.questionCalculator();
    std::vector<Destination> all;
    for (const Ref<V2ExamModel>& model : calculator.examModels())
        all.push_back(moduleDestination(*model));
    // Takes a plain function pointer, which is enough for pages that need no data of their own.
    // Module pages capture an id and are therefore built separately above.
    const auto add = [&](QString id, QString label, Element icon, Element (*page)(Context&)) {
        all.push_back({std::move(id), std::move(label), std::move(icon), Group::learning, page});
    };
    // The bookmark is filled as soon as one question is marked, and an outline otherwise.
    const bool hasMarks = !calculator.markedQuestions().isEmpty();
    add("exam", intl("Prüfung"), Icon{Icons::assignment}, examPage);
    add("search_questions", intl("Frage suchen"), Icon{Icons::search}, searchPage);
    add("marked_questions", intl("Markierte Fragen"),
        Icon{hasMarks ? Icons::bookmark : Icons::bookmarkBorder}, markedQuestionsPage);
    add("goal", intl("Ziele"), badged(Icons::assessment, ParsedRemoteMessageTopic::learnReminder),
        goalPage);
    return all;
}

} // namespace

// The order of the insertions is the order on screen. The conditions are independent of each
// other, so an employee with the logbook enabled gets both calendar and logbook.
std::vector<Destination> destinationsFor(const ApiProvider& api) {
    std::vector<Destination> all = learningDestinations(api);
    if (api.isFeatureEnabled(Features::studentTab)) {
        all.push_back({"education", intl("Ausbildung"),
                       badged(Icons::event, ParsedRemoteMessageTopic::chat), Group::school,
                       educationPage});
    }
    if (api.isEmployee())
        all.push_back(
            {"calendar", intl("Kalender"), Icon{Icons::event}, Group::school, calendarPage});
    if (api.isFeatureEnabled(Features::logbook))
        all.push_back(
            {"logbook", intl("Fahrtenbuch"), Icon{Icons::book}, Group::school, logbookPage});
    // Added without a condition, so the list is never empty and the settings can always be
    // reached.
    all.push_back({"settings", intl("Einstellungen"), avatar(api), Group::account, settingsPage});
    return all;
}

} // namespace quarn
