#pragma once

#include "app/network/http_failure.h"
#include "core/task.h"

namespace quarn {

/// What a write throws when it got no answer: it waits in the offline queue to be sent again, or
/// a reload is to show what the backend made of it. The backend may hold it already, or not yet:
/// only the answer to a later try or the reload tells, and `outcome` waits for that, so that
/// whoever reported the doubt can report what became of it.
class UnansweredWrite : public HttpFailure {
public:
    /// How the outcome becomes known, which is what the learner is told to wait for.
    enum class Known {
        /// The offline queue sends the write again, and its answer tells.
        byReplay,
        /// Nothing sends it again; a reload shows whether the backend holds what it wrote.
        byReload,
    };

    UnansweredWrite(const HttpFailure& cause, Task<HttpResponse> outcome, Known known)
        : HttpFailure(cause), m_outcome(std::move(outcome)), m_known(known) {}

    /// Ends with the answer that the write gets at last. Throws the `HttpFailure` of a refusal for
    /// good; one of the kind `notReceived` once a reload shows that the backend lacks it, so that
    /// sending it again is safe; or one of the kind `cancelled` once nothing will send the write
    /// again: it was withdrawn, or another write put a newer value in its place.
    const Task<HttpResponse>& outcome() const { return m_outcome; }
    Known known() const { return m_known; }

private:
    Task<HttpResponse> m_outcome;
    Known m_known;
};

} // namespace quarn
