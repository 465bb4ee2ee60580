#pragma once

#include "app/network/http_failure.h"
#include "core/task.h"

namespace quarn {

/// What a write throws when it got no answer and waits in the offline queue to be sent again. The
/// backend may hold it already, or not yet: only the answer to a later try tells, and `outcome`
/// waits for that answer, so that whoever reported the doubt can report what became of it.
class UnansweredWrite : public HttpFailure {
public:
    UnansweredWrite(const HttpFailure& cause, Task<HttpResponse> outcome)
        : HttpFailure(cause), m_outcome(std::move(outcome)) {}

    /// Ends with the answer that the write gets at last. Throws the `HttpFailure` of a refusal for
    /// good, or one of the kind `cancelled` once nothing will send the write again: it was
    /// withdrawn, or another write put a newer value in its place.
    const Task<HttpResponse>& outcome() const { return m_outcome; }

private:
    Task<HttpResponse> m_outcome;
};

} // namespace quarn
