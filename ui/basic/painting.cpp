#include "ui/basic/painting.h"

#include "ui/tree/passing_buffer.h"
#include "ui/tree/root_widget.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <utility>

namespace quarn {
namespace {

constexpr double kShadowOpacity = 0.26;

int blurRadius(double elevation) {
    return std::max(1, qRound(elevation * 0.8));
}

/// Three box blurs come close to a Gaussian one, and reach three times as far as each.
int blurReach(double elevation) {
    return 3 * blurRadius(elevation);
}

double shadowDrop(double elevation) {
    return std::ceil(elevation / 2);
}

void blurLine(uchar* first, qsizetype stride, int count, int radius) {
    std::vector<int> sums(count + 1);
    for (int index = 0; index < count; ++index)
        sums[index + 1] = sums[index] + first[index * stride];
    for (int index = 0; index < count; ++index) {
        const int sum =
            sums[std::min(count, index + radius + 1)] - sums[std::max(0, index - radius)];
        first[index * stride] = uchar(sum / (2 * radius + 1));
    }
}

QImage renderShadow(QSize shape, const Radii& radii, double elevation) {
    const int reach = blurReach(elevation);
    QImage image(shape.grownBy({reach, reach, reach, reach}), QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath(QRect(QPoint(reach, reach), shape), radii), Qt::black);
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            blurLine(image.scanLine(y), 1, image.width(), blurRadius(elevation));
        for (int x = 0; x < image.width(); ++x)
            blurLine(image.bits() + x, image.bytesPerLine(), image.height(), blurRadius(elevation));
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// The shadow of the smallest shape with these corners; larger ones stretch its middle.
QImage cachedShadow(QSizeF size, const Radii& radii, double elevation) {
    const Radii fit = radii.fitted(size);
    const double corner = std::max({fit.topLeft, fit.topRight, fit.bottomRight, fit.bottomLeft});
    const int side = 2 * (int(std::ceil(corner)) + blurReach(elevation)) + 3;
    const QSize shape = size.toSize().boundedTo({side, side});

    static QCache<QList<int>, QImage> cache(64);
    const QList<int> key{shape.width(),         shape.height(),       blurRadius(elevation),
                         qRound(fit.topLeft),   qRound(fit.topRight), qRound(fit.bottomRight),
                         qRound(fit.bottomLeft)};
    if (!cache.contains(key))
        cache.insert(key, new QImage(renderShadow(shape, fit, elevation)));
    return *cache[key];
}

/// Where the three parts of a stretched length begin and end; only the middle one is stretched.
std::array<double, 4> cuts(double start, double length, int imageLength) {
    const int end = (imageLength - 1) / 2;
    return {start, start + end, start + length - end, start + length};
}

/// Paints `content` from (0, 0) to `size` onto `image`, which shows the ground through.
void paintOnto(QImage& image, QSizeF size, const PaintFunction& content) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRectF(QPointF(), size));
    content(painter);
}

} // namespace

void withPassingImage(const QPainter& target, QSizeF size, double pixelRatio,
                      const PaintFunction& content, const ImageFunction& draw) {
    const QSize pixels = (size * pixelRatio).toSize();
    // Only the raster engine is known to copy the pixels at once and keep no reference to them.
    if (target.paintEngine()->type() != QPaintEngine::Raster || pixels.isEmpty())
        return draw(paintToImage(size, pixelRatio, content));
    constexpr int bytesPerPixel = 4;
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * bytesPerPixel;
    const PassingBuffer buffer(bytesPerLine * pixels.height());
    QImage image(buffer.bytes(), pixels.width(), pixels.height(), bytesPerLine,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    paintOnto(image, size, content);
    draw(image);
}

void paintLayer(QPainter& painter, const QRectF& bounds, double opacity, const QPainterPath* mask,
                const PaintFunction& content) {
    const QRectF exposed = painter.hasClipping() ? bounds & painter.clipBoundingRect() : bounds;
    const double ratio = painter.device()->devicePixelRatioF();
    const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(ratio, ratio);
    const QRect shown = toPixels.mapRect(exposed).toAlignedRect();
    if (shown.isEmpty() || opacity <= 0)
        return;
    // Qt fills the first row and column of a picture slightly differently, by a step or two of
    // 255 where an outline crosses them, from how it fills the same pixels further in. So the layer
    // reaches a pixel beyond what is shown where the bounds go on: what is shown of it is then the
    // same however much of it is painted, as a view that moves pixels and paints a strip needs.
    const QRect pixels = shown.adjusted(-1, -1, 1, 1) & toPixels.mapRect(bounds).toAlignedRect();

    const QPointF origin = QPointF(pixels.topLeft()) / ratio;
    const auto paint = [&](QPainter& inner) {
        inner.setWorldTransform(painter.worldTransform() *
                                QTransform::fromTranslate(-origin.x(), -origin.y()));
        content(inner);
        if (mask) {
            QPainterPath outside = *mask;
            outside.setFillRule(Qt::OddEvenFill);
            outside.addRect((bounds | mask->boundingRect()).adjusted(-4, -4, 4, 4));
            inner.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            inner.fillPath(outside, Qt::black);
        }
    };
    withPassingImage(painter, QSizeF(pixels.size()) / ratio, ratio, paint,
                     [&](const QImage& layer) {
                         painter.save();
                         painter.setWorldTransform({});
                         painter.setOpacity(painter.opacity() * opacity);
                         painter.drawImage(origin, layer);
                         painter.restore();
                     });
}

QLinearGradient linearGradient(QPointF from, QPointF to) {
    // Qt paints a gradient that runs straight down in a way of its own: it rounds the step from
    // one row to the next once and multiplies it by the row on screen, so a row comes out a step
    // of 255 off here and there, more of them the lower it lies, and a view that moves its pixels
    // would carry them to rows where a full paint has none. Tilted by a hair, which moves no
    // colour, it is painted the general way, which depends only on where the gradient lies.
    if (from.x() == to.x() && from.y() != to.y())
        to.rx() += 1e-6 * std::abs(to.y() - from.y());
    return {from, to};
}

void paintClipped(QPainter& painter, const QRectF& rect, const Radii& radii,
                  const PaintFunction& content) {
    if (radii != Radii()) {
        const QPainterPath mask = roundedPath(rect, radii);
        return paintLayer(painter, rect, 1, &mask, content);
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    content(painter);
    painter.restore();
}

QImage paintToImage(QSizeF size, double pixelRatio, const PaintFunction& content) {
    QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(pixelRatio);
    paintOnto(image, size, content);
    return image;
}

namespace {

/// The innermost of the films on offer while controls paint their children; painting happens on
/// the UI thread alone.
FaceFilm* offeredFilms = nullptr;

} // namespace

FaceFilm::FaceFilm(const Node& face, PaintFunction film)
    : m_face(face), m_film(std::move(film)), m_outer(std::exchange(offeredFilms, this)) {}

FaceFilm::~FaceFilm() {
    offeredFilms = m_outer;
}

void FaceFilm::paintOn(const Node& face, QPainter& painter) {
    for (const FaceFilm* film = offeredFilms; film; film = film->m_outer)
        if (&film->m_face == &face)
            film->m_film(painter);
}

QImage snapshotOf(Node& node) {
    return paintToImage(node.size(), node.root().pixelRatio(),
                        [&node](QPainter& painter) { node.paint(painter); });
}

void paintShadow(QPainter& painter, const QRectF& rect, const Radii& radii, double elevation) {
    if (elevation <= 0 || rect.width() < 1 || rect.height() < 1)
        return;
    const QImage image = cachedShadow(rect.size(), radii, elevation);
    const QRectF area = shadowBounds(rect, elevation);
    const auto fromX = cuts(0, image.width(), image.width());
    const auto fromY = cuts(0, image.height(), image.height());
    const auto toX = cuts(area.x(), area.width(), image.width());
    const auto toY = cuts(area.y(), area.height(), image.height());

    painter.save();
    // Smoothed edges would show as seams between the parts.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(painter.opacity() * kShadowOpacity * std::min(1.0, elevation));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                painter.drawImage(
                    QRectF(QPointF(toX[x], toY[y]), QPointF(toX[x + 1], toY[y + 1])), image,
                    QRectF(QPointF(fromX[x], fromY[y]), QPointF(fromX[x + 1], fromY[y + 1])));
    painter.restore();
}

QRectF shadowBounds(const QRectF& rect, double elevation) {
    if (elevation <= 0)
        return rect;
    const int reach = blurReach(elevation);
    return rect.adjusted(-reach, -reach, reach, reach).translated(0, shadowDrop(elevation));
}

} // namespace quarn
