/*
 * Paints map tiles from nothing but a zoom level and a tile position: hashed numbers displace the
 * nodes of square nets, and fields, houses, rivers and roads are drawn from these nodes. Shapes
 * depend on the cell in the whole world and on a salt, not on the tile, so neighbouring tiles
 * compute the same ones and meet at their edges. Wider nets carry the bigger roads, and their
 * salts let the same net return at other zoom levels. The layers are painted from the land
 * upwards, each over the ones before.
 */
#include "tools/stand_in/sample/invented_map.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quarn::stand_in {
namespace {

constexpr int tileSize = 256;

/// A repeatable number from 0 to 1 for a cell; `salt` gives independent ones.
double chance(QPoint cell, int salt) {
    // Unsigned arithmetic wraps around, so large products and the negative cells beyond the
    // world's edge are well defined here.
    quint32 bits = quint32(cell.x()) * 0x9E3779B1U ^ quint32(cell.y()) * 0x85EBCA77U ^
                   quint32(salt) * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 13) * 0x297A2D39U;
    // The upper 24 bits divided by 2^24 stay below 1, which callers rely on when they turn the
    // result into an array index.
    return (bits >> 8) / double(1 << 24);
}

/// A net of slightly displaced points over the world, as it falls on one tile.
struct Net {
    double spacing;
    QPointF tileOrigin;
    int salt;

    QPointF node(QPoint cell) const {
        const QPointF shift(chance(cell, salt) - 0.5, chance(cell, salt + 1) - 0.5);
        // A node moves by at most 0.275 of the spacing each way, so neighbours keep their order.
        // With a spacing of 44, column 3 lies between 119.9 and 144.1 before the tile's origin is
        // taken off.
        return (QPointF(cell) + 0.55 * shift) * spacing - tileOrigin;
    }

    /// The cells that can reach into the tile.
    QList<QPoint> cells() const {
        // The margin catches displaced nodes and links that begin outside the tile. With a spacing
        // of 44, the tile at column 1 starts at 256, so its cells run from 5 - 2 = 3 to 12, ten in
        // a row.
        const QPoint first(int(tileOrigin.x() / spacing) - 2, int(tileOrigin.y() / spacing) - 2);
        const int count = int(tileSize / spacing) + 5;
        QList<QPoint> result;
        for (int index = 0; index < count * count; ++index)
            result.append(first + QPoint(index % count, index / count));
        return result;
    }

    QPolygonF plot(QPoint cell) const {
        return QPolygonF({node(cell), node(cell + QPoint(1, 0)), node(cell + QPoint(1, 1)),
                          node(cell + QPoint(0, 1))});
    }

    /// The given share of the links that lead on from each cell by `step`, each bent by `bend`.
    QPainterPath links(QPoint step, double share, double bend) const {
        QPainterPath path;
        for (const QPoint cell : cells()) {
            // The two directions use different salts, so a cell's link to the right and its link
            // down are chosen independently. A share of 1 keeps every link.
            if (chance(cell, salt + 2 + step.x()) >= share)
                continue;
            // Both control points lie along `step`, so successive links join without a kink. A
            // bend of 0 puts them on the nodes and gives straight lines.
            const QPointF lead = QPointF(step) * spacing * bend;
            path.moveTo(node(cell));
            path.cubicTo(node(cell) + lead, node(cell + step) - lead, node(cell + step));
        }
        return path;
    }
};

bool isTown(QPoint cell) {
    // Blocks of 4 by 4 cells share the first number, which gathers towns into patches, while the
    // second one frays their edges. A block at 0.5 needs a cell number above 0.44, and a block at
    // 0.22 or less has no town.
    return chance({cell.x() / 4, cell.y() / 4}, 90) + 0.5 * chance(cell, 91) > 0.72;
}

void drawHouses(QPainter& painter, const QPolygonF& plot, QPoint cell) {
    constexpr int perSide = 3;
    QTransform ontoPlot;
    // There is no transformation for some degenerate plots, and these stay without houses.
    if (!QTransform::squareToQuad(plot, ontoPlot))
        return;
    painter.setBrush(QColor(0xD6CEC6));
    for (int index = 0; index < perSide * perSide; ++index) {
        const int column = index % perSide;
        const int row = index / perSide;
        // Corners lie at 0.14, 0.40 and 0.66 of the plot. A house is narrower than 0.21, so a gap
        // remains before the next one.
        const QPointF corner(0.14 + 0.26 * column, 0.14 + 0.26 * row);
        const QSizeF size(0.12 + 0.09 * chance(cell, 20 + index), 0.17);
        if (chance(cell, 40 + index) < 0.75)
            painter.drawPolygon(ontoPlot.map(QPolygonF(QRectF(corner, size))));
    }
}

void drawLand(QPainter& painter, const Net& net, bool withHouses) {
    // A colour that is listed twice is twice as likely.
    constexpr QRgb country[] = {0xEEF0D5, 0xF2EFE9, 0xD6EBBE, 0xB7D6A8, 0xEEF0D5, 0xC8E2B2};
    painter.setPen(Qt::NoPen);
    for (const QPoint cell : net.cells()) {
        const QRgb green = country[int(chance(cell, 7) * std::size(country))];
        painter.setBrush(QColor(isTown(cell) ? 0xE9E6E1 : green));
        painter.drawPolygon(net.plot(cell));
        if (withHouses && isTown(cell))
            drawHouses(painter, net.plot(cell), cell);
    }
}

// The edge is 1.6 wider than the fill and shows by 0.8 on either side.
void drawWay(QPainter& painter, const QPainterPath& way, double width, QRgb fill, QRgb edge) {
    painter.strokePath(way, QPen(QColor(edge), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(way, QPen(QColor(fill), width, Qt::SolidLine, Qt::RoundCap));
}

void drawRoads(QPainter& painter, const Net& net, double width, QRgb fill, QRgb edge, double bend) {
    // Both directions go into one path, so all edges are painted before any fill and crossings
    // stay open.
    QPainterPath roads = net.links({1, 0}, 0.8, bend);
    roads.addPath(net.links({0, 1}, 0.8, bend));
    drawWay(painter, roads, width, fill, edge);
}

} // namespace

QImage drawMapTile(int zoom, QPoint place) {
    // One landscape serves two zoom levels; the main roads of the next wider one stay in place.
    const double spacing = zoom % 2 == 0 ? 44 : 88;
    // At zoom 14 the level is 7, and net(1) has a spacing of 176 and salt 600. At zoom 12 net(0)
    // has a spacing of 44 and also salt 600: the same net at a quarter of the size. Changing the
    // factor 4 or the salts would break this match.
    const int level = zoom / 2;
    const auto net = [&](int levelsWider) {
        return Net{spacing * std::pow(4, levelsWider), QPointF(place) * tileSize,
                   100 * (level - levelsWider)};
    };
    const double scale = std::sqrt(spacing / 44);

    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    tile.fill(0xF2EFE9);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLand(painter, net(0), zoom >= 14);
    drawRoads(painter, net(0), 2.6 * scale, 0xFFFFFF, 0xD3CEC7, 0);
    // Links in one direction with a share of 1 form unbroken rivers across the map. They cover the
    // small roads, while the bigger ones painted next cross over them.
    const Net rivers{spacing * 13, QPointF(place) * tileSize, level};
    drawWay(painter, rivers.links({1, 0}, 1, 0.6), 9 * scale, 0xAAD3DF, 0x9CC6D4);
    drawRoads(painter, net(1), 4.2 * scale, 0xF9FAC6, 0xC9C98E, 0.3);
    drawRoads(painter, net(2), 6 * scale, 0xFCD6A4, 0xD4A262, 0.3);
    // The painter has to let go of the image before it is handed out.
    painter.end();
    return tile;
}

} // namespace quarn::stand_in
