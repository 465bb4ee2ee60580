#pragma once

#include "intl_extractor/app_localizations.h"
#include "intl_extractor/locale.h"

#include <vector>

namespace quarn {

/// One row of a catalogue file: the German source text and its wording in the file's language.
struct CatalogueRow {
    QString source;
    TextForms forms;
};

/// The rows of de.json, en.json, hr.json or sl.json. Throws `std::runtime_error` for another
/// language.
std::vector<CatalogueRow> readCatalogue(const QString& languageCode);

/// One language's column of kit_words.json: the words of pickers, menus and window controls.
std::vector<CatalogueRow> readKitWords(const QString& languageCode);

/// Both together, read when the language is first used and kept from then on. Safe on any thread.
const AppLocalizations& lookupAppLocalizations(const Locale& locale);

/// Starts reading the catalogue of `locale` on a thread of its own, so that the start does other
/// work meanwhile; `lookupAppLocalizations` then waits for it.
void prepareAppLocalizations(const Locale& locale);

} // namespace quarn
