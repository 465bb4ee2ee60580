#pragma once

#include "core/held_for_file.h"
#include "core/task.h"
#include "ui/tree/element.h"

#include <QObject>

namespace quarn {

class Stores;

/// Writes that only memory holds are lost when the window closes or the learner signs out: on a
/// public PC all that the offline queue holds, elsewhere what its file refused, as a full disk
/// does. Before either, this sends them; if some stay, it asks whether to go all the same, saying
/// how many answers would be lost. Closing also loses what memory holds for any other file (the
/// settings, the offline copies), so it first has each file written once more, and names what
/// still could not be.
class UnsentWrites : public QObject {
public:
    /// A way out, and its question.
    struct Departure {
        /// Such as "Möchtest du dich wirklich abmelden?", and the button that agrees.
        QString question;
        QString action;
        /// Runs once nothing would be lost.
        Callback whenSent;
        /// Runs when the learner agrees to lose what could not be kept.
        Callback despiteLoss;
    };

    explicit UnsentWrites(Stores& stores) : m_stores(stores) {}

    /// Whether the program's end has to wait; if so, one of the departure's callbacks runs later,
    /// or none when the learner answers "Abbrechen". A departure while another one waits joins
    /// it.
    bool holdsBackClose(Departure departure);
    /// The same for a sign-out, after which the program goes on and keeps trying its files.
    bool holdsBackSignOut(Departure departure);

private:
    enum class Ending { program, session };

    bool holdsBack(Departure departure, Ending ending);
    Task<> sendThenLeave(Departure departure, Ending ending);
    /// What going now would lose, each as a sentence; files are written once more first when the
    /// program ends.
    QStringList loss(Ending ending) const;

    Stores& m_stores;
    std::optional<Task<>> m_waiting;
};

} // namespace quarn
