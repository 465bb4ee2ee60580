/*
 * Lays a menu over the current page as a see-through route on the root navigator. The caller's
 * function makes the entries and receives the callback that closes the menu; each entry is then
 * wrapped in its own drop animation above a darkening layer.
 */
#include "app/screens/question/options/overlay_menu.h"

#include "ui/kit.h"

#include <QEasingCurve>

namespace quarn {
namespace {

constexpr Milliseconds kStep = 200ms;

double elasticOut(double progress) {
    QEasingCurve curve(QEasingCurve::OutElastic);
    curve.setPeriod(0.4);
    return curve.valueForProgress(progress);
}

Element droppingIn(const Element& entry, int place) {
    // Later entries take longer: place 0 fades in over 200 ms and drops for 800 ms, place 2 takes
    // 600 ms and 1200 ms.
    const Milliseconds fade = (place + 1) * kStep;
    const Milliseconds drop = 800ms + place * kStep;
    const auto frame = [=](double progress) {
        // One linear animation drives both effects. `progress * drop` is the time gone by, so at
        // place 2 the entry is opaque at half progress, 600 of 1200 ms, and min holds it at 1 from
        // there. The slide starts at -1/2 and settles at 0, swinging past it on the way because
        // the elastic curve exceeds 1.
        return Opacity{std::min(1.0, progress * drop / fade),
                       Transform{.slide = {0, (elasticOut(progress) - 1) / 2}, .child = entry}};
    };
    return AnimatedValue{
        .value = 1, .from = 0, .duration = drop, .curve = Curves::linear, .builder = frame};
}

Element scrim() {
    const auto frame = [](double shade) {
        return Box{.color = withAlpha(Colors::black, qRound(100 * shade))};
    };
    return AnimatedValue{.value = 1,
                         .from = 0,
                         .duration = kStep,
                         .curve = Curves::easeInOutCubic,
                         .builder = frame};
}

} // namespace

void showOverlayMenu(Context& context, const std::function<Elements(Callback)>& entries,
                     Insets distances) {
    Navigator& navigator = context.rootNavigator();
    const Column menu{{.spacing = 8, .cross = Cross::end},
                      each(entries([&navigator] { navigator.pop(); }), droppingIn)};
    // In a low window the entries scroll, and the last of them stays within reach.
    const Element scrolled = IntrinsicWidth{ScrollView{.child = menu}};
    // The page below has to stay visible, hence not opaque. The route itself takes no time because
    // the scrim and the entries bring their own animations.
    navigator.push(Route{.page = Stack{{.expand = true},
                                       IgnorePointer{.child = scrim()},
                                       Align{Alignment::topRight, Padding{distances, scrolled}}},
                         .opaque = false,
                         .duration = 0ms});
}

} // namespace quarn
