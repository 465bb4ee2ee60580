#include "app/screens/auth/ticket_code.h"

#include <QRegularExpression>

namespace quarn::TicketCode {

QString format(const QString& input) {
    static const QRegularExpression foreign("[^A-Z0-9]");
    static const QRegularExpression fullGroup("(.{4})(?=.)");
    constexpr qsizetype characters = 16;
    const QString bare = fromLink(input).value_or(input).toUpper().remove(foreign);
    return bare.left(characters).replace(fullGroup, "\\1-");
}

std::optional<QString> fromLink(const QString& link) {
    static const QRegularExpression ticketLink(R"(/dl/?\?c=([A-Za-z0-9-]+)(?:[&#\s]|$))");
    const auto match = ticketLink.match(link);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

std::optional<QString> fromScan(const QString& text) {
    const QString given = fromLink(text).value_or(text.trimmed()).toUpper();
    const QString code = format(given);
    const bool isWhole =
        code.size() == kLength && QString(code).remove('-') == QString(given).remove('-');
    return isWhole ? std::optional(code) : std::nullopt;
}

} // namespace quarn::TicketCode
