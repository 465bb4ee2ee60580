/*
 * Decodes an asset picture at a small size and blurs it on a worker, then paints it faintly over
 * the header colour. `load` runs at the start and again when the asset changes; until it has
 * filled `m_image`, the painter draws nothing and the plain colour shows.
 */
#include "app/widgets/pictures/blurred_image.h"

#include "app/widgets/page/header_color.h"
#include "core/files.h"
#include "core/paths.h"
#include "ui/basic/box.h"
#include "ui/pictures/blur.h"
#include "ui/pictures/image_codec.h"
#include "ui/pictures/picture.h"
#include "ui/tree/component.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr double kOpacity = 0.09;
/// The picture is blurred once, at a quarter of a usual window's size and so with a quarter of the
/// blur. Nobody can tell that it is then stretched.
constexpr QSize kUsualWindow(1280, 720);
constexpr double kSigma = 10;
constexpr double kReduction = 4;

QImage loadBlurred(const QString& path) {
    const QByteArray bytes = readFile(path).value_or(QByteArray());
    const std::optional<ImageInfo> info = inspectImage(bytes);
    if (!info)
        return {};
    // A picture of 1600 by 1200 covers the usual window at 1280 by 960 and is decoded at 320 by
    // 240, where a blur of 2.5 does the work of 10.
    const QSizeF size = fittedSize(info->size, kUsualWindow, Fit::cover) / kReduction;
    return blurred(decodeImage(bytes, size.toSize()), kSigma / kReduction);
}

void paintCovering(QPainter& painter, QSizeF size, const QImage& image) {
    if (image.isNull() || size.isEmpty())
        return;
    // The largest part of the picture that has the area's shape: for an area of 800 by 400 and a
    // picture of 320 by 240 it is 320 by 160, taken from the middle.
    const QSizeF part = fittedSize(size, image.size(), Fit::contain);
    // Multiplied, so that an opacity already set on the painter still counts.
    painter.setOpacity(painter.opacity() * kOpacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF({}, size), image,
                      {Alignment::center.position(part, image.size()), part});
}

class BlurredImageState : public State<BlurredImage> {
    void init() override { launch(load()); }

    void changed(const BlurredImage& previous) override {
        if (previous.asset != props().asset)
            launch(load());
    }

    Element build() override {
        return Box{.color = headerColor(colors()),
                   .child = CustomPaint{.painter = [this](QPainter& painter, QSizeF size) {
                       paintCovering(painter, size, m_image);
                   }}};
    }

    Task<> load() {
        setState(m_image, co_await runOnWorker(
                              [path = assetPath(props().asset)] { return loadBlurred(path); }));
    }

    QImage m_image;
};

} // namespace

StatePtr BlurredImage::createState() const {
    return std::make_unique<BlurredImageState>();
}

} // namespace quarn
