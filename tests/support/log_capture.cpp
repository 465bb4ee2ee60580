/*
 * Collects log messages under a mutex, so that logging and reading may happen on different
 * threads.
 */
#include "tests/support/log_capture.h"

#include "core/log.h"

namespace quarn::test {

LogCapture::LogCapture() {
    configureLogging(LogLevel::debug, [this](const LogRecord& record) {
        const std::scoped_lock lock(m_mutex);
        m_messages << record.message;
    });
}

LogCapture::~LogCapture() {
    // Replaces the handler, which holds `this`, before the members go.
    configureLogging(LogLevel::info);
}

std::string LogCapture::text() const {
    const std::scoped_lock lock(m_mutex);
    return m_messages.join('\n').toStdString();
}

} // namespace quarn::test
