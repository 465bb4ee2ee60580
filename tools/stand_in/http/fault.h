#pragma once

#include "tools/stand_in/http/pattern.h"
#include "tools/stand_in/http/response.h"

#include <chrono>
#include <limits>
#include <vector>

namespace quarn::stand_in {

/// What goes wrong with a request. The members combine, so a status can come late.
struct Fault {
    static constexpr int always = std::numeric_limits<int>::max();

    /// Sent in place of carrying the request out.
    std::optional<Response> response = std::nullopt;
    /// The connection is closed and the request is not carried out.
    bool drop = false;
    /// The request is carried out, but the connection is closed before the answer.
    bool loseReply = false;
    /// The request is carried out, and its answer waits for `Server::releaseHeld`.
    bool hold = false;
    /// The answer waits this long on the `Clock`.
    std::chrono::milliseconds delay{0};
    /// The answer's head goes out at once, and then its body one byte at a time, this long apart on
    /// the `Clock`, as from a server that is all but stuck.
    std::chrono::milliseconds trickle{0};
    /// How many requests it strikes.
    int times = always;
};

/// The faults that wait for their requests. Of several that match, the oldest strikes first.
class FaultPlan {
public:
    void add(const QString& pattern, Fault fault);
    void clear() { m_entries.clear(); }

    /// Uses up one strike of the matching fault; without one, the result does no harm.
    Fault take(const Request& request);

private:
    struct Entry {
        Pattern pattern;
        Fault fault;
    };
    std::vector<Entry> m_entries;
};

} // namespace quarn::stand_in
