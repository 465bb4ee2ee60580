/*
 * Moves a number along a curve by reading the clock anew at each tick, so late frames do not
 * stretch a run. The ways to set it moving meet in `start`, which notes the course and joins the
 * root's frame scheduler; `tick` then works out values and `show` passes them on, until `stop`
 * leaves the scheduler.
 */
#include "ui/animation/animation.h"

#include "ui/tree/root_widget.h"

#include <cmath>

namespace quarn {

Animation::Animation(Context& owner, Milliseconds duration, Curve curve, Callback onFrame)
    : m_owner(owner), m_duration(duration), m_curve(curve), m_onFrame(std::move(onFrame)) {}

Animation::~Animation() {
    stop();
}

void Animation::animateTo(double target, Callback onDone) {
    start(Mode::once, target, target == m_value ? 0 : double(m_duration.count()),
          std::move(onDone));
}

void Animation::forward(Callback onDone) {
    // At 0.25 with a duration of 200 ms, the run takes the remaining 150 ms.
    start(Mode::once, 1, double(m_duration.count()) * std::abs(1 - m_value), std::move(onDone));
}

void Animation::reverse(Callback onDone) {
    start(Mode::once, 0, double(m_duration.count()) * std::abs(m_value), std::move(onDone));
}

void Animation::repeat(bool mirrored) {
    m_value = 0;
    start(mirrored ? Mode::mirrored : Mode::repeated, 1, double(m_duration.count()), {});
}

void Animation::jumpTo(double value) {
    stop();
    if (value != m_value)
        show(value);
}

void Animation::stop() {
    m_running = false;
    m_onDone = {};
    if (m_scheduler)
        m_scheduler->remove(*this);
}

void Animation::start(Mode mode, double target, double milliseconds, Callback onDone) {
    // Without a callback the jump is all. With one, the run still goes through the scheduler, so
    // `onDone` is called from `tick`.
    if (milliseconds <= 0) {
        jumpTo(target);
        if (!onDone)
            return;
    }
    m_mode = mode;
    m_from = m_value;
    m_to = target;
    m_length = milliseconds;
    m_startedAt = Clock::current().elapsed();
    m_onDone = std::move(onDone);
    m_running = true;
    m_scheduler = &m_owner.root().frames();
    m_scheduler->add(*this);
}

void Animation::tick() {
    const auto elapsed = double((Clock::current().elapsed() - m_startedAt).count());
    const double progress = m_length > 0 ? elapsed / m_length : 1;
    // A hidden repetition keeps its start time and later resumes at the phase the clock has
    // reached. Mirrored, a progress of 1.25 gives 0.75 on the way back.
    if (m_mode != Mode::once) {
        if (m_owner.isShown())
            show(m_curve(m_mode == Mode::repeated ? std::fmod(progress, 1)
                                                  : 1 - std::abs(std::fmod(progress, 2) - 1)));
    } else if (progress < 1 && m_owner.isShown()) {
        show(mix(m_from, m_to, m_curve(progress)));
    } else {
        // Taken out before `stop` clears it, and called last, so that it may start the next run.
        const Callback onDone = std::move(m_onDone);
        stop();
        show(m_to);
        if (onDone)
            onDone();
    }
}

void Animation::show(double value) {
    m_value = value;
    if (m_onFrame)
        m_onFrame();
    else
        m_owner.rebuild();
}

} // namespace quarn
