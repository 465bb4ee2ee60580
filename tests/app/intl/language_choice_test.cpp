/*
 * Follows the current language from its choice to everything that depends on it: the app's texts,
 * Qt's own texts, names of days and months, and listeners. The current locale is shared by the
 * whole process, so a test first sets the state it needs, either by starting anew on a pretended
 * system locale or by calling setLocale.
 */
#include "app/intl/intl_config.h"
#include "intl_extractor/intl_localizations.h"

#include <QCoreApplication>
#include <QWidget>

#include <gmock/gmock.h>

namespace quarn {
namespace {

using IntlLocalizations::setLocale;
using testing::ElementsAre;

void startOnSystem(const QString& localeName) {
    // The name is captured by value because the function is kept and asked again when the system's
    // locale changes, long after this call has returned.
    IntlLocalizations::init(std::make_unique<IntlConfig>(), [localeName] { return localeName; });
}

QString language() {
    return IntlLocalizations::locale().toLanguageTag();
}

TEST(LanguageChoice, StartsInTheSystemsLanguageOrElseInGerman) {
    // The part before the underscore decides, and its case matters: "en_US" gives English, but
    // "EN_US" and "en-US" fall back to German.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "en"}, {"fr_FR", "de"}, {"hr", "hr"},    {"en-US", "de"},
        {"sl_SI", "sl"}, {"", "de"},      {"EN_US", "de"}, {"de_AT", "de"},
    };
    for (const auto& [system, expected] : cases) {
        startOnSystem(system);
        EXPECT_EQ(language(), expected) << system;
    }
}

TEST(LanguageChoice, AnUnsupportedLocaleGivesGerman) {
    for (const Locale& unsupported : {Locale{"tr"}, Locale{"en", "US"}, Locale{}}) {
        // Starting from Croatian shows that German really comes from the refused locale and is not
        // left over. Here a region is not cut off: "en" with "US" is unsupported although "en"
        // alone is supported.
        setLocale("hr");
        setLocale(unsupported);
        EXPECT_EQ(language(), "de");
        EXPECT_EQ(intl("Frage"), "Frage");
    }
}

TEST(LanguageChoice, AChangeOfTheSystemReplacesTheLearnersChoice) {
    startOnSystem("sl_SI");
    setLocale("en");

    QWidget().setLocale(QLocale::French);
    EXPECT_EQ(language(), "en") << "a widget's own locale is not the system's";

    QEvent change(QEvent::LocaleChange);
    // sendEvent returns after the event is handled, so the new language can be checked at once.
    // The system still answers "sl_SI", which now beats the English chosen above.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(language(), "sl");
}

// What Qt draws itself, such as its file dialog. Slovenian has only Qt's older catalogue.
TEST(LanguageChoice, QtsOwnTextsFollowAndStayEnglishInEnglish) {
    startOnSystem("de_AT");
    // English after Slovenian shows that the previous translation is gone, and the second German
    // row that it can be put back.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Speichern unter"}, {"hr", "Spremi kao"},      {"sl", "Shrani kot"},
        {"en", "Save As"},         {"de", "Speichern unter"},
    };
    for (const auto& [language, saveAs] : cases) {
        setLocale(language);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As").toStdString(), saveAs)
            << language;
    }
}

TEST(LanguageChoice, NamesOfMonthsAndWeekdaysFollow) {
    setLocale("hr");
    EXPECT_EQ(IntlLocalizations::qLocale().dayName(Qt::Monday), "ponedjeljak");
    setLocale("de");
    // A default-constructed QLocale follows as well, so the choice must also reach Qt's
    // process-wide default.
    EXPECT_EQ(QLocale().monthName(3), "März");
}

TEST(LanguageChoice, ListenersGetTheLatestLocaleThenEveryChoiceWithItsTextsInPlace) {
    setLocale("hr");
    QStringList heard;
    {
        // The subscription ends with its owner: "sl" is set after the block and is not heard.
        // Listening delivers the current "hr" at once, and choosing "en" twice is reported twice.
        const QObject owner;
        IntlLocalizations::stream().listen(&owner, [&](const Locale& locale) {
            heard.append(locale.languageCode + ' ' + intl("Frage"));
        });
        setLocale("en");
        setLocale("en");
    }
    setLocale("sl");
    EXPECT_THAT(heard, ElementsAre("hr Pitanje", "en Question", "en Question"));
}

TEST(LanguageChoice, TheConfigurationKeepsItsTextsForALocaleWithoutCatalogue) {
    IntlConfig config;
    config.setLocalization({"en"});
    // The locale moves on to "de-AT" while the texts remain those of "en", the last one that had a
    // catalogue.
    config.setLocalization({"de", "AT"});
    EXPECT_EQ(config.locale().toLanguageTag(), "de-AT");
    EXPECT_EQ(config.localization().localeName(), "en");
}

} // namespace
} // namespace quarn
