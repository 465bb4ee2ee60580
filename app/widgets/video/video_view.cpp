/*
 * Builds a player's picture and controls from its current state and keeps none of its own. The
 * buttons, the slider, a tap on the picture and the space key send commands to the player, and
 * watching it brings the rebuild that shows the result. Going to full screen is left to the
 * owner's callback.
 */
#include "app/widgets/video/video_view.h"

#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/progress.h"
#include "ui/controls/slider.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

// Minutes are not carried into hours, and parts of a second are cut off: 3,725,000 ms gives 62:05
// and 59,999 ms gives 0:59.
QString clockText(Milliseconds time) {
    return QString::asprintf("%d:%02d", int(time / 1min), int(time % 1min / 1s));
}

Element screen(const VideoPlayer& player, double aspectRatio) {
    // Tested before the missing frame: a player that fails before its first frame would otherwise
    // show the spinner for good.
    if (player.hasFailed())
        return EmptyView{Icons::videocamOff, intl("Kann Inhalt nicht anzeigen")};
    if (player.frame().isNull())
        return CircularProgress{.color = Colors::white};
    const auto paint = [frame = player.frame()](QPainter& painter, QSizeF size) {
        // The whole frame fits and is centred: 1600 x 900 in an area of 800 x 600 becomes 800 x
        // 450, with 75 left free above and below.
        QRectF target({}, fittedSize(frame.size(), size, Fit::contain));
        target.moveCenter(QRectF({}, size).center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame);
    };
    return AspectRatio{aspectRatio, CustomPaint{.painter = paint}};
}

Element button(IconData icon, const QString& tooltip, const Callback& onTap) {
    return IconButton{.icon = icon, .tooltip = tooltip, .onTap = onTap, .color = Colors::white};
}

} // namespace

Element VideoView::build(Context& context) const {
    // The QPointer is null once the player has been destroyed; the view is then empty.
    if (!player)
        return {};
    VideoPlayer& video = context.watch(*player);
    const auto togglePlaying = [&video] { video.setPlaying(!video.isPlaying()); };
    // The slider counts in milliseconds, as seek() does. Its maximum is at least 1, so a duration
    // of 0 still leaves it a range.
    const Element controls = Row{
        video.isPlaying() ? button(Icons::pause, intl("Pause"), togglePlaying)
                          : button(Icons::playArrow, intl("Abspielen"), togglePlaying),
        Text{clockText(video.position()) + " / " + clockText(video.duration()),
             {.color = Colors::white}},
        Expanded{
            Slider{.value = double(video.position().count()),
                   .max = std::max(1.0, double(video.duration().count())),
                   .name = intl("Fortschritt"),
                   .onChanged = [&video](double at) { video.seek(Milliseconds(qRound64(at))); },
                   .color = Colors::white}},
        button(video.isMuted() ? Icons::volumeOff : Icons::volumeUp, intl("Ton"),
               [&video] { video.setMuted(!video.isMuted()); }),
        button(isFullScreen ? Icons::fullscreenExit : Icons::fullscreen, intl("Vollbild"),
               onToggleFullScreen),
    };
    return Shortcuts{
        {{Qt::Key_Space, togglePlaying}},
        Column{
            Expanded{Gestures{.onTap = [togglePlaying](const PointerEvent&) { togglePlaying(); },
                              .child = Center{screen(video, aspectRatio)}}},
            Padding{8, controls},
        }};
}

} // namespace quarn
