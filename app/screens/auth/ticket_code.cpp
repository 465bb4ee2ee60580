#include "app/screens/auth/ticket_code.h"

#include <QRegularExpression>

namespace quarn::TicketCode {
namespace {

constexpr qsizetype kCharacters = 16;

/// The letters and digits, in capitals.
QString bare(const QString& text) {
    static const QRegularExpression foreign("[^A-Z0-9]");
    return text.toUpper().remove(foreign);
}

QString grouped(QString bare) {
    static const QRegularExpression fullGroup("(.{4})(?=.)");
    return bare.replace(fullGroup, "\\1-");
}

/// The place just after the first `count` characters of a grouped code: before the dash that may
/// follow them, where a plain field would have the cursor after typing the last of them.
qsizetype placeAfter(qsizetype count) {
    return count + std::max<qsizetype>(0, (count - 1) / 4);
}

} // namespace

QString format(const QString& input) {
    return grouped(bare(fromLink(input).value_or(input)).left(kCharacters));
}

InputFormatter formatter() {
    return [](const TextEditing& edited, const TextEditing& previous) -> TextEditing {
        if (const auto linked = fromLink(edited.text)) {
            const QString code = format(*linked);
            return {code, code.size()};
        }
        const QString after = bare(edited.text.mid(edited.cursor)).left(kCharacters);
        // A full code takes nothing more: what was just entered, before the cursor, gives way.
        const QString before =
            bare(edited.text.left(edited.cursor)).left(kCharacters - after.size());
        const QString code = grouped(before + after);
        qsizetype cursor = placeAfter(before.size());
        // Right after a dash, the cursor stays after it, as when the character behind it is gone.
        const bool afterDash = edited.cursor > 0 && edited.text[edited.cursor - 1] == '-';
        // Delete in front of a dash, which comes back at once, steps over it, as Backspace does
        // behind one; otherwise the cursor could never get past it.
        const bool dashDeletedAhead = edited.cursor == previous.cursor &&
                                      edited.text.size() < previous.text.size() &&
                                      bare(edited.text) == bare(previous.text);
        if ((afterDash || dashDeletedAhead) && cursor < code.size() && code[cursor] == '-')
            ++cursor;
        return {code, cursor};
    };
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
