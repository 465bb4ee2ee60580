/*
 * Keeps the appointments of a calendar and loads them range by range as they are asked for.
 * `requestRange` queues what is neither loaded nor pending, and one loader works through the
 * queue, moving each range to the loaded or the failed ones. `reload` and `clear` raise a counter
 * by which a loader still waiting for an answer notices that its queue is gone. The sources below
 * supply the entries, by a request or at construction.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"

#include "app/models/extensions/course_lessons.h"
#include "app/models/records/appointments.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "core/format.h"
#include "core/log.h"

#include <QHash>

namespace quarn {
namespace {

// Drops the time of day, so requests are made by whole local days.
QString formatDate(DateTime time) {
    return kGermanDayFormat.format(time.localDate());
}

} // namespace

Task<> QuarnCalendarDataSource::requestRange(DateRange range) {
    // Pending ranges count as covered, so nothing is requested twice. A range that is wholly
    // pending therefore returns at once, without waiting for its entries. Failed ranges do not
    // count and are requested again.
    DateRanges covered = m_loadedRanges;
    covered.insert(covered.end(), m_pendingRanges.begin(), m_pendingRanges.end());
    const DateRanges missing = getMissingRanges(range, covered);
    if (missing.empty())
        co_return;
    // Read before the queue grows; afterwards it could no longer tell whether a loader is already
    // running.
    const bool wasLoading = isLoading();
    m_pendingRanges.insert(m_pendingRanges.end(), missing.begin(), missing.end());
    if (!wasLoading)
        m_loading = loadPendingRanges();
    // A copy of its own, since `m_loading` may be replaced by a new loader while this one is
    // awaited.
    const Task<> loading = *m_loading;
    notifyListeners();
    co_await loading;
}

Task<> QuarnCalendarDataSource::loadPendingRanges() {
    const int clearings = m_clearings;
    while (isLoading()) {
        // Copied, as the queue may change during the request. The range stays queued until the
        // answer is there, so that it goes on counting as covered.
        const DateRange range = m_pendingRanges.front();
        std::optional<QuarnAppointments> entries;
        try {
            entries = co_await fetchAppointments(range);
        } catch (const std::exception& failure) {
            logDebug(QString("Error loading appointments for range %1 - %2: %3")
                         .arg(range.start.toIso8601(), range.end.toIso8601(), failure.what()));
        }
        // After a clearing the queue belongs to a newer loader, so this one must neither remove
        // its front nor store the outdated answer.
        if (clearings != m_clearings)
            co_return;
        m_pendingRanges.erase(m_pendingRanges.begin());
        // No value means a failure; an empty list is a valid answer and makes the range loaded.
        // After a failure the loader goes on with the next range.
        if (!entries) {
            m_failedRanges.push_back(range);
            notifyListeners();
            continue;
        }
        m_loadedRanges.push_back(range);
        m_loadedRanges = mergeRanges(m_loadedRanges);
        // A failed range is forgotten once the loaded ones cover it together, even if it was
        // loaded in two parts.
        std::erase_if(m_failedRanges, [this](const DateRange& failed) {
            return getMissingRanges(failed, m_loadedRanges).empty();
        });
        replaceAppointments(range, *entries);
    }
}

Task<> QuarnCalendarDataSource::retry() {
    // Emptied before the requests, so that ranges failing again are collected anew while the loop
    // runs over the old ones.
    const DateRanges failed = std::exchange(m_failedRanges, {});
    std::vector<Task<>> loads;
    for (const DateRange& range : failed)
        loads.push_back(requestRange(range));
    notifyListeners();
    for (const Task<>& load : loads)
        co_await load;
}

Task<> QuarnCalendarDataSource::reload(DateRange range) {
    // The state has to be reset before `requestRange`, or the range would still count as covered
    // and nothing would be loaded. The old entries stay visible, marked as stale, until a load of
    // their range replaces them.
    ++m_clearings;
    m_loadedRanges.clear();
    m_pendingRanges.clear();
    m_failedRanges.clear();
    m_staleIds.clear();
    for (const QuarnAppointment& entry : m_appointments)
        m_staleIds.insert(entry.id());
    return requestRange(range);
}

void QuarnCalendarDataSource::replaceAppointments(DateRange range,
                                                  const QuarnAppointments& entries) {
    // Removes stale entries that start within the range, its end excluded. The id is taken out of
    // the set last, so an entry outside the range stays marked for a later load. This way, entries
    // that are gone from the answer vanish too.
    m_appointments.removeIf([this, &range](const QuarnAppointment& entry) {
        return entry.from >= range.start && entry.from < range.end && m_staleIds.remove(entry.id());
    });
    addAppointments(entries);
}

void QuarnCalendarDataSource::addAppointments(const QuarnAppointments& entries) {
    QHash<QString, QuarnAppointment> byId;
    // New entries come second and overwrite old ones with the same id. The hash has no order of
    // its own, hence the sorting below.
    for (const QuarnAppointment& entry : m_appointments + entries)
        byId.insert(entry.id(), entry);
    m_appointments = byId.values();
    // The id keeps entries that start together from changing places with each load.
    std::ranges::sort(m_appointments, {},
                      [](const auto& entry) { return std::pair(entry.from, entry.id()); });
    notifyListeners();
}

// Unlike `reload`, drops the entries at once and requests nothing.
void QuarnCalendarDataSource::clear() {
    ++m_clearings;
    m_appointments.clear();
    m_loadedRanges.clear();
    m_pendingRanges.clear();
    m_failedRanges.clear();
    m_staleIds.clear();
    notifyListeners();
}

// A source that does not override this adds nothing, and each range it is asked for simply becomes
// loaded.
Task<QuarnAppointments> QuarnCalendarDataSource::fetchAppointments(DateRange) {
    co_return {};
}

Task<QuarnAppointments> EmployeeCalendarDataSource::fetchAppointments(DateRange range) {
    const auto answer = co_await m_api.getEmployeeColleagueAppointments(
        m_employeeId, formatDate(range.start), formatDate(range.end));
    QuarnAppointments courseLessons =
        mapCourseLessons(getCourseLessonsWithCoursePopulated(answer->courses));
    // Reads the course of each lesson without a check, so the courses have to be filled in before
    // the mapping.
    for (QuarnAppointment& entry : courseLessons)
        entry.subtitle = entry.courseLesson->edges.course->name;
    co_return courseLessons + mapExamLists(answer->examLists) +
        mapDrivingLessons(answer->drivingLessons) +
        mapEmployeeTimeEntries(answer->employeeTimeEntries);
}

// Takes all entries from the given record, so they are there before any range is requested.
StudentCalendarDataSource::StudentCalendarDataSource(const entity::Student& details) {
    addAppointments(mapCourseLessons(details.edges.courseLessons) +
                    mapExamLists(details.edges.examLists) +
                    mapDrivingLessons(details.edges.drivingLessons));
}

} // namespace quarn
