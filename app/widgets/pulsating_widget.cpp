/*
 * Swells its child to 1.2 times its size and back, `count` times after a delay, with the end of
 * each pulse starting the next.
 */
#include "app/widgets/pulsating_widget.h"

#include "core/clock.h"
#include "ui/basic/effects.h"
#include "ui/tree/component.h"

namespace quarn {
namespace {

class PulsatingState : public State<PulsatingWidget> {
    void init() override {
        m_pulse.setDuration(props().duration);
        m_start = Clock::current().after(props().delay, [this] { pulse(props().count); });
    }

    Element build() override {
        // Rises from 0 to 1 at half time and falls back: a value of 0.25 gives 0.5 and so a scale
        // of 1.1.
        const double swell = 1 - std::abs(2 * m_pulse.value() - 1);
        return Transform{.scale = mix(1.0, 1.2, swell), .child = props().child};
    }

    void pulse(int times) {
        m_pulse.jumpTo(0);
        if (times > 0)
            m_pulse.forward([this, times] { pulse(times - 1); });
    }

    Animation m_pulse{*this, 0ms, Curves::easeInOut};
    Timer m_start;
};

} // namespace

StatePtr PulsatingWidget::createState() const {
    return std::make_unique<PulsatingState>();
}

} // namespace quarn
