/*
 * Turns the state of a camera feed into one of three views on black: a notice once it has failed,
 * a spinner while there is no frame, or the frame, cropped to fill the space and flipped. `build`
 * watches the feed, so the choice is made anew when it changes.
 */
#include "app/widgets/pictures/camera_view.h"

#include "app/platform/camera.h"
#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/controls/progress.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/pictures/picture.h"
#include "ui/theme/icons.h"

#include <QPainter>

namespace quarn {
namespace {

Element mirrored(const QImage& frame) {
    return CustomPaint{.painter = [frame](QPainter& painter, QSizeF size) {
        const QSizeF part = fittedSize(size, frame.size(), Fit::contain);
        // Together with the negative scale this sends x to width - x, so in a width of 400 the
        // point 100 lands at 300. Without the shift the picture would lie to the left of its area.
        painter.translate(size.width(), 0);
        painter.scale(-1, 1);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF({}, size), frame,
                          {Alignment::center.position(part, frame.size()), part});
    }};
}

Element contentOf(const CameraFeed& feed) {
    if (feed.hasFailed())
        return Center{
            Column{{.spacing = 8, .cross = Cross::center},
                   Icon{.icon = Icons::videocamOff, .size = 48},
                   Text{.text = intl("Keine Kamera verfügbar"), .align = TextAlign::center}}};
    const QImage frame = feed.frame();
    return frame.isNull() ? Center{CircularProgress{.color = Colors::white}} : mirrored(frame);
}

} // namespace

Element CameraView::build(Context& context) const {
    return Box{.color = Colors::black,
               .child = Foreground{Colors::white, contentOf(context.watch(*feed))}};
}

} // namespace quarn
