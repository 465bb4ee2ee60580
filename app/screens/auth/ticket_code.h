#pragma once

#include "ui/controls/text_controller.h"

#include <QString>

#include <optional>

/// The code of a ticket: four groups of four capital letters or digits, joined by dashes.
namespace quarn::TicketCode {

inline constexpr qsizetype kLength = 19;

/// What the field shows for whatever has been typed or pasted, a ticket's link included.
QString format(const QString& input);

/// For the field: it shows what `format` gives, with the cursor just after what was typed, pasted
/// or deleted, as a field without dashes has it. A full code takes no further characters.
InputFormatter formatter();

/// The code in a link of the form "…/dl?c=CODE".
std::optional<QString> fromLink(const QString& link);

/// The code in a scanned text, which is such a link or the code itself.
std::optional<QString> fromScan(const QString& text);

} // namespace quarn::TicketCode
