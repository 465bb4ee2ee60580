#pragma once

#include "core/clock.h"
#include "ui/animation/curves.h"
#include "ui/tree/context.h"

#include <QPointer>

namespace quarn {

class FrameScheduler;

/// A number that moves over time, by `Clock`. Keep it in a state, which it rebuilds on each frame:
/// `Animation m_fade{*this, 200ms, Curves::easeOut};`. Start it no earlier than `init`. While its
/// owner is hidden it costs nothing: a run jumps to its end, and a repetition rests.
class Animation {
public:
    /// With `onFrame`, that is called in place of rebuilding the owner.
    explicit Animation(Context& owner, Milliseconds duration = 200ms, Curve curve = Curves::linear,
                       Callback onFrame = {});
    ~Animation();
    Q_DISABLE_COPY_MOVE(Animation)

    double value() const { return m_value; }
    /// Where the value is heading, or where it rests.
    double target() const { return m_running ? m_to : m_value; }
    bool isRunning() const { return m_running; }

    void setDuration(Milliseconds duration) { m_duration = duration; }
    void setCurve(Curve curve) { m_curve = curve; }

    /// Runs from the present value for the whole duration. `onDone` is dropped if the run is
    /// stopped or replaced.
    void animateTo(double target, Callback onDone = {});
    /// Runs to 1, or to 0, in the share of the duration that the way left calls for.
    void forward(Callback onDone = {});
    void reverse(Callback onDone = {});
    /// Runs from 0 to 1 for ever; with `mirrored`, there and back.
    void repeat(bool mirrored = false);
    void jumpTo(double value);
    void stop();

private:
    friend class FrameScheduler;
    enum class Mode { once, repeated, mirrored };

    void start(Mode mode, double target, double milliseconds, Callback onDone);
    void tick();
    void show(double value);

    Context& m_owner;
    Milliseconds m_duration;
    Curve m_curve;
    Callback m_onFrame;
    Callback m_onDone;
    QPointer<FrameScheduler> m_scheduler;
    Mode m_mode = Mode::once;
    bool m_running = false;
    double m_value = 0;
    double m_from = 0;
    double m_to = 0;
    Milliseconds m_startedAt{};
    double m_length = 0;
};

} // namespace quarn
