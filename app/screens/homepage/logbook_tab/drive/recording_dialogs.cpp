/*
 * Guards the start of a recording and sounds the alarm when the learner leaves the country.
 * checkLogbookPermissions runs up to three steps in order: explanation, system request, and the
 * way to the settings after a permanent refusal. countryError shows its dialog without waiting for
 * it, and dialog and beep loop share one Alarm through which the confirmation ends the sound.
 */
#include "app/screens/homepage/logbook_tab/drive/recording_dialogs.h"

#include "app/navigator/store_access.h"
#include "app/platform/audio.h"
#include "app/platform/platform.h"
#include "app/platform/position_source.h"
#include "app/provider/notifications_service.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "core/clock.h"
#include "core/paths.h"
#include "intl_extractor/intl.h"

#include <QScopeGuard>
#include <QUrl>

namespace quarn {
namespace {

// Together with the interval this bounds the alarm: 11 beeps, each followed by 3 s of waiting, end
// after about 33 s even if nobody confirms.
constexpr int kMostBeeps = 11;
constexpr Milliseconds kBeepInterval = 3s;

Task<bool> explainPermission(Context& context) {
    // Shared with the option's callback, which sets it when tapped. If the dialog closes in any
    // other way it stays false, and that counts as a no.
    const auto understood = std::make_shared<bool>(false);
    co_await showNativeDialog(
        context, {.kind = MessageKind::notice,
                  .title = intl("Standortzugriff für Fahrtenbuch"),
                  .message = intl(
                      "Wir verwenden deinen Standort, um deine Fahrtstrecken im Fahrtenbuch "
                      "aufzuzeichnen – ausschließlich während einer aktiven Aufzeichnung. Damit "
                      "die Aufzeichnung während der Autofahrt zuverlässig weiterläuft, auch wenn "
                      "du dein Handy sperrst oder kurz andere Apps nutzt, benötigt die App "
                      "zusätzlich die Berechtigung für Standortzugriff im Hintergrund. Du kannst "
                      "die Aufzeichnung jederzeit stoppen. Im nächsten Schritt wirst du um die "
                      "Standort-Berechtigungen gebeten."),
                  .options = {{intl("Verstanden"), [understood] { *understood = true; }}},
                  .showCancel = false});
    co_return *understood;
}

RouteResult offerSettings(Context& context, PositionSource& source) {
    return showNativeDialog(
        context,
        {.kind = MessageKind::failure,
         .title = intl("Standortberechtigung blockiert"),
         .message = intl("Du hast den Standortzugriff dauerhaft abgelehnt. Damit die "
                         "Fahrtenbuch-Aufzeichnung funktioniert, musst du die Berechtigung "
                         "manuell in den Geräte-Einstellungen aktivieren."),
         .options = {{intl("Abbrechen")},
                     {intl("Einstellungen öffnen"), [&source] { source.openSettings(); }}},
         .showCancel = false});
}

} // namespace

// With the permission already granted the explanation is skipped, but the request is still made
// and its answer decides. A plain refusal yields false without a further dialog. A permanent one
// offers the settings and yields false too, even if the learner grants access there, since the
// answer was taken before; the next start asks anew.
Task<bool> checkLogbookPermissions(Context& context) {
    PositionSource& source = context.of<Platform>().positions;
    if (source.permission() != LocationPermission::granted && !co_await explainPermission(context))
        co_return false;
    const LocationPermission answer = co_await source.requestPermission();
    if (answer == LocationPermission::permanentlyDenied)
        co_await offerSettings(context, source);
    co_return answer == LocationPermission::granted;
}

Task<> countryError(Context& context) {
    storeOf<NotificationsService>(context).sendSpecialLocalNotification(
        intl("Du verlässt Österreich! ⚠️"),
        intl("Das ist verboten! Während deiner Ausbildung darfst du das Land nicht verlassen, da "
             "dies als Fahren ohne Führerschein gilt."));
    // The confirmation ends the beep that is playing, not only those still to come.
    struct Alarm {
        bool sounding = true;
        std::unique_ptr<AudioPlayback> beep;
    };
    // Shared ownership, because the dialog's callback may run after this coroutine has ended.
    const auto alarm = std::make_shared<Alarm>();
    const auto silence = [alarm] {
        alarm->sounding = false;
        alarm->beep.reset();
    };
    // Also silences when the loop runs out. The dialog may still be open then and keep the Alarm
    // alive, so the last beep would not be released by itself.
    const auto silenced = qScopeGuard(silence);
    showNativeDialog(context,
                     {.kind = MessageKind::failure,
                      .title = intl("Du verlässt Österreich!"),
                      .message = intl("Du verlässt Österreich. Während Ihrer Ausbildung dürfen Sie "
                                      "das Land nicht verlassen, da dies als Fahren ohne "
                                      "Führerschein gilt."),
                      .options = {{"ok", silence}},
                      .showCancel = false});
    const QUrl sound = QUrl::fromLocalFile(assetPath("assets/beeps.wav"));
    // A confirmation during the delay cuts the sound at once; the loop notices it when the delay
    // is over and plays no further beep.
    for (int count = 0; count < kMostBeeps && alarm->sounding; ++count) {
        alarm->beep = context.of<Platform>().audio.play(sound, 1);
        co_await Clock::current().delay(kBeepInterval);
    }
}

} // namespace quarn
