/*
 * Holds the one configuration of the process and leads translations and changes of language
 * through it. `init` installs the configuration and a watcher, then chooses the first language; a
 * later change of the system's locale repeats that choice. Each switch ends in `setLocale(const
 * Locale&)`, which updates the catalogue, Qt's default locale and the listeners, in that order.
 * Translation never fails for a bad text: it reports the trouble and gives the source back.
 */
#include "intl_extractor/intl_localizations.h"

#include "core/log.h"
#include "intl_extractor/app_localizations.h"
#include "intl_extractor/intl_config_scheme.h"
#include "intl_extractor/system_locale_watcher.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quarn::IntlLocalizations {
namespace {

struct State {
    std::unique_ptr<IntlConfigScheme> config;
    SystemLocaleName systemLocaleName;
    std::unique_ptr<SystemLocaleWatcher> watcher;
};

std::optional<State> installed;

State& state() {
    if (!installed) {
        throw std::logic_error("The translation configuration is not initialised: "
                               "call IntlLocalizations::init first");
    }
    return *installed;
}

QString translate(const QString& source, IntlParams params, std::optional<PluralCount> count) {
    // The handler below takes only `std::invalid_argument`, so the `std::logic_error` of a missing
    // `init` reaches the caller.
    IntlConfigScheme& config = *state().config;
    try {
        if (auto text = config.localization().translate(source, params, count)) {
            return *std::move(text);
        }
        config.keyNotFound(source);
    } catch (const std::invalid_argument& failure) {
        printToConsole(QStringLiteral("%1 error for \"%2\": %3")
                           .arg(count ? u"i18nPlural" : u"i18n",
                                QString(source).replace(u'\n', QStringLiteral("\\n")),
                                QString::fromUtf8(failure.what())));
    }
    return source;
}

} // namespace

void init(std::unique_ptr<IntlConfigScheme> config, SystemLocaleName systemLocaleName) {
    if (!systemLocaleName) {
        systemLocaleName = [] { return QLocale::system().name(); };
    }
    // The state must stand before the language is chosen, since that choice reads it through
    // `state()`.
    installed = State{std::move(config), std::move(systemLocaleName),
                      std::make_unique<SystemLocaleWatcher>(&setPossibleLocaleBySystem)};
    setPossibleLocaleBySystem();
}

std::span<const Locale> supportedLocales() {
    static const std::array locales{Locale{QStringLiteral("de")}, Locale{QStringLiteral("en")},
                                    Locale{QStringLiteral("hr")}, Locale{QStringLiteral("sl")}};
    return locales;
}

bool isSupported(const Locale& locale) {
    // The country takes part in the comparison: "de" is supported, but "de" with "AT" is not.
    return std::ranges::count(supportedLocales(), locale) > 0;
}

Locale locale() {
    return state().config->locale();
}

QLocale qLocale() {
    return QLocale(locale().languageCode);
}

void setLocale(const Locale& locale) {
    IntlConfigScheme& config = *state().config;
    config.setLocalization(isSupported(locale) ? locale : config.defaultLocale());
    // Set before the announcement, so that a listener that formats dates by `QLocale()` already
    // gets the new language.
    QLocale::setDefault(qLocale());
    // Announces what the configuration now holds, which after a fallback is not the argument.
    stream().push(config.locale());
}

void setLocale(QAnyStringView languageCode) {
    setLocale(Locale{languageCode.toString()});
}

QString preferredLanguage() {
    // "de_AT" gives "de"; a name without an underscore comes back whole.
    return state().systemLocaleName().section(u'_', 0, 0);
}

Locale setPossibleLocaleBySystem() {
    setLocale(preferredLanguage());
    return locale();
}

LocaleStream& stream() {
    // Lives apart from the installed state, so one can listen before `init`, and a second `init`
    // keeps the listeners.
    static LocaleStream instance;
    return instance;
}

QString i18n(QAnyStringView source, IntlParams params) {
    return translate(source.toString(), params, std::nullopt);
}

QString i18nPlural(QAnyStringView source, IntlParams params, PluralCount count) {
    return translate(source.toString(), params, count);
}

} // namespace quarn::IntlLocalizations
