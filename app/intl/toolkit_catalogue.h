#pragma once

#include <QString>
#include <QTranslator>

namespace quarn {

/// Qt's own texts, in its file dialog or a text field's menu, in the language of ours. The
/// catalogues ship among the assets, since Windows has none of Qt's.
class ToolkitCatalogue {
public:
    ToolkitCatalogue() = default;
    ToolkitCatalogue(const ToolkitCatalogue&) = delete;
    ToolkitCatalogue& operator=(const ToolkitCatalogue&) = delete;
    ~ToolkitCatalogue();

    /// Puts the catalogue of `languageCode` in place of the one in use; Qt's texts are English
    /// without one. False, and logged, when it cannot be read.
    bool use(const QString& languageCode);

private:
    void remove();

    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace quarn
