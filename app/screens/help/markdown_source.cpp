/*
 * Rewrites the product's additions to markdown into plain markdown before it is parsed, and cuts a
 * text into sections at its main headings. The preparation runs in a fixed order: author notes are
 * dropped, placeholders filled, footnotes listed, and tags turned into pictures last, so a tag may
 * itself contain a placeholder.
 */
#include "app/screens/help/markdown_source.h"

#include <QRegularExpression>
#include <QUrl>

namespace quarn {
namespace {

// Copies the text between the matches and puts the callback's result in place of each match.
// Results are not searched again. For "a%x%b" it takes "a", the replacement, and then "b" as the
// rest.
QString replaced(const QString& text, const QRegularExpression& pattern,
                 const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done) + replacement(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

/// The parser knows no footnotes: this numbers their marks and lists their texts at the end.
QString withFootnotesListed(const QString& source) {
    static const QRegularExpression definition(R"(^(\[\^[^\]\s]+\]): *(.*)$)",
                                               QRegularExpression::MultilineOption);
    QStringList marks;
    QString list;
    // Numbers follow the order of the definitions, not of the marks in the text. If "[^a]: Foo" is
    // defined first, its line is emptied, "1. Foo" joins the list, and each "[^a]" becomes a 1 in
    // brackets, escaped so that the parser sees no link.
    QString text = replaced(source, definition, [&](const auto& match) {
        marks.append(match.captured(1));
        list += QString("\n%1. ").arg(marks.size()) + match.captured(2);
        return QString();
    });
    for (qsizetype index = 0; index < marks.size(); ++index)
        text.replace(marks[index], QString("\\[%1\\]").arg(index + 1));
    return list.isEmpty() ? text : text + "\n\n---\n" + list;
}

} // namespace

QString prepareMarkdown(const QString& source, const QHash<QString, QString>& placeholders) {
    static const QRegularExpression placeholder(R"(%(\w+)%)");
    // Code is matched along with the tags so that a tag quoted inside code is passed over and
    // stays as written.
    static const QRegularExpression tagOrCode(
        "<quarn-widget>(.*?)</quarn-widget>|```[\\s\\S]*?```|`.*?`");
    QStringList lines = source.split('\n');
    lines.removeIf([](const QString& line) { return line.contains("#ToDo"); });
    const QString filled = replaced(lines.join('\n'), placeholder, [&](const auto& match) {
        // An unknown name keeps its whole match, percent signs included.
        return placeholders.value(match.captured(1), match.captured());
    });
    return replaced(withFootnotesListed(filled), tagOrCode, [](const auto& match) {
        if (match.captured().startsWith('`'))
            return match.captured();
        // Encoding keeps spaces and brackets from ending the link early: "grade_card, 1" becomes
        // "grade_card%2C%201".
        return QString("![](%1:%2)").arg(kWidgetScheme, QUrl::toPercentEncoding(match.captured(1)));
    });
}

std::vector<MarkdownSection> splitByHeadings(const QString& source) {
    std::vector<MarkdownSection> sections;
    for (const QString& line : source.split('\n')) {
        // The space matters: "## " does not match and stays in the content. Text before the first
        // heading opens a section without one, and so does an empty source.
        if (line.startsWith("# "))
            sections.push_back({line.mid(2).trimmed()});
        else
            (sections.empty() ? sections.emplace_back() : sections.back()).content += line + '\n';
    }
    for (MarkdownSection& section : sections)
        section.content = section.content.trimmed();
    return sections;
}

} // namespace quarn
