#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Gets a signature as PNG bytes.
using SignatureCallback = std::function<void(const QByteArray& png)>;

/// The page on which a person signs with mouse, pen or finger, in blue. It hands over the whole,
/// uncropped drawing once, and closes.
struct SignatureScreen {
    QString title;
    SignatureCallback onSave;

    Element build(Context& context) const;
};

/// Its twin for the staff's lesson screens, in black.
struct SignatureScreenLegacy {
    QString title;
    SignatureCallback onSave;

    Element build(Context& context) const;
};

} // namespace quarn
