#pragma once

#include <QString>

#include <stdexcept>

namespace quarn {

/// An exception whose text is a QString. The text may be logged and shown, so it holds no secret.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace quarn
