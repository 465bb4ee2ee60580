#pragma once

#include <QString>

#include <optional>

namespace quarn {

class ApiProvider;
class Context;

/// Opens a telephone, mail or web address, and says so if that fails. A text without a scheme is
/// taken for a web address.
void launchExternalUrl(Context& context, const QString& link);
/// For an address from the backend: opens it only if it is http or https, and says so if not.
void openWebAddress(Context& context, const QString& address);

QString whatsAppLink(const QString& phoneNumber);
/// All three are plain text; each is encoded by itself, so none can add a field to the mail.
QString mailLink(const QString& address, const QString& subject, const QString& body);

/// The learner's modules as a mail names them, such as "B, GW".
QString moduleList(const ApiProvider& api);
/// The prepared text of a mail from the learner to the driving school, not yet encoded.
QString getContactMailBody(const ApiProvider& api, const std::optional<QString>& reason = {});

} // namespace quarn
