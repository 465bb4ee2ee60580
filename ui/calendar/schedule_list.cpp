/*
 * Lists the entries by day, with a header before each month. `rowsOf` flattens the entries into
 * rows at every build, and the list, its keys and the scroll listener all address those rows by
 * index. The first build that has rows brings the list to the controller's day; after that,
 * scrolling sets the day. The height is trimmed to whole rows, which ties the constants below to
 * the way that rows are built.
 */
#include "intl_extractor/intl.h"
#include "ui/calendar/calendar_modes.h"
#include "ui/calendar/day_label.h"
#include "ui/controls/empty_view.h"
#include "ui/kit.h"

#include <cmath>

namespace quarn {
namespace {

constexpr double kDayColumnWidth = 64;
// `wholeRowsWithin` adds up these heights without measuring, so they must agree with what `row`
// and `monthHeader` build.
constexpr double kEntryHeight = 60;
constexpr double kMonthHeaderHeight = 50;
/// Above the first entry of a day, and below each entry.
constexpr double kDayGap = 10;
constexpr double kEntryGap = 4;
constexpr double kListEnd = 8;

/// An entry on one of its days or, without an entry, the header of that day's month.
struct ScheduleRow {
    QDate day;
    // An index into the props' entries, valid for the entries that the rows were made from.
    std::optional<int> entry;
    bool startsDay = false;
};

// The map sorts by day and keeps entries of the same day in the order they were added, which is by
// start.
std::vector<ScheduleRow> rowsOf(const CalendarEntries& entries) {
    std::multimap<QDate, int> byDay;
    for (int index = 0; index < int(entries.size()); ++index) {
        QDate day = entries[index].start.localDate();
        // The first day is added before the test, so an entry without a length still gets its row.
        // One from the 3rd at 22:00 to the 5th at 02:00 gets three; one that ends at midnight gets
        // none for the day that begins then.
        do {
            byDay.emplace(day, index);
            day = day.addDays(1);
        } while (DateTime::local(day) < entries[index].end);
    }
    std::vector<ScheduleRow> rows;
    QDate previous;
    for (const auto& [day, entry] : byDay) {
        // The header borrows the day of the first entry below it, so the rows stay sorted by day
        // for the search in `firstRowFrom`.
        if (!previous.isValid() || startOfMonth(day) != startOfMonth(previous))
            rows.push_back({day});
        rows.push_back({day, entry, day != previous});
        previous = day;
    }
    return rows;
}

class ScheduleListState : public State<ScheduleList> {
    void init() override {
        m_scroll.listen(this, [this] {
            const int first = m_scroll.metrics().firstVisible;
            // The metrics may stem from an earlier layout, so the index is checked against the
            // present rows.
            if (first >= 0 && first < int(m_rows.size()))
                props().controller->setDay(m_rows[first].day);
        });
    }

    Element build() override {
        m_rows = rowsOf(props().entries);
        // Returns before the list counts as positioned, so that the jump waits for the first
        // entries. While they load, no notice claims that there are none.
        if (m_rows.empty())
            return when(!props().isLoading, Center{EmptyView{Icons::event, intl("Keine Termine")}});
        // Happens once: later rebuilds, such as those after new entries, must not pull the list
        // from where the user has scrolled.
        if (!std::exchange(m_isPositioned, true)) {
            m_firstRow = firstRowFrom(props().controller->displayDate().date());
            m_scroll.jumpToIndex(m_firstRow);
        }
        const Element list = LazyList{.count = int(m_rows.size()),
                                      .builder = [this](int index) { return row(m_rows[index]); },
                                      .keyOf = [this](int index) { return keyOf(m_rows[index]); },
                                      .controller = &m_scroll,
                                      .padding = {0, 0, 16, kListEnd},
                                      .maxWidth = 1000};
        return LayoutBuilder{[this, list](const Constraints& room) -> Element {
            // Without a limit on the height, nothing is cut off and there is nothing to trim.
            if (!std::isfinite(room.maxHeight))
                return list;
            return Align{Alignment::topCenter,
                         SizedBox{kInfinite, wholeRowsWithin(room.maxHeight), list}};
        }};
    }

    /// How much of `room` whole rows fill, down from the first one shown or, where the list ends
    /// before, up from its end: so that the list comes to rest without a row cut in half. What is
    /// left stays empty below.
    double wholeRowsWithin(double room) const {
        const auto heightOf = [](const ScheduleRow& row) {
            // The first entry of a day takes 10 + 60 + 4 = 74, a further one 64.
            return row.entry ? (row.startsDay ? kDayGap : 0) + kEntryHeight + kEntryGap
                             : kMonthHeaderHeight;
        };
        double taken = 0;
        // With a room of 300, a header, a day's first entry and two more take 50 + 74 + 64 + 64 =
        // 252; another 64 would not fit, so 252 is the height. If not even one row fits, the whole
        // room is used.
        for (size_t index = size_t(m_firstRow); index < m_rows.size(); ++index) {
            if (taken + heightOf(m_rows[index]) > room)
                return taken > 0 ? taken : room;
            taken += heightOf(m_rows[index]);
        }
        // The rows ran out before the room did, so the list rests at its end, where its bottom
        // padding counts too.
        taken = kListEnd;
        for (size_t index = m_rows.size(); index-- > 0;) {
            if (taken + heightOf(m_rows[index]) > room)
                return taken > kListEnd ? taken : room;
            taken += heightOf(m_rows[index]);
        }
        // All rows fit at once.
        return room;
    }

    // Finds the first row on or after `day`, a month's header before its entries. If all lie
    // earlier, it is the last row. There must be at least one row.
    int firstRowFrom(QDate day) const {
        const auto found = std::ranges::lower_bound(m_rows, day, {}, &ScheduleRow::day);
        return int(std::min(found, m_rows.end() - 1) - m_rows.begin());
    }

    // An entry that lasts several days has several rows, so its id alone would not be unique. A
    // header goes by its month, and keeps its key when an earlier day joins that month.
    QString keyOf(const ScheduleRow& row) const {
        return row.entry ? row.day.toString(Qt::ISODate) + props().entries[*row.entry].id
                         : row.day.toString(u"yyyy-MM");
    }

    Element row(const ScheduleRow& row) const {
        if (!row.entry)
            return monthHeader(row.day);
        // Copies the card's function, so that the builder does not hold on to the entries.
        // `hidden` stays 0, as these cards do not follow the scrolling.
        const auto card = [make = props().entries[*row.entry].card](const Constraints& room) {
            return make({room.biggest()});
        };
        // The day's column keeps its width without a label, so that the cards of a day line up.
        return Padding{{0, row.startsDay ? kDayGap : 0.0, 0, kEntryGap},
                       Row{SizedBox{kDayColumnWidth, {}, when(row.startsDay, DayLabel{row.day})},
                           Expanded{SizedBox{kInfinite, kEntryHeight, LayoutBuilder{card}}}}};
    }

    Element monthHeader(QDate day) const {
        const TextStyle style{.color = colors().primary, .size = 19, .weight = QFont::Medium};
        return Box{.height = kMonthHeaderHeight,
                   .padding = {21, 0},
                   .child = Row{{.spacing = 16},
                                Icon{Icons::calendarMonth, colors().primary, 22},
                                Text{monthAndYear(day), style}}};
    }

    ScrollController m_scroll;
    // Made anew by each build, and read by the list's builder and the scroll listener in between.
    std::vector<ScheduleRow> m_rows;
    bool m_isPositioned = false;
    /// The row that the list was first brought to.
    int m_firstRow = 0;
};

} // namespace

StatePtr ScheduleList::createState() const {
    return std::make_unique<ScheduleListState>();
}

} // namespace quarn
