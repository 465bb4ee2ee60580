#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace quarn {

/// Such as "quarn://fragen/12,345/ohneZusatz".
struct QuestionLink {
    enum class Form { withAdditional, withoutAdditional, correctAnswers };

    QList<qint64> numbers;
    Form form = Form::withAdditional;

    bool operator==(const QuestionLink&) const = default;
};

/// "…/dl?c=CODE", as printed on a ticket.
struct TicketLink {
    QString code;

    bool operator==(const TicketLink&) const = default;
};

/// Nothing for a link that is not ours or makes no sense.
using AppLink = std::variant<std::monostate, QuestionLink, TicketLink>;

/// Accepts the scheme "quarn", and web links of `webHost`.
AppLink parseAppLink(const QString& link, const QString& webHost);

} // namespace quarn
