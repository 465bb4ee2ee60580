#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace quarn {

struct CloudRefusal {
    QString title;
    QString text;
};

/// What to tell the user, if this is a refusal of the cloud sign-in that has words of its own.
std::optional<CloudRefusal> cloudRefusalOf(const std::exception& failure);

} // namespace quarn
