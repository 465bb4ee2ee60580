/*
 * Reads the help's configuration and its Markdown articles into memory once, when a `HelpStore` is
 * built. `loadConfig` goes through the categories, `loadCategory` through their articles, and
 * `HelpArticle::parse` splits each file into front matter and body. A faulty article is skipped,
 * whereas a faulty category or configuration leaves the store without any help.
 */
#include "app/provider/help.h"

#include "app/models/json/json_value.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/paths.h"
#include "intl_extractor/intl.h"

#include <QRegularExpression>

#include <yaml-cpp/yaml.h>

namespace quarn {
namespace {

const QString kFolder = "assets/help/de/";

// Unreadable front matter, or any that is not a map, counts as empty, so the article keeps its
// body and gets the default title. `id` serves only the log.
YAML::Node frontMatterOf(const QString& id, const QString& yaml) {
    try {
        const YAML::Node node = YAML::Load(yaml.toStdString());
        if (node.IsMap())
            return node;
    } catch (const YAML::Exception& failure) {
        logDebug("Error parsing YAML for " + id + ": " + failure.what());
    }
    return YAML::Node(YAML::NodeType::Map);
}

/// A plain scalar that reads as a number or a truth value is no text, as in YAML's core schema.
bool isText(const YAML::Node& node) {
    static const QRegularExpression other(QRegularExpression::anchoredPattern(
        R"(true|True|TRUE|false|False|FALSE|[-+]?[0-9]+|0o[0-7]+|0x[0-9a-fA-F]+|)"
        R"([-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?|[-+]?\.(inf|Inf|INF)|\.(nan|NaN|NAN))"));
    // yaml-cpp tags a plain scalar "?" and a quoted one "!". So `title: 12` is no text, while
    // `title: "12"` is.
    return node.IsScalar() && !node.IsNull() &&
           (node.Tag() != "?" || !other.match(QString::fromStdString(node.Scalar())).hasMatch());
}

QString textOf(const YAML::Node& node, const QString& fallback = {}) {
    // The first test must stay first, because `IsNull` throws on the node that a missing key
    // yields.
    if (!node || node.IsNull())
        return fallback;
    if (!isText(node))
        throw Failure("A title or a description must be text");
    return QString::fromStdString(node.Scalar());
}

QList<HelpArticleViewType> viewsOf(const YAML::Node& node) {
    QList<HelpArticleViewType> views;
    if (!node || node.IsNull())
        return views;
    if (!node.IsSequence())
        throw Failure("The readers of an article must be a list");
    for (const YAML::Node& element : node) {
        if (!isText(element))
            throw Failure("A reader of an article must be text");
        // Unknown names are passed over, so a list of nothing else ends up empty, just like a
        // missing one.
        const std::string& key = element.Scalar();
        if (key == "signed_in")
            views.append(HelpArticleViewType::signedIn);
        else if (key == "signed_out")
            views.append(HelpArticleViewType::signedOut);
    }
    return views;
}

HelpCategoryConfig loadCategory(const JsonValue& json) {
    if (!json["title"].isString() || !json["icon"].isString() || !json["items"].isArray())
        throw Failure("A help category needs a title, an icon and items");
    HelpCategoryConfig category{json["title"].toString(), json["icon"].toString()};
    for (const JsonValue& item : json["items"].toArray()) {
        const QString path = kFolder + item.toString() + ".md";
        // Caught for each article, so one damaged or missing file does not cost the category its
        // others.
        try {
            category.articles.push_back(HelpArticle::parse(item.toString(), readAsset(path)));
        } catch (const std::exception& failure) {
            logDebug("Failed to load article: " + path + ", error: " + failure.what());
        }
    }
    return category;
}

HelpConfig loadConfig() {
    const JsonValue categories = JsonValue::parse(readAsset(kFolder + "config.json"))["categories"];
    if (!categories.isArray())
        throw Failure("The help has no categories");
    HelpConfig config;
    for (const JsonValue& category : categories.toArray())
        config.push_back(loadCategory(category));
    // A category can be empty because all its articles failed to load; it is not offered then.
    std::erase_if(config, [](const auto& category) { return category.articles.empty(); });
    return config;
}

} // namespace

HelpArticle HelpArticle::parse(const QString& id, const QString& text) {
    // Two separators make three parts: "---", front matter, "---", body gives an empty first part,
    // the front matter as part 1 and the body from part 2 on. Later separators stay in the body,
    // but the front matter itself must not contain "---".
    const bool isDivided = text.split("---").size() > 2;
    const YAML::Node front = frontMatterOf(id, isDivided ? text.section("---", 1, 1) : QString());
    return {.id = id,
            .title = textOf(front["title"], intl("Unbekannter Titel")),
            .description = textOf(front["description"]),
            .content = text.section("---", 2).trimmed(),
            .views = viewsOf(front["view"])};
}

bool HelpArticle::matches(const QString& query) const {
    // An empty query matches every article, since Qt finds an empty string in any text.
    return std::ranges::any_of(QStringList{title, description, content}, [&](const QString& text) {
        return text.contains(query, Qt::CaseInsensitive);
    });
}

HelpStore::HelpStore() {
    try {
        m_config = loadConfig();
    } catch (const std::exception& failure) {
        logWarning("Could not load the help", failure);
    }
}

const HelpArticle* HelpStore::findArticle(const QString& id) const {
    if (!m_config)
        return nullptr;
    for (const HelpCategoryConfig& category : *m_config) {
        // The first match in the order of the configuration wins. The pointer leads into
        // `m_config`, so it must not outlive the store.
        const auto article = std::ranges::find(category.articles, id, &HelpArticle::id);
        if (article != category.articles.end())
            return &*article;
    }
    return nullptr;
}

} // namespace quarn
