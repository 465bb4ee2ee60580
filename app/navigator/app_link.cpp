/*
 * Reads a link into a ticket code, a list of question numbers with a form, or nothing.
 * parseAppLink checks the scheme and host first, then brings app and web links to the same list of
 * segments, whose last entry chooses the reader. Each reader refuses the whole link when one part
 * does not fit.
 */
#include "app/navigator/app_link.h"

#include "core/web_address.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace quarn {
namespace {

AppLink ticketLink(const QUrl& url) {
    // \A and \z tie the match to the whole code, so even a trailing line break is refused, which $
    // would let pass.
    static const QRegularExpression plainCode(R"(\A[A-Za-z0-9-]{1,64}\z)");
    const QString code = QUrlQuery(url).queryItemValue("c");
    return plainCode.match(code).hasMatch() ? TicketLink{code} : AppLink();
}

AppLink questionLink(const QStringList& segments) {
    static const QStringList words{"question", "questions", "frage", "fragen"};
    if (segments.size() < 2 || segments.size() > 3 || !words.contains(segments[0]))
        return {};

    QuestionLink link;
    const QString form = segments.value(2);
    if (form == "ohneZusatz" || form == "withoutAddition")
        link.form = QuestionLink::Form::withoutAdditional;
    else if (form == "richtigeAntworten")
        link.form = QuestionLink::Form::correctAnswers;
    else if (!form.isEmpty())
        return {};

    // Empty parts are skipped: "12,,345" gives 12 and 345. "12,x" voids the whole link, and ","
    // leaves no number and so gives nothing.
    for (const QString& text : segments[1].split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        link.numbers.append(text.toLongLong(&isNumber));
        if (!isNumber)
            return {};
    }
    return link.numbers.isEmpty() ? AppLink() : link;
}

} // namespace

AppLink parseAppLink(const QString& link, const QString& webHost) {
    const QUrl url(link);
    const bool isOurHost = url.host().compare(webHost, Qt::CaseInsensitive) == 0;
    if (!url.isValid() || (url.scheme() != "quarn" && !(isWebAddress(url) && isOurHost)))
        return {};

    // In "quarn://fragen/12" the first word stands where a host would.
    QStringList segments = url.path().split('/', Qt::SkipEmptyParts);
    if (!isOurHost && !url.host().isEmpty())
        segments.prepend(url.host());
    return segments.endsWith("dl") ? ticketLink(url) : questionLink(segments);
}

} // namespace quarn
