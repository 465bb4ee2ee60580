#pragma once

#include "ui/tree/context.h"

#include <QImage>

namespace quarn {

/// A text as a QR code, black on white in every theme so that every camera reads it.
struct QrCode {
    QString data;
    /// Of the whole square; by default as large as there is room for.
    std::optional<double> size;
    /// The white margin.
    double padding = 10;

    Element build(Context& context) const;
};

/// The code without a margin, one pixel for each module. Null if the text is empty or too long.
QImage encodeQrCode(const QString& text);

} // namespace quarn
