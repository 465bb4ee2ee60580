/*
 * Lays the drives out as one lazy list in which a header precedes the drives of each inspection
 * list. splitLogbookEntriesIntoLists does the grouping, rowsOf flattens its result into ListRows,
 * and the LazyList asks by index for element, key and header flag. A row without an entry is a
 * header, and that one test decides everywhere which of the two it is. A list's date sets the look
 * of its header and is passed on to its cards as a flag.
 */
#include "app/screens/homepage/logbook_tab/list/logbook_detail_entries.h"

#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/list/logbook_entry_list_card.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/widgets/page/error_screen.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

#include <QHash>

namespace quarn {
namespace {

constexpr QColor kDeepOrange = argb(0xFFFF5722);

struct TripHeader {
    Ref<V2LogbookInspectionTrip> trip;

    Element build(Context& context) const {
        // A list with a date is green, an open one orange. The ink is derived from the fill, so
        // text and icon stay readable on either colour and in both themes.
        const QColor green = argb(context.theme().isLight() ? 0xFF34C759 : 0xFF30D158);
        const QColor fill = trip->date ? green : kDeepOrange;
        const QColor ink = readableOn(fill);
        const Element bar = Box{.color = fill,
                                .radii = 12,
                                .padding = {16, 10},
                                .child = Styled{.text = TextStyle::titleSmall.withColor(ink),
                                                .iconColor = ink,
                                                .child = content()}};
        // The outer box fills the margin and the bar's rounded corners with the page's colour.
        return Box{.color = context.theme().scaffoldColor(), .padding = {0, 8, 0, 4}, .child = bar};
    }

    Element content() const {
        // A list without a total counts as 0. An open list shows its progress towards 1000 km in
        // place of its name; a dated one shows name, total and a check mark.
        const QString total = wholeKilometers(trip->totalKilometers.value_or(0));
        if (!trip->date)
            return Text{.text = intl("{amount} km von 1000 km", {{"amount", total}}),
                        .maxLines = 1};
        return Row{{.spacing = 8},
                   Expanded{Text{.text = trip->designation, .maxLines = 1}},
                   Text{total + " km", TextStyle().bold()},
                   Icon{.icon = Icons::checkCircle, .size = 16}};
    }
};

/// A drive or, without one, the header of its list.
struct ListRow {
    Ref<V2LogbookInspectionTrip> trip;
    Ref<V2LogbookEntry> entry;
    Radii radii;
    /// Its identity, so that a drive put in front of the list leaves the rows in view where they
    /// are. Unique even where two records share an id, as drives saved offline may.
    QString key;
};

QList<ListRow> rowsOf(const QList<SplitLogbookList>& lists) {
    QList<ListRow> rows;
    QHash<QString, int> seen;
    const auto add = [&](ListRow row) {
        // The prefix keeps a drive and a list apart even if an id equals a type.
        const QString identity = row.entry ? "drive:" + row.entry->id : "trip:" + row.trip->type;
        // A missing hash entry starts at 0, so the first row with an identity keeps it plain and
        // later ones are numbered: two drives with the id 7 get "drive:7" and "drive:7#1".
        const int earlier = seen[identity]++;
        row.key = earlier ? identity + '#' + QString::number(earlier) : identity;
        rows.append(std::move(row));
    };
    for (const auto& [trip, entries] : lists) {
        // The header is added before its drives and also for a list that has none.
        add({trip});
        // The corners depend on the place within the group, so each list of drives is rounded as a
        // block of its own.
        for (qsizetype index = 0; index < entries.size(); ++index)
            add({trip, entries[index], groupRadii(index, entries.size())});
    }
    return rows;
}

} // namespace

Element LogbookDetailEntries::build(Context& context) const {
    const Ref<V2Logbook>& logbook = context.of<ApiProvider>().logbook();
    if (!logbook)
        return ErrorScreen{"logbook is null"};
    const QList<ListRow> rows =
        rowsOf(V2LogbookExtension::splitLogbookEntriesIntoLists(*logbook, entries));
    // Captured by value here and in the callbacks below, because the list calls them after build
    // has returned. QList shares its data, so the copies are cheap and all see the same rows.
    const auto build = [rows](int index) -> Element {
        const ListRow& row = rows[index];
        if (!row.entry)
            return TripHeader{row.trip};
        return LogbookEntryListCard{row.entry, row.radii, row.trip->date.has_value()};
    };
    return LazyList{.count = int(rows.size()),
                    .builder = build,
                    .keyOf = [rows](int index) { return rows[index].key; },
                    .isHeader = [rows](int index) { return !rows[index].entry; },
                    .padding = {16, 0, 16, 88}, // Room for the floating button.
                    .spacing = 4,
                    .maxWidth = optimalMaxScreenWidth};
}

} // namespace quarn
