#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace quarn {

/// A failure worded for the user, already translated. The error dialog shows it as it stands.
class LocalizedMessage : public std::runtime_error {
public:
    LocalizedMessage(QString title, QString message)
        : std::runtime_error(title.toStdString() + ": " + message.toStdString()),
          m_title(std::move(title)),
          m_message(std::move(message)) {}

    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }

private:
    QString m_title;
    QString m_message;
};

} // namespace quarn
