#pragma once

namespace quarn {

/// Whether a form holds other values than those it opened with, as its leave question asks. It can
/// only be had by comparing the two, so that a form edited back to where it began, or a picker
/// left without a choice, counts as unchanged; no edit has to remember to mark the form.
///
///     LeaveGuard{.changes = Changes::between(m_opened, values()), …}
class Changes {
public:
    template <class Values>
    static Changes between(const Values& opened, const Values& now) {
        return Changes(!(opened == now));
    }

    bool any() const { return m_any; }

private:
    explicit Changes(bool any) : m_any(any) {}

    bool m_any;
};

} // namespace quarn
