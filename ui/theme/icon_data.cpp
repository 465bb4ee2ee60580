#include "ui/theme/icon_data.h"

#include "core/paths.h"
#include "ui/theme/icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <string_view>

namespace quarn {
namespace {

struct NamedIcon {
    std::string_view name;
    char32_t codePoint;
};

constexpr NamedIcon namedIcons[] = {
#include "ui/theme/icon_names.inc"
};

/// The side of the square in which outlines are kept: the font's own grid, so nothing is rounded.
constexpr double outlineSize = 512;

/// Drawn on the 24 x 24 grid of the other icons.
QPainterPath forkliftOutline() {
    QPainterPath cabin;
    cabin.addPolygon(QPolygonF({{2, 11}, {4, 11}, {4, 3}, {12, 3}, {16, 11}, {16, 18}, {2, 18}}));
    cabin.closeSubpath();
    cabin.addPolygon(
        QPolygonF({{6, 5}, {10.8, 5}, {14, 11.4}, {14, 13}, {9, 13}, {7, 11}, {6, 11}}));
    cabin.closeSubpath();

    // At full size before the wheels are cut out, which flattens curves at the size they have.
    const QTransform toOutline = QTransform::fromScale(outlineSize / 24, outlineSize / 24);
    const auto disc = [&](double x, double radius) {
        QPainterPath path;
        path.addEllipse(QPointF(x, 18), radius, radius);
        return toOutline.map(path);
    };
    QPainterPath outline = toOutline.map(cabin);
    for (const double x : {5.0, 13.0})
        outline = outline.united(disc(x, 3)).subtracted(disc(x, 1.1));
    outline.addPolygon(toOutline.map(
        QPolygonF({{17.5, 4}, {19.5, 4}, {19.5, 18}, {23, 18}, {23, 20}, {17.5, 20}})));
    return outline;
}

QPainterPath readOutline(IconData icon) {
    if (icon == Icons::forklift)
        return forkliftOutline();
    // Never destroyed: a font must not outlive the application object that it belongs to.
    static const auto* font = new QRawFont(assetPath("assets/fonts/MaterialIcons-Regular.ttf"),
                                           outlineSize, QFont::PreferNoHinting);
    const auto glyphs = font->glyphIndexesForString(QString::fromUcs4(&icon.codePoint, 1));
    if (glyphs.isEmpty() || glyphs.first() == 0)
        return {};
    QPainterPath outline = font->pathForGlyph(glyphs.first()).translated(0, outlineSize);
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

const QPainterPath& outlineOf(IconData icon) {
    static QHash<char32_t, QPainterPath> outlines;
    const auto known = outlines.constFind(icon.codePoint);
    return known != outlines.cend() ? *known : *outlines.insert(icon.codePoint, readOutline(icon));
}

} // namespace

IconData iconNamed(QStringView name) {
    const std::string wanted = name.toString().toStdString();
    const auto* found = std::ranges::find(namedIcons, wanted, &NamedIcon::name);
    if (found != std::end(namedIcons))
        return {found->codePoint};
    for (const QStringView suffix : {u"_outlined", u"_rounded", u"_sharp"}) {
        if (name.endsWith(suffix))
            return iconNamed(name.chopped(suffix.size()));
    }
    return {};
}

void paintIcon(QPainter& painter, IconData icon, const QRectF& box, const QColor& color) {
    if (!icon)
        return;
    const double side = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center() - QPointF(side, side) / 2);
    painter.scale(side / outlineSize, side / outlineSize);
    painter.fillPath(outlineOf(icon), color);
    painter.restore();
}

} // namespace quarn
