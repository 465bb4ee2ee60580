/*
 * Maps the codes of exam models to an icon and a German description that is translated when it is
 * read. The constant array is the source; the first call of `examModelInfo` turns it into a map
 * that then stays for the life of the program. `additionalInfo` looks a model up there by its
 * first abbreviation and falls back on a help icon when it finds nothing.
 */
#include "app/widgets/records/exam_model_info.h"

#include "app/models/records/catalog.h"
#include "intl_extractor/intl.h"
#include "ui/theme/icons.h"

namespace quarn {

namespace {

// Holds plain pointers to string literals, which live as long as the program. The description is
// also the text handed to `intl`, so changing its wording changes what is looked up for
// translation.
struct KnownExamModel {
    const char* code;
    IconData icon;
    const char* germanDescription;
};

// Codes are matched exactly, including case, spaces and signs, so "C95", "C95+" and "C95P" are
// three entries. Each code must stay unique, while descriptions may repeat: "S" and "STP" both
// read "Stapler".
constexpr KnownExamModel knownExamModels[] = {
    {"GW", Icons::school, "Grundwissen"},
    {"A", Icons::twoWheeler, "Motorrad"},
    {"B", Icons::directionsCar, "Auto"},
    {"BE", Icons::rvHookup, "Auto-Anhänger"},
    {"C", Icons::localShipping, "LKW"},
    {"D", Icons::directionsBus, "Bus"},
    {"E", Icons::rvHookup, "Anhänger"},
    {"F", Icons::agriculture, "Traktor"},
    {"AM", Icons::moped, "Moped"},
    {"FL", Icons::school, "Fahrlehrer-Assistent"},
    {"S", Icons::forklift, "Stapler"},
    {"K", Icons::precisionManufacturing, "Kran"},
    {"PK", Icons::precisionManufacturing, "Portalkran"},
    {"LK", Icons::forklift, "Ladekran"},
    {"TK", Icons::forklift, "Turmdrehkran"},
    {"FK", Icons::precisionManufacturing, "Fahrzeugkran"},
    {"KK", Icons::precisionManufacturing, "Kombikran"},
    {"UST", Icons::menuBook, "Stapler-Unterweisung"},
    {"DS", Icons::slideshow, "Stapler-Demo"},
    {"DK", Icons::slideshow, "Kran-Demo"},
    {"C95", Icons::localShipping, "C95"},
    {"D95", Icons::directionsBus, "D95"},
    {"C95+", Icons::localShipping, "C95+"},
    {"D95+", Icons::directionsBus, "D95+"},
    {"C95P", Icons::localShipping, "C95 Praxis"},
    {"D95P", Icons::directionsBus, "D95 Praxis"},
    {"HKfD", Icons::shield, "HKfD"},
    {"HKfD Erg", Icons::add, "HKfD Ergänzung"},
    {"HKfD_2025", Icons::calendarToday, "HKfD 2025"},
    {"ADR_2025", Icons::calendarToday, "ADR 2025"},
    {"HKfD F", Icons::shield, "HKfD F"},
    {"M2 PzFD", Icons::shield, "M2 PzFD"},
    {"M2 HKfD", Icons::shield, "M2 HKfD"},
    {"M1/M2", Icons::shield, "M1/M2"},
    {"M3", Icons::shield, "M3"},
    {"HFL 1", Icons::school, "HFL 1"},
    {"HFL 2", Icons::school, "HFL 2"},
    {"HFL 3", Icons::school, "HFL 3"},
    {"HFL 4", Icons::school, "HFL 4"},
    {"HFL A", Icons::school, "HFL A"},
    {"MILIZ", Icons::gavel, "MILIZ"},
    {"LG-B/V", Icons::menuBook, "LG-B/V"},
    {"LG-CP", Icons::menuBook, "LG-CP"},
    {"GW1", Icons::school, "GW1"},
    {"GW2", Icons::school, "GW2"},
    {"VZ", Icons::bookmark, "VZ"},
    {"C1", Icons::localShipping, "LKW leicht (C1)"},
    {"D1", Icons::directionsBus, "Bus klein (D1)"},
    {"C1E", Icons::rvHookup, "C1 mit Anhänger (C1E)"},
    {"CE", Icons::rvHookup, "C mit Anhänger (CE)"},
    {"DE", Icons::rvHookup, "D mit Anhänger (DE)"},
    {"D1E", Icons::rvHookup, "D1 mit Anhänger (D1E)"},
    {"C195", Icons::localShipping, "C195"},
    {"D195", Icons::directionsBus, "D195"},
    {"Code-96", Icons::rvHookup, "B Code 96"},
    {"Code-111", Icons::twoWheeler, "B Code 111 (125er)"},
    {"AK", Icons::twoWheeler, "A-Kurs"},
    {"AL", Icons::twoWheeler, "A-Lehrgang"},
    {"A Upgrade", Icons::upgrade, "A-Aufstieg"},
    {"MPA A", Icons::school, "Mehrphasenausbildung A"},
    {"MPA B", Icons::school, "Mehrphasenausbildung B"},
    {"AM MA", Icons::moped, "AM Ausbildung"},
    {"ADR", Icons::shield, "ADR Gefahrgut"},
    {"GG", Icons::shield, "Gefahrgut"},
    {"BKF", Icons::work, "Berufskraftfahrer"},
    {"ALLG", Icons::info, "Allgemein"},
    {"UBK", Icons::menuBook, "Unternehmensbez. Kenntnisse"},
    {"BGGR", Icons::shield, "Gefahrgut-Regelwerk"},
    {"GQF", Icons::school, "Grundqualifikation"},
    {"GewC", Icons::gavel, "Gewerberecht"},
    {"KFZ", Icons::directionsCar, "Kraftfahrzeug"},
    {"STP", Icons::forklift, "Stapler"},
    {"KRAN", Icons::precisionManufacturing, "Kran"},
    {"TKRAN", Icons::precisionManufacturing, "Turmdrehkran"},
    {"SKRAN", Icons::precisionManufacturing, "Sonderkran"},
};

// The lambda keeps the bare pointer, not a copy of the text, so pass string literals or other text
// that outlives every copy of the result.
ExamModelAdditionalInfo translated(IconData icon, const char* germanDescription) {
    return {icon, [germanDescription] { return intl(germanDescription); }};
}

} // namespace

const OrderedMap<QString, ExamModelAdditionalInfo>& examModelInfo() {
    // Initialised once, on the first call, which C++ makes safe across threads. The returned
    // reference stays valid for later callers.
    static const auto table = [] {
        OrderedMap<QString, ExamModelAdditionalInfo> infos;
        for (const auto& [code, icon, description] : knownExamModels)
            infos.insert(code, translated(icon, description));
        return infos;
    }();
    return table;
}

// The empty case must be handled first, because `begin()` of an empty map has no element to read.
// Such a model is shown as "Unbekannt", translated.
ExamModelAdditionalInfo ExamModelInfoExtension::additionalInfo(const V2ExamModel& examModel) {
    if (examModel.abbreviations.isEmpty())
        return translated(Icons::helpOutline, "Unbekannt");
    // The code is copied, and copied again into the fallback's lambda, so the description can be
    // read after the exam model is gone. "B" gives the car and "Auto"; a code outside the table,
    // such as "b", gives the help icon and "b" itself, untranslated.
    const QString code = examModel.abbreviations.begin()->second;
    return examModelInfo().value(code, {Icons::helpOutline, [code] { return code; }});
}

} // namespace quarn
