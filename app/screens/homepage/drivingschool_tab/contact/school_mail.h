#pragma once

#include "ui/basic/intl_text.h"

#include <QString>

#include <optional>

namespace quarn {

class Context;

/// A mail from the learner, prepared for the user's mail program.
struct SchoolMail {
    QString address;
    QString subject;
    std::optional<QString> reason;

    /// Without a mail program, copies the address and shows `fallbackMessage`.
    void open(Context& context, const Wording& fallbackMessage) const;
};

} // namespace quarn
