#pragma once

#include "core/task.h"

#include <QDate>

namespace quarn {

class Context;

struct DatePickerOptions {
    /// Moved into the range if it lies outside; without it, today.
    QDate initial;
    QDate first{1900, 1, 1};
    QDate last{2100, 1, 1};
    /// The heading, the confirming button and the label of the text field, if not the usual ones.
    QString helpText;
    QString confirmText;
    QString fieldLabel;
    /// Opens with the text field in place of the calendar.
    bool startsWithInput = false;
};

/// Asks for a day in a dialog, by calendar or typed. Yields nothing if it is cancelled.
Task<std::optional<QDate>> showDatePicker(Context& context, DatePickerOptions options);

/// Reads a typed day, month and year such as "24.12.2026" or "1/2/2026"; invalid if it is none.
QDate parseTypedDate(const QString& text);

} // namespace quarn
