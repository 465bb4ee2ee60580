#pragma once

#include "app/widgets/signature/signature_screen.h"

namespace quarn {

/// A signature as a field of a `Form`. It shows what the form passes in; its own value, which the
/// validator sees, is empty until somebody has signed in this very field.
struct SignatureFormField {
    /// Already translated.
    QString title;
    /// Of the stored signature.
    QString imageUrl;
    std::optional<QByteArray> bytes;
    /// Gets each drawing that has ink, cropped.
    SignatureCallback onChanged;
    bool enabled = true;
    /// Gives the error text, or an empty one.
    std::function<QString(const std::optional<QByteArray>& drawn)> validator;

    StatePtr createState() const;
};

} // namespace quarn
