/*
 * Holds the wording of the drive form's messages and picks the banner for each. The functions only
 * show something; whether a save goes on is up to the caller. Refusals appear as failures, while
 * milestones and a lifted lock appear as notices, apart from the finished milestone, which opens a
 * screen.
 */
#include "app/screens/homepage/logbook_tab/drive/drive_dialogs.h"

#include "app/screens/homepage/logbook_tab/finished_list_screen.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

constexpr char kStopPicture[] = "assets/banner/banner_4_stop_police.svg";
constexpr char kLockedPicture[] = "assets/banner/banner_31_locked.svg";
// The HTTP status "Locked".
constexpr int kStatusLocked = 423;

// Runs when the backend turns a save down, so the form learns of the lock only then. The response
// body is ignored and the text is fixed.
void showRefusedAsLocked(Context& context, const JsonValue&) {
    showBannerDialog(
        context, MessageKind::failure, kLockedPicture,
        intl("Überprüfe das Datum. Fahrten die vor einer Überprüfungsfahrt stattfanden "
             "kann man nicht mehr nachträglich erstellen/bearbeiten/löschen."),
        intl("Gesperrt"));
}

} // namespace

// Puts one error on each line. The empty entry that DriveDraft::errors places after the date's
// message therefore shows as a blank line.
void showInvalidInputBanner(Context& context, const QStringList& errors) {
    showBannerDialog(context, MessageKind::failure, kStopPicture, errors.join('\n'),
                     intl("Eingaben fehlen oder sind unausreichend"));
}

// The 500 km are written into the text. The limit itself is kLongestDriveKilometers in
// drive_draft.cpp, so both have to change together.
void showKilometerLimitBanner(Context& context) {
    showBannerDialog(context, MessageKind::failure, kStopPicture,
                     intl("Du darfst keine Fahrten über 500km fahren bzw. speichern. Bitte halte "
                          "diesbezüglich noch einmal mit deiner Fahrschule Rücksprache."),
                     intl("Keine Fahrten über 500km"));
}

void showLockBanner(Context& context, bool released) {
    // A released entry can be edited for now, so the learner gets a notice instead of a failure.
    if (released) {
        return showBannerDialog(
            context, MessageKind::notice, "assets/banner/banner_32_unlocked.svg",
            intl("Dieser Eintrag lässt sich normalerweise nicht mehr bearbeiten, aber deine "
                 "Fahrschule hat diese Sperre vorübergehend aufgehoben."),
            intl("Eintrag temporär entsperrt"));
    }
    showBannerDialog(context, MessageKind::failure, kLockedPicture,
                     intl("Dieser Eintrag lässt sich nicht mehr bearbeiten, da eine "
                          "Perfektionsfahrt schon gemacht wurde. Wende dich an deine Fahrschule."),
                     intl("Eintrag gesperrt"));
}

// Only a locked drive gets a handler of its own here, which replaces a general error with the
// advice to check the date.
ErrorDialogOptions saveFailureOptions() {
    return {.handlers = {{kStatusLocked, showRefusedAsLocked}}};
}

void showMilestone(Context& context, Milestone milestone) {
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // milestone that has no message. The 1000 kilometers are part of both texts below and do not
    // follow any setting.
    switch (milestone) {
    case Milestone::none: break;
    case Milestone::finished: context.navigator().push(FinishedListScreen{}); break;
    case Milestone::almostThere:
        showBannerDialog(context, MessageKind::notice, "assets/banner/banner_8_rocket.svg",
                         intl("Dir fehlen nicht mehr viele Kilometer. Wenn du möchtest kannst du "
                              "dich mit deiner Fahrschule schonmal in Verbindung setzen um einen "
                              "Termin auszumachen, sofern du bis dorthin die 1000 Kilometer "
                              "schaffst."),
                         intl("Fast geschafft"));
        break;
    case Milestone::furtherHundred:
        showBannerDialog(
            context, MessageKind::notice, kStopPicture,
            intl("Bitte kontaktiere deine Fahrschule, um mit deiner Ausbildung "
                 "fortzufahren – du hast die 1000 Kilometer bereits erreicht und damit "
                 "genug für die Ausbildung gesammelt. Natürlich kannst du in der "
                 "Zwischenzeit weiterhin fahren und dabei freiwillig mit deinen "
                 "Begleitern zusätzliche Kilometer sammeln."),
            intl("Fahrschule kontaktiert?"));
        break;
    }
}

} // namespace quarn
