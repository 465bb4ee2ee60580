#pragma once

#include "app/intl/toolkit_catalogue.h"
#include "intl_extractor/app_localizations.h"
#include "intl_extractor/intl_config_scheme.h"

#include <QSet>

namespace quarn {

/// The application's translations, German at first. Start-up hands it to the run time:
/// `IntlLocalizations::init(std::make_unique<IntlConfig>())`.
class IntlConfig final : public IntlConfigScheme {
public:
    IntlConfig();

    /// Starts reading the catalogue that a new configuration begins with, ahead of it.
    static void prepare();

    Locale defaultLocale() const override;
    const Locale& locale() const override { return m_locale; }
    const AppLocalizations& localization() const override { return *m_localization; }

    /// A locale that has no catalogue of exactly its tag keeps the current texts. Qt's own texts
    /// follow.
    void setLocalization(const Locale& locale) override;

    /// Reports each text on the console once.
    void keyNotFound(const QString& source) override;

private:
    Locale m_locale;
    const AppLocalizations* m_localization = nullptr;
    QSet<QString> m_printedMissingTexts;
    ToolkitCatalogue m_toolkitTexts;
};

} // namespace quarn
