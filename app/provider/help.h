#pragma once

#include <QStringList>

#include <vector>

namespace quarn {

enum class HelpArticleViewType { signedIn, signedOut };

struct HelpArticle {
    QString id;
    QString title;
    QString description;
    /// Markdown.
    QString content;
    /// The readers it is offered to.
    QList<HelpArticleViewType> views;

    /// Reads a file with YAML front matter. Throws if a value there has the wrong type.
    static HelpArticle parse(const QString& id, const QString& text);

    bool matches(const QString& query) const;
};

struct HelpCategoryConfig {
    QString title;
    /// A name such as "settings".
    QString icon;
    std::vector<HelpArticle> articles;
};

using HelpConfig = std::vector<HelpCategoryConfig>;

/// The German help articles, read from the assets when the help is first needed.
class HelpStore {
public:
    HelpStore();

    /// Nothing if the configuration could not be read.
    const std::optional<HelpConfig>& getConfig() const { return m_config; }
    const HelpArticle* findArticle(const QString& id) const;

private:
    std::optional<HelpConfig> m_config;
};

} // namespace quarn
