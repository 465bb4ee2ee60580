#pragma once

#include "app/widgets/signature/signature_screen.h"

#include <QColor>

namespace quarn {

/// The look of every signature block: a title over a white sheet.
struct SignatureCard {
    Element image;
    QString title;
    bool enabled = true;
    QColor titleColor;

    Element build(Context& context) const;
};

/// A `SignatureCard` of a fresh signature, else of the stored one, else empty.
struct SignatureCardDisplay {
    QString imageUrl;
    std::optional<QByteArray> bytes;
    QString title;
    bool enabled = true;
    QColor titleColor;

    Element build(Context& context) const;
};

/// A `SignatureCardDisplay` that, while enabled, grows into the `SignatureScreen`.
struct DynamicSignatureCard {
    QString title;
    QString imageUrl;
    std::optional<QByteArray> bytes;
    bool enabled = true;
    QColor errorColor;
    SignatureCallback onChanged;

    Element build(Context& context) const;
};

} // namespace quarn
