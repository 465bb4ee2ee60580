/*
 * Checks how the calendar joins date ranges, loads the ones it lacks and lays out a day. The
 * loading tests replace the fetch with a source that notes each range asked for and then waits
 * until the test answers that load by its number. This lets a test decide the order of answers and
 * failures, and compare the list of asked ranges with what should have been missing. The layout
 * test needs no source and works on entries alone.
 */
#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "core/failure.h"
#include "tests/support/log_capture.h"
#include "tests/support/waiting.h"
#include "ui/calendar/day_layout.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

// Without a time this is midnight, so the span {1, 10} ends as 10 March begins and touches {10,
// 20} without sharing a day with it.
DateTime march(int day, QTime time = {0, 0}) {
    return DateTime::local(QDate(2025, 3, day), time);
}

DateRanges days(std::initializer_list<std::pair<int, int>> spans) {
    DateRanges ranges;
    for (const auto& [first, last] : spans)
        ranges.push_back({march(first), march(last)});
    return ranges;
}

// Ranges are moments, not sets of days: {1, 5} and {6, 9} stay apart because the whole of 5 March
// lies between them. In the last case {2, 3} sits inside {1, 9} and must not shorten it, or {8,
// 12} would no longer connect.
TEST(DateRanges, JoinThoseThatOverlapOrTouch) {
    EXPECT_EQ(mergeRanges({}), days({}));
    EXPECT_EQ(mergeRanges(days({{5, 9}, {1, 5}})), days({{1, 9}}));
    EXPECT_EQ(mergeRanges(days({{1, 5}, {6, 9}})), days({{1, 5}, {6, 9}}));
    EXPECT_EQ(mergeRanges(days({{1, 9}, {2, 3}, {8, 12}})), days({{1, 12}}));
}

// The wanted range is 10 to 20 March. Covered ranges may reach beyond it, as 5 to 12 does, and may
// come unsorted, as in the last case.
TEST(DateRanges, MissOnlyTheGaps) {
    const std::pair<DateRanges, DateRanges> cases[] = {
        {{}, days({{10, 20}})},
        {days({{1, 31}}), {}},
        {days({{1, 10}, {20, 25}}), days({{10, 20}})},
        {days({{5, 12}, {18, 25}}), days({{12, 18}})},
        {days({{15, 16}, {12, 13}}), days({{10, 12}, {13, 15}, {16, 20}})},
    };
    for (const auto& [covered, missing] : cases)
        EXPECT_EQ(getMissingRanges({march(10), march(20)}, covered), missing);
}

/// A source whose loads end when the test says so.
struct ManualSource : QuarnCalendarDataSource {
    // The range is noted before the first wait, so a test sees it as soon as the load starts. An
    // empty title stands for a failure. Every answer carries the same id, so entries from several
    // loads count as one.
    Task<QuarnAppointments> fetchAppointments(DateRange range) override {
        asked.push_back(range);
        const QString title = co_await answers.emplace_back().task();
        if (title.isEmpty())
            throw Failure("offline");
        co_return {{.eventName = title, .examList = entity::ExamList{.id = "always the same"}}};
    }

    // Completing alone is not enough for the test to go on: the events are processed so that the
    // waiting load finishes and the next one can start.
    void answer(size_t load, const QString& title) {
        answers.at(load).complete(title);
        test::processEvents();
    }

    DateRanges asked;
    std::vector<Completer<QString>> answers;
};

// The second request lies inside the first and never causes a load. The third lacks 1 to 10 and 15
// to 31, which are fetched one at a time, each after the answer before it. The shared id leaves a
// single entry, with the title that came last.
TEST(CalendarDataSource, LoadsTheMissingRangesOneAfterAnother) {
    ManualSource source;
    launch(source.requestRange({march(10), march(15)}));
    launch(source.requestRange({march(11), march(12)}));
    launch(source.requestRange({march(1), march(31)}));
    EXPECT_EQ(source.asked, days({{10, 15}}));
    source.answer(0, "first");
    EXPECT_EQ(source.asked, days({{10, 15}, {1, 10}}));
    source.answer(1, "second");
    source.answer(2, "third");

    EXPECT_FALSE(source.isLoading());
    EXPECT_EQ(source.loadedRanges(), days({{1, 31}}));
    ASSERT_EQ(source.appointments().size(), 1);
    EXPECT_EQ(source.appointments()[0].eventName, "third");
}

TEST(CalendarDataSource, GoesOnAfterAFailureAndAsksForThatRangeAgain) {
    const test::LogCapture log;
    ManualSource source;
    launch(source.requestRange({march(1), march(10)}));
    launch(source.requestRange({march(1), march(20)}));
    // The second request still asks only for 10 to 20, although 1 to 10 has failed by then. The
    // request made afterwards finds 1 to 10 missing and asks for that alone.
    source.answer(0, "");
    source.answer(1, "second");
    EXPECT_THAT(log.text(), testing::HasSubstr("Error loading appointments for range"));
    launch(source.requestRange({march(1), march(20)}));
    EXPECT_EQ(source.asked, days({{1, 10}, {10, 20}, {1, 10}}));
}

TEST(CalendarDataSource, DropsALoadThatClearOvertook) {
    ManualSource source;
    launch(source.requestRange({march(1), march(10)}));
    source.clear();
    launch(source.requestRange({march(5), march(8)}));
    // The newer load is answered first, so the older answer arrives last and would win if arrival
    // order decided. The range 5 to 8 lies within 1 to 10, so it is asked for only because clear()
    // forgot the first request.
    source.answer(1, "fresh");
    source.answer(0, "stale");
    EXPECT_EQ(source.loadedRanges(), days({{5, 8}}));
    EXPECT_EQ(source.appointments().at(0).eventName, "fresh");
}

/// A source whose loads answer with the lessons that the test names, all on 5 March, or fail.
struct ScheduleSource : QuarnCalendarDataSource {
    // No list means a failure, while an empty list is a successful answer without lessons. The
    // name doubles as the id, so the same name in two loads is the same lesson.
    Task<QuarnAppointments> fetchAppointments(DateRange range) override {
        asked.push_back(range);
        const std::optional<QStringList> names = co_await answers.emplace_back().task();
        if (!names)
            throw Failure("server error");
        QuarnAppointments entries;
        for (const QString& name : *names)
            entries.append({.eventName = name,
                            .from = march(5, {8, 0}),
                            .examList = entity::ExamList{.id = name}});
        co_return entries;
    }

    void answer(size_t load, std::optional<QStringList> names) {
        answers.at(load).complete(std::move(names));
        test::processEvents();
    }

    QStringList shown() const {
        QStringList names;
        for (const QuarnAppointment& entry : appointments())
            names.append(entry.eventName);
        return names;
    }

    DateRanges asked;
    std::vector<Completer<std::optional<QStringList>>> answers;
};

TEST(CalendarDataSource, AReloadShowsWhatWasThereUntilItsAnswerTakesItsPlace) {
    ScheduleSource source;
    launch(source.requestRange({march(1), march(10)}));
    source.answer(0, QStringList{"Autobahn", "Nachtfahrt"});
    // A reload asks for a range that is already loaded. Its answer replaces the entries of that
    // range; merging by id would keep the cancelled lesson.
    launch(source.reload({march(1), march(10)}));
    EXPECT_EQ(source.shown(), (QStringList{"Autobahn", "Nachtfahrt"}));
    EXPECT_TRUE(source.isLoading());

    // The night drive was cancelled meanwhile.
    source.answer(1, QStringList{"Autobahn"});
    EXPECT_EQ(source.shown(), QStringList{"Autobahn"});
    EXPECT_FALSE(source.hasFailed());
}

TEST(CalendarDataSource, AFailedLoadKeepsTheEntriesAndCountsUntilARetryBringsItsRange) {
    ScheduleSource source;
    launch(source.requestRange({march(1), march(10)}));
    source.answer(0, QStringList{"Autobahn"});
    launch(source.reload({march(1), march(10)}));
    source.answer(1, std::nullopt);
    EXPECT_TRUE(source.hasFailed());
    EXPECT_EQ(source.shown(), QStringList{"Autobahn"});

    // Another range that arrives does not make up for the failed one.
    launch(source.requestRange({march(10), march(20)}));
    source.answer(2, QStringList{});
    EXPECT_TRUE(source.hasFailed());

    launch(source.retry());
    // In order: the first load, the failed reload, the other range, and the retry, which asks only
    // for the range that failed.
    EXPECT_EQ(source.asked, days({{1, 10}, {1, 10}, {10, 20}, {1, 10}}));
    source.answer(3, QStringList{"Autobahn", "Überland"});
    EXPECT_FALSE(source.hasFailed());
    EXPECT_EQ(source.shown(), (QStringList{"Autobahn", "Überland"}));
}

TEST(DayLayout, SharesTheWidthAmongOverlappingEntries) {
    const auto at = [](int from, int to) {
        const DateTime midnight = march(12);
        return CalendarEntry{.start = midnight + std::chrono::hours(from),
                             .end = midnight + std::chrono::hours(to)};
    };
    // Hours count from midnight of 12 March, so negative ones belong to the day before and 26 is
    // 2:00 on the next. Entry 0 ends exactly at midnight and gets no slot.
    const CalendarEntries entries{at(-5, 0), at(-2, 1),  at(8, 12),  at(9, 10),
                                  at(9, 11), at(10, 11), at(12, 12), at(23, 26)};
    using Slots = std::vector<DaySlot>;
    // A slot holds the entry's index, its first and last minute, its column and the number of
    // columns. Entry 5 reuses column 1 because entry 3 ends at minute 600, just as it starts.
    // Entry 6 has no length and is stretched to 20 minutes, and entry 7 is cut at 1440.
    EXPECT_EQ(layOutDay(entries, {2025, 3, 12}, 3, 20), (Slots{{1, 0, 60},
                                                               {2, 480, 720, 0, 3},
                                                               {3, 540, 600, 1, 3},
                                                               {4, 540, 660, 2, 3},
                                                               {5, 600, 660, 1, 3},
                                                               {6, 720, 740},
                                                               {7, 1380, 1440}}));
    // With two columns, entries 3, 4 and 5 no longer fit beside entry 2. They share one slot
    // without an index, which spans from the earliest start, 540, to the latest end, 660.
    EXPECT_EQ(layOutDay(entries, {2025, 3, 12}, 2, 20), (Slots{{1, 0, 60},
                                                               {2, 480, 720, 0, 2},
                                                               {{}, 540, 660, 1, 2},
                                                               {6, 720, 740},
                                                               {7, 1380, 1440}}));
}

} // namespace

} // namespace quarn
