#pragma once

#include "app/models/json/decode_error.h"

#include <QByteArray>

namespace quarn {

/// A backend's answer with a good status that is not the record asked for, such as
/// `{"error": "…"}` in place of a learner's progress. It is the server's failure as much as an
/// error status is, and a second try usually meets the same answer.
class UnreadableAnswer : public DecodeError {
public:
    UnreadableAnswer(const DecodeError& cause, QByteArray body)
        : DecodeError(cause), m_body(std::move(body)) {
        m_body.truncate(kMaxBody);
    }

    /// The start of the answer, which may say what went wrong. Kept out of the message, which is
    /// logged.
    const QByteArray& body() const { return m_body; }

private:
    /// An error in the answer comes first; a proxy's page can be endless.
    static constexpr qsizetype kMaxBody = 4000;

    QByteArray m_body;
};

} // namespace quarn
