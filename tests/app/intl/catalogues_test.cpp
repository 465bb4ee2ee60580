/*
 * Holds the translation files to the German one, whose source texts are the reference for every
 * other language. The helpers read a language's rows afresh from its catalogue and the kit's
 * words, and the parameterised tests run the same rules over German, English, Croatian and
 * Slovenian: same rows, plural forms, placeholders, blanks, markup and emoji. The last test turns
 * to the lookup at run time and compares its answers with the rows of the file.
 */
#include "app/intl/catalogues.h"
#include "intl_extractor/intl_key.h"
#include "intl_extractor/placeholders.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace quarn {
namespace {

/// Every row of a language: its catalogue, then its column of the kit's words.
std::vector<CatalogueRow> allRows(const QString& language) {
    std::vector<CatalogueRow> rows = readCatalogue(language);
    // The catalogue's rows stay in front of the kit's, which matters wherever the first of two
    // rows with the same source text wins.
    std::ranges::move(readKitWords(language), std::back_inserter(rows));
    return rows;
}

std::map<QString, TextForms> formsBySource(const QString& language) {
    std::map<QString, TextForms> forms;
    for (const CatalogueRow& row : allRows(language)) {
        // emplace leaves an existing entry alone, so the earlier row is kept when a source text
        // occurs twice.
        forms.emplace(row.source, row.forms);
    }
    return forms;
}

TEST(GermanCatalogue, AnswersEachSourceTextWithItself) {
    for (const CatalogueRow& row : allRows("de")) {
        EXPECT_EQ(row.forms.other, row.source);
    }
}

TEST(GermanCatalogue, SharesNoKeyBetweenTwoRows) {
    std::map<quint32, QString> sources;
    for (const CatalogueRow& row : allRows("de")) {
        // When the number is taken, emplace inserts nothing and returns the entry already there,
        // so holder names the row that had the key first. Texts that differ just in their blanks
        // collide as well, since the key ignores these.
        const auto [holder, isNew] = sources.emplace(intlKeyNumber(row.source), row.source);
        EXPECT_TRUE(isNew) << qUtf8Printable(row.source) << " has the key of "
                           << qUtf8Printable(holder->second);
    }
}

// GoogleTest builds a new fixture for each test and parameter, and GetParam() already works while
// the members are initialised. So rows holds the language under test before the body runs.
class Catalogue : public testing::TestWithParam<const char*> {
protected:
    const std::vector<CatalogueRow> rows = allRows(GetParam());
};

TEST_P(Catalogue, HasExactlyTheGermanRowsWithTheirPluralForms) {
    const auto translated = formsBySource(GetParam());
    for (const auto& [source, german] : formsBySource("de")) {
        SCOPED_TRACE(source.toStdString());
        // Has to be an ASSERT: at() below throws for a source text that the language lacks.
        ASSERT_TRUE(translated.contains(source));
        EXPECT_EQ(translated.at(source).one.has_value(), german.one.has_value());
        EXPECT_EQ(translated.at(source).zero.has_value(), german.zero.has_value());
        // Each form that the language's rule can choose: "2 vprašanji", "3 pitanja".
        const QString language = GetParam();
        // A German "one" marks a row as plural. Slovenian then needs both "two" and "few",
        // Croatian just "few", and German and English must have neither. A row without a German
        // "one" may have none of them in any language.
        const TextForms& forms = translated.at(source);
        EXPECT_EQ(forms.two.has_value(), german.one && language == "sl");
        EXPECT_EQ(forms.few.has_value(), german.one && (language == "sl" || language == "hr"));
    }
    // The loop runs over the German rows and can't notice an additional one; this count does, for
    // the catalogue without the kit's words. Adding or removing a row means changing the number
    // and all four languages together.
    EXPECT_EQ(readCatalogue(GetParam()).size(), 846U);
}

/// Texts that no language translates: names, and the technical causes of an error page.
const std::set<QString> kNames = {"education is null", "Facebook",        "Google Maps",
                                  "Instagram",         "pelto",           "Pelto",
                                  "Snapchat",          "student is null", "YouTube"};

/// Words that a language writes as German does.
const std::map<QString, std::set<QString>> kSharedWords = {
    {"en",
     {"B Code 96", "Bus", "Debug", "Design", "Details", "Feedback", "Info", "Login", "Minute",
      "Module", "Moped", "Okay", "Pause", "Serif", "Standard", "Start", "Super!", "System",
      "Theme"}},
    {"hr",
     {"Auto", "Datum", "Info", "Katalog {value}", "Kontakt", "Moped", "Serif", "Standard", "Super!",
      "Telefon", "Traktor", "Ups"}},
    {"sl",
     {"Datum", "Info", "Katalog {value}", "Kontakt", "Moped", "Serif", "Standard", "Super!",
      "Telefon", "Traktor", "Ups"}},
};

TEST(Catalogues, TranslateEveryTextButNamesCodesAndSharedWords) {
    // A code has no two small letters in a row: "HFL 1", "C95+", "HKfD", "M2 PzFD".
    static const QRegularExpression word(R"(\p{Ll}{2})");
    // The keys of this map are also the list of languages checked. German is absent because its
    // texts equal their sources by rule.
    for (const auto& [language, shared] : kSharedWords) {
        for (const auto& [source, forms] : allRows(language)) {
            // "Bus" contains "us" and therefore needs an entry in one of the two lists, while
            // "C95+" may stay as it is without one. The lists permit an equal text but don't
            // demand it.
            if (forms.other == source && word.match(source).hasMatch())
                EXPECT_TRUE(kNames.contains(source) || shared.contains(source))
                    << language.toStdString() << " leaves in German: " << qUtf8Printable(source);
        }
    }
}

TEST_P(Catalogue, LeavesOnlyTheEmptyRowEmpty) {
    for (const auto& [source, forms] : rows) {
        // A form that the row doesn't have is replaced by the source text, which passes by
        // comparison with itself. So just the forms present are really tested.
        for (const QString& text :
             {forms.other, forms.one.value_or(source), forms.zero.value_or(source),
              forms.two.value_or(source), forms.few.value_or(source)}) {
            EXPECT_EQ(text.trimmed().isEmpty(), source.isEmpty()) << qUtf8Printable(source);
        }
    }
}

TEST_P(Catalogue, KeepsThePlaceholdersOfTheGermanText) {
    for (const auto& [source, forms] : rows) {
        SCOPED_TRACE(source.toStdString());
        const QStringList expected = placeholdersOf(source);
        // The zero form is left out here since it may drop the number: "{amount} Module
        // ausgewählt" becomes "Probeprüfung" for 0.
        for (const QString& text : {forms.other, forms.one.value_or(source),
                                    forms.two.value_or(source), forms.few.value_or(source)}) {
            EXPECT_EQ(placeholdersOf(text), expected);
            // Two braces for each placeholder found. A stray one, as in "{value", would not have
            // to show up in the list of placeholders but upsets this count.
            EXPECT_EQ(text.count(u'{') + text.count(u'}'), 2 * expected.size());
        }
        // A zero form, where there is one, is a fixed text without any placeholder.
        EXPECT_FALSE(forms.zero && forms.zero->contains(u'{'));
    }
}

TEST_P(Catalogue, KeepsTheBlanksByWhichScreensJoinPiecesOfASentence) {
    for (const auto& [source, forms] : rows) {
        SCOPED_TRACE(source.toStdString());
        // A piece such as "von " is glued to its neighbour as it stands; losing the blank would
        // run two words together, and an extra one would leave a gap.
        EXPECT_EQ(forms.other.startsWith(u' '), source.startsWith(u' '));
        EXPECT_EQ(forms.other.endsWith(u' '), source.endsWith(u' '));
    }
}

TEST_P(Catalogue, KeepsMarkupAndEmoji) {
    for (const auto& [source, forms] : rows) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_EQ(forms.other.count(u'*'), source.count(u'*'));
        // Works on whole code points because a QString stores most emoji as two units. Letters
        // with accents, typographic quotes and the euro sign lie below 0x2600 and are dropped;
        // what remains must agree in number and order.
        const auto emojiOf = [](const QString& text) {
            QList<uint> codePoints = text.toUcs4();
            codePoints.removeIf([](uint codePoint) { return codePoint < 0x2600; });
            return codePoints;
        };
        EXPECT_EQ(emojiOf(forms.other), emojiOf(source));
    }
}

/// Read ahead on another thread, or on first use: either way one catalogue per language, whose
/// texts are those of the file, and an unknown language fails for every caller.
TEST(AppLocalizationsLookup, GivesTheSameCatalogueWhetherReadAheadOrNot) {
    prepareAppLocalizations({"en"});
    // Preparing an unknown language must not throw here; the failure surfaces when the catalogue
    // is looked up below.
    prepareAppLocalizations({"xx"});
    const AppLocalizations& english = lookupAppLocalizations({"en"});
    const AppLocalizations& croatian = lookupAppLocalizations({"hr"});
    // Preparing a language already looked up must not replace its catalogue, or the reference
    // taken above would no longer be the one handed out. The addresses are compared for that
    // reason.
    prepareAppLocalizations({"hr"});

    EXPECT_EQ(&lookupAppLocalizations({"en"}), &english);
    EXPECT_EQ(&lookupAppLocalizations({"hr"}), &croatian);
    EXPECT_EQ(english.localeName(), "en");
    for (const auto& [localizations, language] : {std::pair{&english, "en"}, {&croatian, "hr"}}) {
        // The insertion comes first in the condition below, so rows that are then skipped are
        // recorded too, and a later row with the same text can't be mistaken for the valid one.
        // Plural rows and rows with placeholders are skipped because translate() gets neither a
        // count nor values here.
        std::set<QString> seen;
        for (const CatalogueRow& row : allRows(language)) {
            // The earlier of two rows with one source text stays.
            if (!seen.insert(row.source).second || row.forms.one ||
                !placeholdersOf(row.source).isEmpty())
                continue;
            EXPECT_EQ(localizations->translate(row.source, {}, std::nullopt), row.forms.other)
                << language << ": " << qUtf8Printable(row.source);
        }
    }
    for (int caller = 0; caller < 2; ++caller)
        EXPECT_THROW(lookupAppLocalizations({"xx"}), std::runtime_error);
}

// The language becomes the end of the test's name, as in KeepsMarkupAndEmoji/hr. GoogleTest
// accepts no hyphen there, so a tag like "de-AT" could not be used unchanged.
INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::Values("de", "en", "hr", "sl"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace quarn
