/*
 * Runs one text through the readers of links, scanned tickets, typed ticket codes and download
 * names, and requires of each a property that must hold whatever the text.
 */
#include "app/navigator/app_link.h"
#include "app/screens/auth/ticket_code.h"
#include "core/files.h"
#include "tests/fuzz/fuzzer.h"

#include <QRegularExpression>

void quarn::fuzz(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);

    const AppLink link = parseAppLink(text, "quarn.example.org");
    if (const auto* questions = std::get_if<QuestionLink>(&link))
        require(!questions->numbers.isEmpty(), "a question link names a question");

    // Anchored with \A and \z, as $ would also match before a final newline.
    static const QRegularExpression ticket(R"(\A[A-Z0-9]{4}(-[A-Z0-9]{4}){3}\z)");
    if (const auto code = TicketCode::fromScan(text))
        require(ticket.match(*code).hasMatch(), "a scan yields nothing but a ticket's code");
    const QString shown = TicketCode::format(text);
    require(shown.size() <= TicketCode::kLength && TicketCode::format(shown) == shown,
            "the ticket field leaves its own text alone");
    const TextEditing typed = TicketCode::formatter()({text, text.size() / 2}, {});
    require(TicketCode::format(typed.text) == typed.text && typed.cursor >= 0 &&
                typed.cursor <= typed.text.size(),
            "an edit leaves a code in the ticket field and the cursor inside it");

    // The last character has a class of its own that also bars a dot and a space: "a.b" passes,
    // while "..", "a." and an empty name fail.
    static const QRegularExpression harmless(R"(\A[^/\\:\x00-\x1f]*[^/\\:\x00-\x1f. ]\z)");
    require(harmless.match(safeFileName(text)).hasMatch(), "a download stays in its folder");
}
