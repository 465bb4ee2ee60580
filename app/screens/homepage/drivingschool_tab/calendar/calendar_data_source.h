#pragma once

#include "app/screens/homepage/drivingschool_tab/calendar/date_ranges.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "core/notifier.h"
#include "core/task.h"

#include <QSet>

namespace quarn {

class ApiProvider;

/// The entries of one person's calendar. It loads the ranges of dates that it is asked for and does
/// not have yet, one after another, and notifies whenever its entries or `isLoading` change.
class QuarnCalendarDataSource : public Notifier {
public:
    /// Sorted by start, each id once.
    const QuarnAppointments& appointments() const { return m_appointments; }
    const DateRanges& loadedRanges() const { return m_loadedRanges; }
    bool isLoading() const { return !m_pendingRanges.empty(); }
    /// Whether a range has failed to load and has not arrived since, so that days may look free
    /// that are not.
    bool hasFailed() const { return !m_failedRanges.empty(); }

    /// Ends when the missing parts of `range` have arrived or failed. A failure is logged, counts
    /// until its range arrives, and its part is tried again by the next request.
    Task<> requestRange(DateRange range);
    /// Asks again for the ranges that have failed.
    Task<> retry();
    /// Loads `range` anew. What is shown stays until its range's answer replaces it, so a load
    /// that fails leaves the entries that were there.
    Task<> reload(DateRange range);
    /// The same for whole days, up to but without `end`, and without waiting.
    void requestDays(QDate first, QDate end) {
        launch(requestRange({DateTime::local(first), DateTime::local(end)}));
    }
    /// An entry replaces the one with its id.
    void addAppointments(const QuarnAppointments& entries);
    /// Forgets all entries and ranges, also those that are still on their way.
    void clear();

protected:
    virtual Task<QuarnAppointments> fetchAppointments(DateRange range);

private:
    Task<> loadPendingRanges();
    /// The entries of the range that has arrived take the place of those that were there before
    /// the reload and start within it.
    void replaceAppointments(DateRange range, const QuarnAppointments& entries);

    QuarnAppointments m_appointments;
    DateRanges m_loadedRanges;
    DateRanges m_failedRanges;
    /// The ids of the entries shown when the reload began, which its answers replace.
    QSet<QString> m_staleIds;
    /// In the order of their turn; the first is being loaded.
    DateRanges m_pendingRanges;
    std::optional<Task<>> m_loading;
    int m_clearings = 0;
};

/// A staff member's calendar, from the backend.
class EmployeeCalendarDataSource : public QuarnCalendarDataSource {
public:
    EmployeeCalendarDataSource(ApiProvider& api, QString employeeId)
        : m_api(api), m_employeeId(std::move(employeeId)) {}

private:
    Task<QuarnAppointments> fetchAppointments(DateRange range) override;

    ApiProvider& m_api;
    QString m_employeeId;
};

/// A learner's calendar, complete from the start: it holds what came with the learner's details.
class StudentCalendarDataSource : public QuarnCalendarDataSource {
public:
    explicit StudentCalendarDataSource(const entity::Student& details);
};

} // namespace quarn
