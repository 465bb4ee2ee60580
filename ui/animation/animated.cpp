/*
 * Builds the gliding widgets on `Animation`, kept in a state or a layout node that outlives the
 * single build. Each compares what is now wanted with where it is already heading, and on a change
 * sets off from what is on show, so an interrupted glide does not jump. `AnimatedOpacity` and
 * `Collapsible` keep nothing themselves and leave the timing to `AnimatedValue`.
 */
#include "ui/animation/animated.h"

#include "ui/basic/effects.h"
#include "ui/layout/sizing.h"
#include "ui/theme/colors.h"

namespace quarn {
namespace {

class AnimatedValueState : public State<AnimatedValue> {
    // With `from` 0 and `value` 1 this rests at 0, and the first build finds a target other than 1
    // and starts the glide.
    void init() override { m_value.jumpTo(props().from.value_or(props().value)); }

    Element build() override {
        // Compares with the target, not the present value; otherwise each frame's rebuild would
        // restart the run.
        if (m_value.target() != props().value) {
            m_value.setDuration(props().duration);
            m_value.setCurve(props().curve);
            m_value.animateTo(props().value, [this] {
                // Read when the run ends, so the callback of the latest props is called.
                if (props().onEnd)
                    props().onEnd();
            });
        }
        return props().builder(m_value.value());
    }

    Animation m_value{*this};
};

class AnimatedColorState : public State<AnimatedColor> {
    void init() override { m_from = m_to = props().color; }

    void changed(const AnimatedColor&) override {
        if (props().color == m_to)
            return;
        // Must come before `m_to` changes and `jumpTo` stops the run, since `current` depends on
        // both.
        m_from = current();
        m_to = props().color;
        m_progress.setDuration(props().duration);
        // `forward` takes time only for the way left, so from a finished 1 it would end at once.
        m_progress.jumpTo(0);
        m_progress.forward();
    }

    QColor current() const {
        // An invalid colour cannot be blended, so a change from or to one shows immediately.
        const bool blends = m_progress.isRunning() && m_from.isValid() && m_to.isValid();
        return blends ? mix(m_from, m_to, m_progress.value()) : m_to;
    }

    Element build() override { return props().builder(current()); }

    Animation m_progress{*this};
    QColor m_from;
    QColor m_to;
};

class LoopingState : public State<Looping> {
    void init() override {
        m_phase.setDuration(props().period);
        m_phase.repeat(props().mirrored);
    }

    void changed(const Looping& previous) override {
        // A new builder alone leaves the phase running; `init` would set it back to 0.
        if (previous.period != props().period || previous.mirrored != props().mirrored)
            init();
    }

    Element build() override { return props().builder(m_phase.value()); }

    Animation m_phase{*this};
};

class AnimatedSizeNode : public LayoutNodeOf<AnimatedSize> {
    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF wanted = layoutChild(constraints);
        // Only the child's own changes glide; the size must keep up with a resized window.
        if (std::exchange(m_constraints, constraints) != constraints) {
            // The first layout also comes here, as `m_constraints` is still empty, so the widget
            // appears at full size without a glide.
            m_progress.stop();
        } else if (wanted != m_to) {
            // `size()` is still the result of the last layout, which in mid-glide lies between the
            // two ends.
            m_from = size();
            m_progress.setDuration(props().duration);
            m_progress.jumpTo(0);
            m_progress.forward();
        }
        m_to = wanted;
        setClipsChildren(m_progress.isRunning());
        if (!m_progress.isRunning())
            return wanted;
        // `m_progress` is linear and the curve is applied here. When the curve gives 0.5 on the
        // way from 100 to 200, the node is 150 high while its child already has 200 and is
        // clipped.
        const QSizeF size = mix(m_from, m_to, props().curve(m_progress.value()));
        if (firstChild())
            firstChild()->place(props().alignment.position(wanted, size));
        return size;
    }

    Animation m_progress{*this, 200ms, Curves::linear, [this] { relayout(); }};
    std::optional<Constraints> m_constraints;
    QSizeF m_from;
    QSizeF m_to;
};

} // namespace

StatePtr AnimatedValue::createState() const {
    return std::make_unique<AnimatedValueState>();
}

StatePtr AnimatedColor::createState() const {
    return std::make_unique<AnimatedColorState>();
}

Element AnimatedOpacity::build(Context&) const {
    // The builder holds its own copy of the child, as it is called again for frames after this
    // build.
    return AnimatedValue{
        .value = opacity,
        .duration = duration,
        .builder = [child = child](double value) { return Opacity{value, child}; },
    };
}

StatePtr Looping::createState() const {
    return std::make_unique<LoopingState>();
}

NodePtr AnimatedSize::createNode() const {
    return std::make_unique<AnimatedSizeNode>();
}

Element Collapsible::build(Context&) const {
    const Element content = SizedBox{.width = kInfinite, .child = child};
    return AnimatedValue{
        .value = expanded ? 1.0 : 0.0,
        .duration = duration,
        .builder =
            [content](double share) {
                // At 0 the content is left out altogether, and at 1 the clip is switched off.
                return when(share > 0, Clip{.enabled = share < 1,
                                            .child = Align{Alignment::topLeft, content, 1, share}});
            },
    };
}

} // namespace quarn
