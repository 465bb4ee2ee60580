/*
 * Lists the open exam sessions of this computer and starts the flows that lead away from it: a
 * manual exam, the settings and signing off. One fetch serves the first load, the socket's refresh
 * stream, the refresh button and the delayed reload that a card can ask for. Its result is kept in
 * ApiProvider, which the build watches and reads back. The page also puts the app back into
 * German, since an exam may have run in another language.
 */
#include "app/screens/exam/exam_home_screen.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/exam_computer.h"
#include "app/models/records/learning_sessions.h"
#include "app/network/backend.h"
#include "app/platform/platform.h"
#include "app/platform/system_services.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/exam/exam_models_selection.h"
#include "app/screens/exam/exam_settings_screen.h"
#include "app/screens/exam/open_exam_card.h"
#include "app/screens/exam/password_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "app/widgets/page/navigation_focus_wrapper.h"
#include "app/widgets/page/simple_app_bar.h"
#include "core/log.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/refresh.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

// ExamModelsSelection sets the locale for the whole app when an exam starts in a chosen language.
// This sets it back, after the first layout and by way of NavigationFocusWrapper.
void speakGerman() {
    IntlLocalizations::setLocale("de");
}

// A failure goes to the debug log and no further, so the page stays usable without a dialog. It is
// launched beside the first fetch, and neither waits for the other.
Task<> clearCurrentSession(ApiProvider& api) {
    try {
        co_await api.deleteV2ExamComputerCurrentLearningSession();
    } catch (const std::exception& failure) {
        logDebug(QString("The current session was not cleared: ") + failure.what());
    }
}

Element logo(const V2DrivingSchool& school) {
    const auto source = school.logo ? PictureSource::network(school.logo->url)
                                    : PictureSource::asset("assets/logo_orange.svg");
    return Center{Picture{.source = source, .width = 500, .height = 200, .label = school.name}};
}

class ExamHomeState : public State<ExamHomeScreen> {
    void init() override {
        Backend& backend = api().backend();
        // The channel is opened with Exam::code, so the computer must have its token before this
        // page is created.
        backend.examComputerSocket().enable(backend.baseUrls().webSocketBase(), Exam::code);
        backend.examComputerSocket().refreshStream().listen(this, [this] { launch(fetchData()); });
        // Put off until after the layout, so that the locale does not change while the page is
        // still being set up.
        afterLayout(speakGerman);
        launch(fetchData());
        launch(clearCurrentSession(api()));
    }

    Element build() override {
        // The exam computer's record and its school are dereferenced here, so both must be loaded
        // before this page is shown.
        const Element content = StaggeredFadeIn{
            {logo(*watch(api()).examComputer()->drivingSchool), openExams(), manualExam()}, 48};
        return NavigationFocusWrapper{
            speakGerman,
            Scaffold{
                .appBar = SimpleAppBar{.actions = actions()},
                .body = ScrollView{.padding = 24, .fillsViewport = true, .child = Center{content}},
            }};
    }

    Elements actions() {
        const auto openSettings = [this] { navigator().push(ExamSettingsScreen{}); };
        const auto signOff = [this] { launch(logOff()); };
        return {
            RefreshButton{[this] { return fetchData(); }},
            IconButton{.icon = Icons::settings,
                       .tooltip = intl("Einstellungen"),
                       .onTap = [=, this] { showPasswordDialog(*this, openSettings); }},
            IconButton{.icon = Icons::powerSettingsNew,
                       .tooltip = intl("Abmelden"),
                       .onTap =
                           [=, this] {
                               // Signing off passes the school's flag for this case to the gate,
                               // while the settings button above asks for the password without
                               // naming a flag.
                               passGate(*this, &V2ExamComputer::passwordPromptOnExitApp, signOff);
                           }},
        };
    }

    Element openExams() {
        // A session that was started here is hidden even while the loaded list still holds it.
        // With 4, 7 and 9 open and 7 started, cards appear for 4 and 9.
        const auto waiting = api().openLearningSessions().where([this](const auto& session) {
            return !api().startedLearningSessionIds().contains(session->id);
        });
        const auto reloadSoon = [this] {
            // The fetch follows five seconds after the card's call. A further call puts a new
            // timer into m_reload.
            m_reload = Clock::current().after(5s, [this] { launch(fetchData()); });
        };
        return Column{{.spacing = 8, .cross = Cross::center},
                      each(waiting, [&](const auto& session) {
                          // The key ties a card to its session rather than to its position, which
                          // shifts when an earlier session leaves the list.
                          return keyed(session->id, OpenExamCard{session, reloadSoon});
                      })};
    }

    Element manualExam() {
        const auto open = [this] {
            // With preselect left at false, the selection opens with no module chosen.
            navigator().push(ExamModelsSelection{api().questionCalculator().examModels()});
        };
        return Center{
            TextButton{.label = intl("Manuelle Prüfung"), .onTap = open, .style = {.size = 20}}};
    }

    /// The system may refuse, for a kiosk user or by policy; the exam computer then stays as it
    /// was.
    Task<> logOff() {
        try {
            co_await of<Platform>().userSession.logOff();
        } catch (const std::exception& failure) {
            logWarning("Could not log the user off", failure);
            infoDialog(
                *this, MessageKind::failure,
                intl("Das System hat die Abmeldung abgelehnt. Der Computer bleibt angemeldet."),
                {.title = intl("Abmeldung nicht möglich")});
        }
    }

    // Exceptions end here, so the places that launch it need no handling of their own. The
    // computer is told to stay awake only once a fetch has succeeded; a failed one leaves that
    // setting as it was.
    Task<> fetchData() {
        try {
            co_await api().getV2ExamComputerOpenLearningSessions();
            of<Platform>().keepAwake.setEnabled(true);
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
    }

    ApiProvider& api() const { return of<ApiProvider>(); }

    Timer m_reload;
};

} // namespace

StatePtr ExamHomeScreen::createState() const {
    return std::make_unique<ExamHomeState>();
}

} // namespace quarn
