#pragma once

#include <QStringList>

#include <mutex>
#include <string>

namespace quarn::test {

/// Collects the log, from the debug level up, for as long as it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The messages so far, one a line.
    std::string text() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_messages;
};

} // namespace quarn::test
