/*
 * Builds a single button that switches between play and stop, and lays an animated pie over it
 * while a text of known duration is playing.
 */
#include "app/screens/question/page/play_audio_icon_button.h"

#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

constexpr QSizeF kSize{40, 40};

/// A pie that grows clockwise from the top.
struct ProgressPainter {
    double progress = 0;

    void operator()(QPainter& painter, QSizeF size) const {
        const QRectF square({}, size);
        QPainterPath pie(square.center());
        // Qt counts degrees counter-clockwise from three o'clock, so 90 is the top and a negative
        // sweep runs clockwise: progress 0.25 sweeps by -90. The cap ends it at -359.964, just
        // short of a full turn.
        pie.arcTo(square, 90, -360 * std::min(progress, 0.9999));
        painter.fillPath(pie, withOpacity(Colors::white, 0.5));
    }
};

Element growingPie(Milliseconds duration) {
    const auto pie = [](double progress) { return CustomPaint{kSize, ProgressPainter{progress}}; };
    // The pie lies on top of the button and has to let taps through to it. The linear curve makes
    // its share match the time elapsed.
    return IgnorePointer{
        .child = AnimatedValue{
            .value = 1, .from = 0, .duration = duration, .curve = Curves::linear, .builder = pie}};
}

} // namespace

Element PlayAudioIconButton::build(Context& context) const {
    // One button in both states, so that it keeps the keyboard focus.
    return Stack{
        IconButton{.icon = playing ? Icons::stop : Icons::volumeUp,
                   .tooltip = playing ? intl("Stoppen") : intl("Abspielen"),
                   .onTap = playing ? onStop : onPlay,
                   .kind = playing ? ButtonKind::filled : ButtonKind::text,
                   .color = playing ? context.colors().onPrimary : context.colors().onSurface},
        when(playing && duration, [this] { return growingPie(*duration); }),
    };
}

} // namespace quarn
