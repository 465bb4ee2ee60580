#include "ui/theme/icon_data.h"

#include "core/paths.h"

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

QPainterPath readOutline(IconData icon) {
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
