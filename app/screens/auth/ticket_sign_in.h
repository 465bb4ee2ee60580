#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

class ApiProvider;

/// Exchanges a ticket code for a session and leaves the sign-in pages: for the choice of language
/// on a computer that is not set to German, else for the start-up decider. A refusal is shown in a
/// dialog; the task yields whether the learner is signed in.
Task<bool> signInWithTicket(ApiProvider& api, QString code);

void showTicketNotFound();

} // namespace quarn
