#pragma once

#include "core/notifier.h"

#include <QString>

namespace quarn {

/// Which destination the home shell shows. Any screen may send the user to another one.
class HomePageProvider : public Notifier {
public:
    /// Empty, or unknown to the shell, for its first destination.
    const QString& selectedId() const { return m_selectedId; }
    /// Grows with each `select`, so that choosing the open destination opens it anew.
    int visit() const { return m_visit; }

    void select(const QString& destinationId) {
        m_selectedId = destinationId;
        ++m_visit;
        notifyListeners();
    }

private:
    QString m_selectedId;
    int m_visit = 0;
};

/// The tab that the driving-school page is to show next, such as "messages". The page empties it.
class DrivingSchoolTargetTabProvider : public Observable<QString> {};

} // namespace quarn
