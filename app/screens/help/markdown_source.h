#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// What the product adds to markdown, as far as it is plain text work.
namespace quarn {

/// The scheme of the picture link into which a "quarn-widget" tag is turned.
inline constexpr char kWidgetScheme[] = "quarn-widget";

/// Drops the authors' "#ToDo" lines, fills in each known %placeholder%, and turns every tag into a
/// picture, which can stand wherever text can.
QString prepareMarkdown(const QString& source, const QHash<QString, QString>& placeholders);

struct MarkdownSection {
    /// None for what precedes the first heading.
    std::optional<QString> heading;
    QString content;
};

/// Splits at the headings of the first level.
std::vector<MarkdownSection> splitByHeadings(const QString& source);

} // namespace quarn
