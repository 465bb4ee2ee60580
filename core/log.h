#pragma once

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

namespace quarn {

enum class LogLevel { debug, info, warning, error, off };

struct LogRecord {
    LogLevel level = LogLevel::info;
    QString message;
    QDateTime time;
    QString stackTrace;
};

using LogPrinter = std::function<void(const LogRecord&)>;

/// Writes a record as one line: the mark of its level, its time and its message.
class CustomPrettyPrinter {
public:
    /// `output` receives whole lines; by default they go to the console.
    explicit CustomPrettyPrinter(std::function<void(const QString&)> output = {});

    void onLog(const LogRecord& record) const;
    void operator()(const LogRecord& record) const { onLog(record); }

private:
    std::function<void(const QString&)> m_output;
};

/// Hands every record from `threshold` upwards to `printer`. Until then: info, on the console.
void configureLogging(LogLevel threshold, LogPrinter printer = CustomPrettyPrinter());

/// Any thread may log. Tokens, passwords, codes and signatures must never be passed here.
void logDebug(const QString& message);
void logInfo(const QString& message);
void logWarning(const QString& message);
void logError(const QString& message);
void logWarning(const QString& message, const std::exception& failure);
void logError(const QString& message, const std::exception& failure);

/// Writes a bare line, past the levels and the printer.
void printToConsole(const QString& line);

/// The text of any exception.
QString describeFailure(const std::exception_ptr& failure);

} // namespace quarn
