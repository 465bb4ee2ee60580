/*
 * Covers the way from a German source text to the text on screen: its key, the row found by that
 * key, the plural form picked by a count, and the values put in place of the placeholders.
 * Failures are checked as well; they yield the source text and a message on stderr, which the
 * tests capture. The language is state of the whole process, so several tests end in German, on
 * which those after them rely.
 */
#include "intl_extractor/intl_key.h"
#include "intl_extractor/intl_localizations.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using IntlLocalizations::setLocale;
using testing::IsEmpty;
using testing::StartsWith;

std::string consoleOutputOf(const std::function<void()>& action) {
    // The capture is global and lasts until GetCapturedStderr() takes the text, so calls of this
    // helper can't be nested.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(IntlKey, HashesTheTextWithoutBlanksTabsAndLineFeeds) {
    // The expected numbers fix the hash itself: any change to it would alter the keys of all
    // texts.
    EXPECT_EQ(intlSanitizedKey(u"Keine Einträge bisher"), "t267173918");
    EXPECT_EQ(intlSanitizedKey(u"Hallo {firstname}!"), "t905317192");
    EXPECT_EQ(intlSanitizedKey(u"Scanne den Code von deiner\nFahrschule und beginne zu lernen 💪"),
              "t819353657");
    EXPECT_EQ(intlSanitizedKey(u""), "t1");
    EXPECT_EQ(intlSanitizedKey(u" \t\n"), "t1");
    // The no-break space and the carriage return are not among the characters removed, so they
    // change the key.
    EXPECT_NE(intlSanitizedKey(u"kein\u00A0Bild"), intlSanitizedKey(u"kein Bild"));
    EXPECT_NE(intlSanitizedKey(u"kein\rBild"), intlSanitizedKey(u"kein Bild"));
}

TEST(Translation, AnswersInTheCurrentLanguageFromTheCatalogueAndTheKitWords) {
    // German stands last and stays the current language for the next tests, which don't choose
    // one.
    const struct {
        const char *language, *greeting, *confirmation, *paste;
    } cases[] = {
        {"en", "Hello Žiga!", "DELETE", "Paste"},
        {"hr", "Bok Žiga!", "IZBRIŠI", "Zalijepi"},
        {"sl", "Živjo Žiga!", "IZBRIŠI", "Prilepi"},
        {"de", "Hallo Žiga!", "LÖSCHEN", "Einfügen"},
    };
    for (const auto& [language, greeting, confirmation, paste] : cases) {
        setLocale(language);
        EXPECT_EQ(intl("Hallo {firstname}!", {{"firstname", "Žiga"}}), greeting);
        EXPECT_EQ(intl("LÖSCHEN"), confirmation);
        EXPECT_EQ(intl(QString("Einfügen")), paste);
    }
}

TEST(Translation, GivesTheRowsOwnTextWhenOnlyTheBlanksDiffer) {
    // Both spellings have the same key. The answer is the text stored in the row, so the leading
    // blank of the request is lost.
    EXPECT_EQ(intl(" Schüler"), "Schüler");
}

TEST(Translation, WritesNumbersPlainlyAndIgnoresExtraValues) {
    // Numbers get no grouping and a decimal point, even in German. Values are matched by name, so
    // their order is free.
    EXPECT_EQ(intl("{amount}% von {total} Fragen",
                   {{"total", qsizetype{1'500'000}}, {"unused", 0}, {"amount", 12.5}}),
              "12.5% von 1500000 Fragen");
}

// Values go in during a single pass and are not searched again. Replacing one name after the other
// would turn the first name "{surname}" into the surname's value and give "{firstname} %1" twice.
TEST(Translation, LeavesBracesInsideAValueAlone) {
    EXPECT_EQ(intl("Als {firstname} {surname} anmelden",
                   {{"firstname", "{surname}"}, {"surname", "{firstname} %1"}}),
              "Als {surname} {firstname} %1 anmelden");
}

TEST(Translation, ChoosesThePluralFormByTheRuleOfTheLanguage) {
    // The value "n" keeps the number out of the result, so the text shows nothing but the form
    // chosen by the count. Croatian looks at the last digit except for 11 to 14: 21 and 101 count
    // as one, 111 does not. Slovenian looks at the last two digits: 101 is one, 102 two, 103 few,
    // but 21 is none of these. Zero has a text of its own in this row.
    const struct {
        const char* language;
        std::vector<int> counts;
        const char* text;
    } cases[] = {
        {"de", {0}, "Probeprüfung"},
        {"de", {1}, "n Modul ausgewählt"},
        {"de", {2, 21, 101}, "n Module ausgewählt"},
        {"en", {0}, "Mock test"},
        {"en", {1}, "n module selected"},
        {"en", {5, 21}, "n modules selected"},
        {"hr", {0}, "Probni ispit"},
        {"hr", {1, 21, 31, 101}, "Odabran n modul"},
        {"hr", {2, 3, 4, 22, 104}, "Odabrana n modula"},
        {"hr", {5, 11, 12, 14, 111}, "Odabrano n modula"},
        {"sl", {0}, "Poskusni izpit"},
        {"sl", {1, 101, 201}, "n modul izbran"},
        {"sl", {2, 102}, "n modula izbrana"},
        {"sl", {3, 4, 103}, "n moduli izbrani"},
        {"sl", {5, 11, 12, 21, 111}, "n modulov izbranih"},
    };
    for (const auto& [language, counts, text] : cases) {
        setLocale(language);
        for (const int count : counts) {
            EXPECT_EQ(i18nPlural("{amount} Module ausgewählt", {{"amount", "n"}}, count), text)
                << "count " << count;
        }
    }
}

TEST(Translation, ChoosesThePluralFormByTheNumberAsItIsShown) {
    // The written figures decide, not the value: "1,0" equals 1 but takes the plural in German.
    // Croatian goes by the decimals, so "0,1" and "2,21" count as one and "0,11" does not.
    // Slovenian uses "few" for any number with decimals. The sign, a leading zero and the gap in
    // "1 001" don't disturb the rule.
    const struct {
        const char* language;
        std::vector<const char*> shown;
        const char* text;
    } cases[] = {
        {"de", {"1", "-1", "01"}, "n Stunde gelernt"},
        {"de", {"0", "1,5", "1,0", "0,1", "2", "11"}, "n Stunden gelernt"},
        {"en", {"1"}, "learned for n hour"},
        {"en", {"1.5", "1.0", "0.1"}, "learned for n hours"},
        {"hr", {"1", "21", "0,1", "1,1", "2,21", "1 001"}, "n sat naučeno"},
        {"hr", {"2", "0,2", "1,4", "22"}, "n sata naučeno"},
        {"hr", {"11", "1,5", "0,11", "0,12", "1,0", "12"}, "n sati naučeno"},
        {"sl", {"1", "101"}, "n ura naučena"},
        {"sl", {"2", "102"}, "n uri naučeni"},
        {"sl", {"3", "1,1", "0,1", "1,0"}, "n ure naučene"},
        {"sl", {"11", "5", "0"}, "n ur naučenih"},
    };
    for (const auto& [language, shown, text] : cases) {
        setLocale(language);
        for (const char* figures : shown) {
            EXPECT_EQ(i18nPlural("{amount} Stunden gelernt", {{"amount", "n"}},
                                 PluralCount::shown(QString(figures))),
                      text)
                << language << " " << figures;
        }
    }
    // Unlike the hours above, this row has a zero form, "Probeprüfung", which a shown "0" would
    // choose.
    setLocale("de");
    // Only a whole zero takes the zero form.
    EXPECT_EQ(
        i18nPlural("{amount} Module ausgewählt", {{"amount", "0,5"}}, PluralCount::shown(u"0,5")),
        "0,5 Module ausgewählt");
}

TEST(Translation, PutsANounBesideItsCountInTheCountsForm) {
    const struct {
        const char* language;
        int count;
        const char *questions, *points;
    } cases[] = {
        {"sl", 1, "1 vprašanje", "1 točka"},  {"sl", 2, "2 vprašanji", "2 točki"},
        {"sl", 3, "3 vprašanja", "3 točke"},  {"sl", 5, "5 vprašanj", "5 točk"},
        {"sl", 10, "10 vprašanj", "10 točk"}, {"sl", 17, "17 vprašanj", "17 točk"},
        {"hr", 1, "1 pitanje", "1 bod"},      {"hr", 3, "3 pitanja", "3 boda"},
        {"hr", 5, "5 pitanja", "5 bodova"},   {"hr", 21, "21 pitanje", "21 bod"},
        {"de", 1, "1 Frage", "1 Punkt"},      {"de", 10, "10 Fragen", "10 Punkte"},
        {"en", 1, "1 question", "1 point"},   {"en", 17, "17 questions", "17 points"},
    };
    for (const auto& [language, count, questions, points] : cases) {
        setLocale(language);
        // The count is passed twice: as a value it fills {amount}, as the last argument it picks
        // the form. Neither is derived from the other.
        EXPECT_EQ(i18nPlural("{amount} Fragen", {{"amount", count}}, count), questions);
        EXPECT_EQ(i18nPlural("{amount} Punkte", {{"amount", count}}, count), points);
    }
    // Nouns whose forms differ by more than a regular ending, such as "leti" for 2 and "let" for
    // 17 in Slovenian.
    const std::tuple<const char*, const char*, int, const char*> others[] = {
        {"sl", "{amount} Jahre", 17, "17 let"},      {"sl", "{amount} Jahre", 2, "2 leti"},
        {"hr", "{amount} Jahre", 17, "17 godina"},   {"hr", "{amount} Jahre", 3, "3 godine"},
        {"sl", "{amount} Monate", 4, "4 meseci"},    {"hr", "{amount} Monate", 11, "11 mjeseci"},
        {"en", "{amount} Schüler", 3, "3 students"}, {"sl", "{amount} Schüler", 5, "5 kandidatov"},
    };
    for (const auto& [language, source, count, expected] : others) {
        setLocale(language);
        EXPECT_EQ(i18nPlural(source, {{"amount", count}}, count), expected) << language;
    }
    // The next test reads a German text without choosing the language.
    setLocale("de");
}

TEST(Translation, TakesThePluralForZeroWhereThereIsNoZeroForm) {
    // German has no rule of its own for 0, so without a zero form in the row the count falls to
    // the general plural.
    EXPECT_EQ(i18nPlural("{amount} Stunden gelernt", {{"amount", 0}}, 0), "0 Stunden gelernt");
}

TEST(Translation, ShowsAnUnknownTextAsItIsAndReportsItOnce) {
    // The placeholder stays unfilled although its value is given. The report comes once per text
    // and process, so this text must not be asked for anywhere earlier in the same run.
    const auto ask = [] { EXPECT_EQ(intl("Servus {name}", {{"name", "Mia"}}), "Servus {name}"); };
    EXPECT_THAT(consoleOutputOf(ask), StartsWith("Translation for [Servus {name}] not found"));
    EXPECT_THAT(consoleOutputOf(ask), IsEmpty());
}

TEST(Translation, ShowsTheSourceTextAndReportsEveryTimeWhenAValueIsMissing) {
    // In English a returned source text can be told from the translation; in German the two are
    // the same.
    setLocale("en");
    const auto ask = [] {
        EXPECT_EQ(intl("Unbekannte Seite\n\n{value}", {{"name", 1}}),
                  "Unbekannte Seite\n\n{value}");
    };
    // The raw string expects a backslash and an "n": the report escapes line feeds and so stays on
    // one line.
    const auto report = StartsWith(R"(i18n error for "Unbekannte Seite\n\n{value}": no value for)");
    EXPECT_THAT(consoleOutputOf(ask), report);
    EXPECT_THAT(consoleOutputOf(ask), report);
}

TEST(Translation, ReportsAPluralAskedForInTheWrongWay) {
    const QString plural = "{amount} Module ausgewählt";
    // A text with plural forms needs a count, which intl() doesn't take.
    EXPECT_THAT(consoleOutputOf([&] { EXPECT_EQ(intl(plural, {{"amount", 2}}), plural); }),
                StartsWith("i18n error for"));
    // The zero form chosen by 0 contains no placeholder, yet the missing amount is still reported.
    // The mistake thus shows at any count.
    EXPECT_THAT(consoleOutputOf([&] { EXPECT_EQ(i18nPlural(plural, {}, 0), plural); }),
                StartsWith("i18nPlural error for"));
    // The opposite case: a count for a text that has no plural forms.
    EXPECT_THAT(consoleOutputOf([] { EXPECT_EQ(i18nPlural("Frage", {}, 2), "Frage"); }),
                StartsWith("i18nPlural error for"));
}

} // namespace
} // namespace quarn
