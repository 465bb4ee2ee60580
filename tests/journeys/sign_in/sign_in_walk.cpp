/*
 * Drives the app's sign-in page through a ticket, a scanned handoff and an expired ticket, and
 * saves pictures on the way. What the start itself reads, such as a marker, a stored token or a
 * refusal by the backend, is set up before start() is called.
 */
#include "app/platform/qr_reader.h"
#include "tests/support/journey/walk.h"
#include "tests/support/waiting.h"

namespace quarn {
namespace {

using SignInWalk = test::Walk;

TEST_F(SignInWalk, Ticket) {
    app.start().enter(intl("Ticketcode"), "demodemode");
    app.scrollTo(intl("Mit QR-Code einloggen"));
    app.waitUntil([&] { return test::await(readQrCode(app.screenshot())).has_value(); });
    shot("sign_in");
    app.tap(intl("Code scannen"));
    shot("scan");
    app.press(Qt::Key_Escape).tap(intl("Mit Zugangsdaten anmelden (veraltet)"));
    shot("cloud");
    app.press(Qt::Key_Escape).enter(intl("Ticketcode"), backend.learnerTicket);
    app.tap(intl("Anmelden")).waitFor(intl("Mit diesem Ticket fortfahren"));
    shot("confirmation");
}

TEST_F(SignInWalk, HandoffOnAPublicPc) {
    app.placeMarker("public").start();
    // The scan can only be reported once the app has opened its socket, so the test waits for that
    // connection first.
    backend.await("WS ws/auth/handoff");
    backend.control("handoff/scan");
    app.waitFor(intl("Schau auf dein Handy"));
    shot("handoff");
}

TEST_F(SignInWalk, HandoffWithoutACode) {
    backend.control("handoff/tokenless");
    app.start().waitFor(intl("Der QR-Code konnte nicht erstellt werden."));
    app.scrollTo(intl("Erneut versuchen"));
    shot("handoff_refused");
}

TEST_F(SignInWalk, ExpiredTicket) {
    app.storeSecret("auth_token", backend.token(stand_in::account::expired));
    app.start().waitFor(intl("Ticket ausgelaufen"));
    // The text can show before the code does, so the picture waits until the screenshot itself
    // decodes.
    app.waitUntil([&] { return test::await(readQrCode(app.screenshot())).has_value(); });
    shot("expired");
}

} // namespace
} // namespace quarn
