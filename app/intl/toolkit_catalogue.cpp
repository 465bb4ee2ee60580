#include "app/intl/toolkit_catalogue.h"

#include "core/log.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quarn {
namespace {

/// Qt names the catalogue of its base modules qtbase_…, but for some languages has only the older
/// one of all modules, qt_….
QString catalogueFile(const QString& languageCode) {
    for (const QString& name : {"qtbase_" + languageCode, "qt_" + languageCode}) {
        const QString path = assetPath("qt_translations/" + name + ".qm");
        if (!path.isEmpty() && QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace

ToolkitCatalogue::~ToolkitCatalogue() {
    remove();
}

bool ToolkitCatalogue::use(const QString& languageCode) {
    remove();
    // Qt's texts are written in English.
    if (languageCode == u"en")
        return true;
    const QString file = catalogueFile(languageCode);
    if (file.isEmpty() || !m_translator.load(file)) {
        logWarning("There is no readable catalogue of Qt's texts for " + languageCode);
        return false;
    }
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

void ToolkitCatalogue::remove() {
    // Once the application has gone, so has its list of catalogues.
    if (std::exchange(m_installed, false) && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace quarn
