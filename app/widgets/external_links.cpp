/*
 * Opens links through the platform, and composes links and texts for contacting someone.
 * `openWebAddress` checks the address and passes it on to `launchExternalUrl`; both report a
 * failure through the same snackbar. The other public functions only return strings and open
 * nothing.
 */
#include "app/widgets/external_links.h"

#include "app/models/records/catalog.h"
#include "app/models/records/profile.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/log.h"
#include "core/web_address.h"
#include "intl_extractor/intl.h"
#include "ui/tree/context.h"

#include <QRegularExpression>
#include <QUrl>

namespace quarn {
namespace {

void showCannotOpen(Context& context, const QString& address) {
    showQuarnSnackbar(context, MessageKind::failure, [address] {
        return intl("Konnte {address} nicht öffnen.", {{"address", address}});
    });
}

} // namespace

void launchExternalUrl(Context& context, const QString& link) {
    static const QRegularExpression scheme("^(tel:|mailto:|https?://)");
    if (link.isEmpty())
        return;
    const QString address = link.contains(scheme) ? link : "https://" + link;
    if (context.of<Platform>().opener.openLink(address))
        return;
    // In a mail link the subject and body follow the question mark, so only the part before it is
    // logged.
    logWarning("Could not launch " + address.section('?', 0, 0));
    showCannotOpen(context, address);
}

void openWebAddress(Context& context, const QString& address) {
    // The check comes first because `launchExternalUrl` would also take "tel:" and "mailto:".
    if (isWebAddress(QUrl(address)))
        launchExternalUrl(context, address);
    else
        showCannotOpen(context, address);
}

QString whatsAppLink(const QString& phoneNumber) {
    static const QRegularExpression noDigit("[^0-9]");
    // "+49 (170) 12" gives "4917012". The copy is needed because `remove` changes the string it is
    // called on.
    return Settings::whatsAppUrl.value() + QString(phoneNumber).remove(noDigit);
}

QString mailLink(const QString& address, const QString& subject, const QString& body) {
    return QString::fromLatin1("mailto:" + QUrl::toPercentEncoding(address, "@") +
                               "?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(body));
}

QString moduleList(const ApiProvider& api) {
    QStringList modules;
    for (const auto& catalog : api.questionCatalogs()) {
        for (const auto& model : catalog->examModels) {
            // A model without a localized abbreviation is left out; equal abbreviations are all
            // kept.
            if (const auto abbreviation = api.localize(model->abbreviations))
                modules.append(*abbreviation);
        }
    }
    modules.sort();
    return modules.join(", ");
}

QString getContactMailBody(const ApiProvider& api, const std::optional<QString>& reason) {
    const Ref<V2Student>& student = api.student();
    // Both values go into one `arg` call, so a "%1" inside the reason is not taken for a
    // placeholder. Without a student the school's name is empty and the letter ends after the
    // greeting.
    const QString letter =
        QString("Liebes Team der Fahrschule %1,\n\n"
                "Unter dieser Telefonnummer könnt ihr mich erreichen:\n\n"
                "%2\n\nMit freundlichen Grüßen\n")
            .arg(student ? student->drivingSchool->name : "", reason.value_or("Mein Anliegen:\n"));
    if (!student)
        return letter;
    const QString modules = moduleList(api);
    return letter + QString("%1 %2\n\nQuarn Ticket %3\nLernmodule %4")
                        .arg(student->firstname, student->surname,
                             student->ticket ? student->ticket->code : "",
                             modules.isEmpty() ? "N/A" : modules);
}

} // namespace quarn
