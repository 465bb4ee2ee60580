/*
 * Shows the camera scanner and closes the route with the code once a scanned text holds a whole
 * one. Any other text brings up a snack bar and leaves the scanner open.
 */
#include "app/screens/auth/ticket_scan_screen.h"

#include "app/screens/auth/auth_background.h"
#include "app/screens/auth/ticket_code.h"
#include "app/widgets/pictures/qr_scanner.h"
#include "intl_extractor/intl.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/snack_bar.h"
#include "ui/kit.h"

namespace quarn {

Element TicketScanScreen::build(Context& context) const {
    // The page closes with the grouped form, whichever way the code was printed:
    // "abcd1234efgh5678" yields "ABCD-1234-EFGH-5678".
    const auto onCode = [&context](const QString& text) {
        if (const auto code = TicketCode::fromScan(text))
            context.route().close(*code);
        else
            showSnackBar(context,
                         {.kind = MessageKind::failure, .content = IntlText{"Ungültiger Code"}});
    };
    return AuthBackground{{AuthCard{Column{
        {.spacing = 16},
        Text{intl("Code scannen"), TextStyle::headlineSmall, TextAlign::center},
        AspectRatio{4.0 / 3, Clip{.radii = 16, .child = QrScanner{onCode}}},
        TextButton{.label = intl("Ticketcode eingeben"),
                   .onTap = [&context] { context.route().close(); }},
    }}}};
}

} // namespace quarn
