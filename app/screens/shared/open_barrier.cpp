/*
 * Turns one attempt to open a gate into one dialog. The attempt is awaited first, then its result
 * is mapped to a kind, a title, a message and a banner, and the shared button is added last.
 * Nothing is kept between calls, and the outcome goes no further than the dialog, since the task
 * ends without a value.
 */
#include "app/screens/shared/open_barrier.h"

#include "app/widgets/dialogs/banner_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

// The switch has no default branch, so a compiler that warns of unhandled enumerators can point
// out a new result.
BannerDialog texts(BarrierResult result) {
    // Every outcome but a gate that opens is a failure.
    switch (result) {
    case BarrierResult::opened:
        return {MessageKind::notice, intl("Schranke geöffnet"),
                intl("Viel Spaß beim Üben! Bitte beachte die Regeln vom Platz."),
                "assets/banner/banner_26_gate.svg"};
    case BarrierResult::alreadyOpen:
        return {MessageKind::notice, intl("Schon in Arbeit"),
                intl("Die Schranke öffnet sich bereits – bitte kurz warten."),
                "assets/banner/banner_33_gate_already_open.svg"};
    // Shares its banner with the general failure at the end; only the title and message tell the
    // two apart.
    case BarrierResult::invalidPayload:
        return {MessageKind::failure, intl("Ungültiger Code"),
                intl("Der Code für die Schranke wird nicht unterstützt. Bitte überprüfe den Code "
                     "oder probiere einen anderen."),
                "assets/banner/banner_37_gate_error_open.svg"};
    case BarrierResult::deviceNotFound:
        return {MessageKind::failure, intl("Gerät nicht gefunden"),
                intl("Die Schranke konnte nicht erreicht werden. Stell sicher, dass du in "
                     "Reichweite bist und Bluetooth aktiv ist."),
                "assets/banner/banner_34_gate_device_not_found.svg"};
    case BarrierResult::connectionTimeout:
        return {MessageKind::failure, intl("Zu weit weg?"),
                intl("Die Schranke ist nicht erreichbar. Versuch es bitte erneut."),
                "assets/banner/banner_35_gate_connection_timeout.svg"};
    case BarrierResult::transmissionTimeout:
        return {MessageKind::failure, intl("Übertragungs‑Timeout"),
                intl("Der Öffnungsvorgang dauerte zu lange. Bitte starte den Vorgang noch einmal."),
                "assets/banner/banner_36_gate_transmission_timeout.svg"};
    // Leaves the switch for the return below, which also serves a value without a case.
    case BarrierResult::openFailed: break;
    }
    return {MessageKind::failure, intl("Öffnen fehlgeschlagen"),
            intl("Die Schranke konnte nicht geöffnet werden. Versuch es erneut oder kontaktiere "
                 "den Support."),
            "assets/banner/banner_37_gate_error_open.svg"};
}

/// The gate's dialogs say "Weiter" in every language.
BannerDialog dialogFor(BarrierResult result) {
    BannerDialog dialog = texts(result);
    // A plain literal that does not pass through `intl`, set once here rather than in each outcome
    // above.
    dialog.button = BannerDialogButton{"Weiter"};
    return dialog;
}

} // namespace

Task<> openBarrier(Context& context, BarrierQrPayload payload) {
    const BarrierResult result = co_await BarrierOpener::open(payload);
    showDialog(context, dialogFor(result));
}

} // namespace quarn
