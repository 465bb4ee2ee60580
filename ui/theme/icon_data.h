#pragma once

#include <QStringView>

class QColor;
class QPainter;
class QRectF;

namespace quarn {

/// One glyph of the Material Icons font; `IconData{}` is no icon. "ui/theme/icons.h" names them.
struct IconData {
    char32_t codePoint = 0;

    explicit operator bool() const { return codePoint != 0; }
    bool operator==(const IconData&) const = default;
};

/// The icon with a Material name such as "directions_car", or none. A style suffix that the font
/// lacks ("_outlined", "_rounded", "_sharp") gives the plain glyph.
IconData iconNamed(QStringView name);

/// Paints the icon as large as fits, in the centre of `box`.
void paintIcon(QPainter& painter, IconData icon, const QRectF& box, const QColor& color);

} // namespace quarn
