#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// A QR code by which the school knows the learner, with the request to show it.
struct IdentityCode {
    QString data;

    Element build(Context& context) const;
};

/// An entry of a list that unfolds into the learner's code.
struct QrCodeExpandableTile {
    /// Of the line that closes the unfolded part.
    QColor color;

    Element build(Context& context) const;
};

/// The code of the learner's id as a page.
struct MyQrCodeTab {
    Element build(Context& context) const;
};

} // namespace quarn
