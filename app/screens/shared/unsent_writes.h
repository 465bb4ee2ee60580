#pragma once

#include "core/task.h"
#include "ui/tree/element.h"

#include <QObject>

namespace quarn {

class Stores;

/// Writes that only memory holds are lost when the window closes or the learner signs out: on a
/// public PC all that the offline queue holds, elsewhere what its file refused, as a full disk
/// does. Before either, this sends them; if some stay, it asks whether to go all the same, saying
/// how many answers would be lost.
class UnsentWrites : public QObject {
public:
    /// A way out, and its question.
    struct Departure {
        /// Such as "Möchtest du dich wirklich abmelden?", and the button that agrees.
        QString question;
        QString action;
        /// Runs once the queue is empty.
        Callback whenSent;
        /// Runs when the learner agrees to lose what the queue holds.
        Callback despiteLoss;
    };

    explicit UnsentWrites(Stores& stores) : m_stores(stores) {}

    /// Whether leaving has to wait for the queue; if so, one of the departure's callbacks runs
    /// later, or none when the learner answers "Abbrechen". A departure while another one waits
    /// joins it.
    bool holdsBack(Departure departure);

private:
    Task<> sendThenLeave(Departure departure);

    Stores& m_stores;
    std::optional<Task<>> m_waiting;
};

} // namespace quarn
