#include "app/screens/help/markdown_source.h"

#include <QRegularExpression>
#include <QUrl>

namespace quarn {
namespace {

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

} // namespace

QString prepareMarkdown(const QString& source, const QHash<QString, QString>& placeholders) {
    static const QRegularExpression placeholder(R"(%(\w+)%)");
    static const QRegularExpression tag("<quarn-widget>(.*?)</quarn-widget>");
    QStringList lines = source.split('\n');
    lines.removeIf([](const QString& line) { return line.contains("#ToDo"); });
    const QString filled = replaced(lines.join('\n'), placeholder, [&](const auto& match) {
        return placeholders.value(match.captured(1), match.captured());
    });
    return replaced(filled, tag, [](const auto& match) {
        return QString("![](%1:%2)").arg(kWidgetScheme, QUrl::toPercentEncoding(match.captured(1)));
    });
}

std::vector<MarkdownSection> splitByHeadings(const QString& source) {
    std::vector<MarkdownSection> sections;
    for (const QString& line : source.split('\n')) {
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
