/*
 * Filters log messages by level and passes those that qualify to one exchangeable printer. The
 * level functions and their exception overloads all end in `write`, which checks the threshold,
 * stamps the current clock's time and calls the printer, all under one mutex. `configureLogging`
 * takes the same mutex, so threshold and printer change together.
 */
#include "core/log.h"

#include "core/clock.h"

#include <cstdio>
#include <mutex>

namespace quarn {
namespace {

struct Logger {
    std::mutex mutex;
    LogLevel threshold = LogLevel::info;
    LogPrinter printer = CustomPrettyPrinter();
};

Logger& logger() {
    // Never destroyed: tasks held by other statics may still log while the process ends.
    static auto* const instance = new Logger;
    return *instance;
}

QString markOf(LogLevel level) {
    switch (level) {
    case LogLevel::debug: return "🐛 ";
    case LogLevel::info: return "👻 ";
    case LogLevel::warning: return "⚠️ ";
    case LogLevel::error: return "‼️ ";
    default: return "🤔 ";
    }
}

void write(LogLevel level, const QString& message) {
    // The lock is held while the printer runs and the mutex is not recursive, so a printer must
    // not log.
    const std::scoped_lock lock(logger().mutex);
    // `off` ranks above `error`, so as a threshold it lets none of the four levels through.
    if (level >= logger().threshold)
        logger().printer({level, message, Clock::current().now().toQDateTime(), {}});
}

} // namespace

void printToConsole(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}

// An empty function, which is the default argument, selects the console.
CustomPrettyPrinter::CustomPrettyPrinter(std::function<void(const QString&)> output)
    : m_output(output ? std::move(output) : printToConsole) {}

void CustomPrettyPrinter::onLog(const LogRecord& record) const {
    m_output(markOf(record.level) + record.time.toString("HH:mm:ss") + ' ' + record.message);
    if (!record.stackTrace.isEmpty())
        m_output(record.stackTrace);
}

void configureLogging(LogLevel threshold, LogPrinter printer) {
    const std::scoped_lock lock(logger().mutex);
    logger().threshold = threshold;
    logger().printer = std::move(printer);
}

void logDebug(const QString& message) {
    write(LogLevel::debug, message);
}

void logInfo(const QString& message) {
    write(LogLevel::info, message);
}

void logWarning(const QString& message) {
    write(LogLevel::warning, message);
}

void logError(const QString& message) {
    write(LogLevel::error, message);
}

void logWarning(const QString& message, const std::exception& failure) {
    logWarning(message + ": " + QString::fromUtf8(failure.what()));
}

void logError(const QString& message, const std::exception& failure) {
    logError(message + ": " + QString::fromUtf8(failure.what()));
}

// Rethrowing is what gives access to the exception's type; `failure` must not be null.
QString describeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace quarn
