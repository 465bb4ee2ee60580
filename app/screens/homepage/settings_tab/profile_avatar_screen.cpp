#include "app/screens/homepage/settings_tab/profile_avatar_screen.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/features.h"
#include "app/models/records/catalog.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/models/records/tickets.h"
#include "app/navigator/app_navigator.h"
#include "app/network/queue_store.h"
#include "app/platform/opener.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/help.h"
#include "app/provider/settings.h"
#include "app/provider/stores.h"
#include "app/screens/developer/debug_screen.h"
#include "app/screens/help/help_screen.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/screens/homepage/drivingschool_tab/practice_areas.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "app/screens/homepage/drivingschool_tab/voting_screen.h"
#include "app/screens/homepage/settings_tab/catalog_settings.h"
#include "app/screens/homepage/settings_tab/feedback_chooser.h"
#include "app/screens/homepage/settings_tab/language_settings.h"
#include "app/screens/homepage/settings_tab/notification_settings_tab.h"
#include "app/screens/homepage/settings_tab/profile_screen.h"
#include "app/screens/homepage/settings_tab/theme_settings_tab.h"
#include "app/screens/shared/logout.h"
#include "app/screens/shared/unsent_writes.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/external_links.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/version.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

#include <QClipboard>

namespace quarn {
namespace {

QString contactMailBody(const ApiProvider& api) {
    const V2Student& student = *api.student();
    return QString("Liebes Quarn Team!\n\n"
                   "Unter dieser Telefonnummer könnt ihr mich erreichen:\n\n"
                   "Mein Anliegen:\n\n\n"
                   "Mit freundlichen Grüßen\n%1 %2 \n\n"
                   "Fahrschule %3\nQuarn Ticket %4\nLernmodule %5")
        .arg(student.firstname, student.surname, student.drivingSchool->name,
             student.ticket ? student.ticket->code : QString(), moduleList(api));
}

void contactMaker(Context& context) {
    const QString address = Settings::contactMail.value();
    const QString link =
        mailLink(address, "Kontakt zu Quarn", contactMailBody(context.of<ApiProvider>()));
    if (!context.of<Platform>().opener.openLink(link)) {
        QGuiApplication::clipboard()->setText(address);
        // It follows from a mail program that did not start.
        showQuarnSnackbar(context, MessageKind::failure, "Mail kopiert");
    }
}

void askToSignOut(Context& context) {
    Stores& stores = context.of<Stores>();
    const QString question = intl("Möchtest du dich wirklich abmelden?");
    const Callback signOut = [&stores] { launch(logout(stores)); };
    // The question about unsent answers, if it comes, is also this one. Asked once they have
    // arrived, when this page may be gone.
    const Callback confirmLater = [question, signOut] {
        confirmDialog(AppNavigator::context(), question, signOut);
    };
    if (!stores.get<UnsentWrites>().holdsBackSignOut({.question = question,
                                                      .action = intl("Abmelden"),
                                                      .whenSent = confirmLater,
                                                      .despiteLoss = signOut}))
        confirmDialog(context, question, signOut);
}

class SettingsOptionsList {
public:
    explicit SettingsOptionsList(Context& context)
        : m_context(context), m_api(context.watch<ApiProvider>()), m_student(m_api.student()) {}

    Element entries() const {
        Context& context = m_context;
        return Column{
            when(m_student,
                 [this] {
                     return Card{.clip = true, .margin = {0, 0, 0, 8}, .child = learnerEntries()};
                 }),
            opens(Icons::brightnessMedium, intl("Design"), ThemeSettingsTab{}),
            when(m_student, entry(Icons::feedback, intl("Feedback"), startFeedback)),
            when(m_student, entry(Icons::mail, intl("Kontakt zu Quarn"), contactMaker)),
            opens(Icons::help, intl("Hilfe"), HelpScreen{HelpArticleViewType::signedIn}),
            entry(Icons::privacyTip, intl("Datenschutz"),
                  [](Context& at) { launchExternalUrl(at, Settings::website.value() + "/data"); }),
            when(Settings::debugLicense.isSet(),
                 opens(Icons::bugReport, intl("Debug"), DebugScreen{})),
            ListTile{.leading = Icons::logout,
                     .title = intl("Abmelden"),
                     .onTap = [&context] { askToSignOut(context); },
                     .foreground = context.colors().error,
                     .radii = 12},
            Padding{16, Text{footer(), TextStyle::bodySmall.withColor(
                                           context.theme().legible(context.colors().outline))}},
        };
    }

private:
    Element learnerEntries() const {
        return Column{
            header(),
            Divider{.space = 2, .thickness = 2, .color = m_context.theme().scaffoldColor()},
            when(m_api.isFeatureEnabled(Features::studentAppointments), QrCodeExpandableTile{}),
            opens(Icons::contactPhone,
                  V2DrivingSchoolExtension::displayName(*m_student->drivingSchool),
                  DrivingSchoolInfoScreen{}),
            practiceAreas(),
            opens(Icons::ballot, intl("Kurs Abstimmung"), VotingScreen{}),
            opens(Icons::language, intl("Sprache"), LanguageSettingsTab{}),
            opens(Icons::notificationsNone, intl("Benachrichtigungen"), NotificationSettingsTab{}),
            opens(Icons::questionAnswer, intl("Prüfungsfragen"), CatalogSettingsTab{}),
        };
    }

    Element header() const {
        return Pressable{
            .onTap = [&context = m_context,
                      student = m_student] { context.navigator().push(ProfileScreen{student}); },
            .accessibility = {.name = capitalizedName(*m_student)},
            .child = Padding{16,
                             Row{
                                 {.spacing = 16},
                                 Hero{"avatar", CurrentUserProfileAvatar{m_student, 1.5}},
                                 Expanded{Text{.text = capitalizedName(*m_student),
                                               .style = {.size = 24},
                                               .maxLines = 2,
                                               .shrinkToFit = true,
                                               .minSize = 20}},
                                 Icon{Icons::chevronRight},
                             }},
        };
    }

    Element practiceAreas() const {
        const auto areas =
            m_api.education() ? m_api.education()->practiceAreas : List<V2PracticeArea>();
        if (areas.size() != 1)
            return when(!areas.isEmpty(),
                        opens(Icons::place, intl("Übungsplätze"), PracticeAreas{}));
        return entry(Icons::place, intl("Übungsplatz"), [area = areas[0]](Context& at) {
            PracticeAreas::showPracticeAreaDetails(at, area);
        });
    }

    QString footer() const {
        const QString version =
            QString("Version: %1\nBuild: %2").arg(applicationVersion()).arg(buildNumber());
        return m_student ? version + "\nFahrschule " + m_student->drivingSchool->name : version;
    }

    Element entry(IconData icon, const QString& title,
                  const std::function<void(Context&)>& action) const {
        return ListTile{.leading = icon,
                        .title = title,
                        .onTap = [&context = m_context, action] { action(context); },
                        .radii = 12};
    }

    Element opens(IconData icon, const QString& title, const Element& page) const {
        return entry(icon, title, [page](Context& at) { at.navigator().push(page); });
    }

    Context& m_context;
    const ApiProvider& m_api;
    Ref<V2Student> m_student;
};

} // namespace

Element ProfileAvatarScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (!api.student() && !api.isEmployee())
        return ErrorScreen{"student is null"};
    return Scaffold{.appBar = SimpleAppBar{.title = DynamicWhitelabelAppBar{}, .centerTitle = true},
                    .body = ScrollView{.padding = {16, 8},
                                       .child = MaxWidth{SettingsOptionsList(context).entries()}}};
}

} // namespace quarn
