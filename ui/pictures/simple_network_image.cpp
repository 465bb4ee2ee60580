/*
 * Builds a picture whose blur hash, if there is one, serves both while it loads and, under an
 * icon, when it fails. A second address adds a second picture with the same settings, stacked over
 * the first; a shared alternation value decides which of the two is opaque, and each change of it
 * builds the stack anew.
 */
#include "ui/pictures/simple_network_image.h"

#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/pictures/alternation.h"
#include "ui/pictures/blur_hash.h"
#include "ui/theme/colors.h"
#include "ui/theme/icons.h"

#include <QPainter>

namespace quarn {
namespace {

/// Decodes when first painted: most placeholders never are, as their picture is there already.
Element blurredPreview(const QString& blurHash) {
    return CustomPaint{
        .painter = [blurHash, preview = QImage()](QPainter& painter, QSizeF size) mutable {
            // The decoded image is kept in the lambda's own capture, hence `mutable`, so later
            // paints by the same painter skip the decoding.
            if (preview.isNull())
                preview = decodeBlurHash(blurHash);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The preview is stretched to whatever size is painted, without regard to its own
            // proportions; smoothing keeps its pixels from showing as blocks.
            painter.drawImage(QRectF({}, size), preview);
        }};
}

void paintErrorIcon(QPainter& painter, QSizeF size) {
    constexpr QSizeF iconSize(30, 30);
    paintIcon(painter, Icons::errorOutline, {Alignment::center.position(iconSize, size), iconSize},
              withOpacity(argb(0xFFFF3B30), 0.75));
}

Element placeholderWithErrorIcon(const Element& placeholder) {
    return Stack{
        {.expand = true}, placeholder, Positioned::fill(CustomPaint{.painter = paintErrorIcon})};
}

} // namespace

Element BlurHashImageFix::placeHolder(const QString& blurHash, std::optional<double> aspectRatio) {
    const Element preview = blurredPreview(blurHash);
    return aspectRatio ? AspectRatio{*aspectRatio, preview} : preview;
}

Element BlurHashImageFix::error(const QString& blurHash, std::optional<double> aspectRatio) {
    return placeholderWithErrorIcon(placeHolder(blurHash, aspectRatio));
}

Element SimpleNetworkImage::build(Context& context) const {
    Picture first{.source = sourceOf(url),
                  .fit = fit,
                  .width = width,
                  .height = height,
                  .fade = fadeDuration,
                  .label = label};
    if (!blurHash.isEmpty()) {
        first.placeholder = BlurHashImageFix::placeHolder(blurHash, aspectRatio);
        first.error = BlurHashImageFix::error(blurHash, aspectRatio);
    }
    // Returning here keeps a single picture from watching the alternation, which it has no use
    // for.
    if (alternateUrl.isEmpty())
        return first;

    // Both stay loaded, so that a flip neither fades nor waits.
    Picture second = first;
    second.source = sourceOf(alternateUrl);
    // The label stays on the first picture alone, even while that one is transparent, so that the
    // pair is not named twice.
    second.label.clear();
    const bool showsFirst = context.watch(alternationProvider()).value();
    return Stack{{.expand = true},
                 Opacity{showsFirst ? 1.0 : 0.0, first},
                 Positioned::fill(Opacity{showsFirst ? 0.0 : 1.0, second})};
}

} // namespace quarn
