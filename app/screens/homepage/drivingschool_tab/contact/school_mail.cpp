#include "app/screens/homepage/drivingschool_tab/contact/school_mail.h"

#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/widgets/external_links.h"
#include "app/widgets/quarn_snack_bar.h"
#include "ui/tree/context.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarn {

void SchoolMail::open(Context& context, const Wording& fallbackMessage) const {
    const QString body = getContactMailBody(context.of<ApiProvider>(), reason);
    if (context.of<Platform>().opener.openLink(mailLink(address, subject, body)))
        return;
    QGuiApplication::clipboard()->setText(address);
    // What it says, whichever it is, follows from a mail program that did not start.
    showQuarnSnackbar(context, MessageKind::failure, fallbackMessage);
}

} // namespace quarn
