/*
 * Leads the learner through the hints of the home shell, one at a time: the home screen's, the one
 * on notifications and the one on question catalogues. A stored preference for each decides
 * whether its hint still has to open. The catalogue hint is tied to a key made from the
 * catalogues, so it can come back when they change.
 */
#include "app/screens/homepage/first_run_hints.h"

#include "app/models/features.h"
#include "app/models/records/catalog.h"
#include "app/navigator/app_navigator.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/flavors.h"
#include "app/screens/homepage/settings_tab/catalog_settings.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr SeenDialogPreference kHomeScreenSeen("dialog_homescreen", PreferenceKind::setting);
constexpr SeenDialogPreference kPermissionAsked("dialog_notification_permission",
                                                PreferenceKind::setting);
// Unlike the two above, this one is opened with a key, so having seen it counts for one set of
// catalogues and not for good.
constexpr SeenKeyDialogPreference kCatalogAsked("dialog_selected_question_catalog",
                                                PreferenceKind::setting);

/// Lets the shell be seen before a dialog covers it.
constexpr Milliseconds kPause{700};

// Explains the messages first and then has the platform ask. The outcome of the dialog is not
// looked at, so the request follows however it was closed.
Task<> showPushNotificationsDialog(Context& context) {
    const QString text =
        context.of<ApiProvider>().isFeatureEnabled(Features::drivingSchoolTab)
            ? intl("Du erhältst von uns Mitteilungen fürs Lernen, deine Fahrstunden und bei "
                   "Nachrichten von deiner Fahrschule.")
            : intl("Du erhältst von uns Mitteilungen fürs Lernen wenn du dir ein Ziel setzt.");
    co_await showDialog(context,
                        BannerDialog{.kind = MessageKind::notice,
                                     .title = intl("{name} möchte dir Mitteilungen schicken",
                                                   {{"name", F::title()}}),
                                     .text = text,
                                     .image = "assets/banner/banner_1_app_notification.svg"});
    co_await context.of<Platform>().push.requestPermission();
}

Task<> askForPermission(Context& context) {
    // Checked before the pause, so that a platform that needs no permission causes neither a wait
    // nor a dialog.
    if (!context.of<Platform>().push.needsPermission())
        co_return;
    co_await Clock::current().delay(kPause);
    co_await showPushNotificationsDialog(context);
}

Task<> askForCatalog(Context& context) {
    co_await Clock::current().delay(kPause);
    co_await showDialog(context, QuestionCatalogDialog{}, false);
}

} // namespace

// Awaits each hint before it starts the next, so that their dialogs do not overlap. `context` and
// the provider are held by reference across these waits and must outlive the task.
Task<> showFirstRunHints(Context& context) {
    const ApiProvider& api = context.of<ApiProvider>();
    // The tour of the home screen is a phone's; a desktop only notes it as seen.
    co_await kHomeScreenSeen.openIfUnseen([] { return readyTask(); });
    co_await kPermissionAsked.openIfUnseen([&context] { return askForPermission(context); });
    // Read after the first two hints have ended, so the provider's state at that moment counts.
    if (api.canDecideQuestionCatalogVersion()) {
        co_await kCatalogAsked.openIfUnseen(questionCatalogKey(api.questionCatalogs()),
                                            [&context] { return askForCatalog(context); });
    }
}

// A catalogue "B" with versions from 1 January and 1 April 2024 gives "B 01.01.2024 01.04.2024".
// The order counts too: the same catalogues in another order make another key.
QString questionCatalogKey(const List<V2QuestionCatalog>& catalogs) {
    QStringList parts;
    for (const Ref<V2QuestionCatalog>& catalog : catalogs) {
        parts << catalog->designation;
        // Vienna's date keeps the key independent of the device's time zone: 22:30 UTC on 30 June
        // is 1 July there.
        for (const Ref<V2QuestionCatalogVersion>& version : catalog->versions)
            parts << version->validFrom.toVienna().toString("dd.MM.yyyy");
    }
    return parts.join(' ');
}

} // namespace quarn
