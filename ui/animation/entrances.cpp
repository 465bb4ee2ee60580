/*
 * Brings children in with motion: one state fades and shifts a child as it first appears, and one
 * node passes from an old child to a new one. The node swaps the real child at once and keeps only
 * a picture of the old, which it fades out before the new one fades in. While that runs the node
 * does the painting itself; otherwise its children are painted as usual.
 */
#include "ui/animation/entrances.h"

#include "ui/basic/effects.h"
#include "ui/basic/painting.h"
#include "ui/tree/root_widget.h"

#include <QPainter>

namespace quarn {
namespace {

class FadeMoveInState : public State<FadeMoveIn> {
    void init() override {
        m_progress.setDuration(props().duration);
        // During the delay the progress rests at 0, so the child is already built but fully
        // transparent.
        if (props().delay > 0ms)
            m_delay = Clock::current().after(props().delay, [this] { start(); });
        else
            start();
    }

    void start() {
        m_progress.forward([this] {
            if (props().onDone)
                props().onDone();
        });
    }

    Element build() override {
        // The curve is already applied, and one number drives both effects: at 0.75 with an offset
        // of 40, the child is three quarters opaque and 10 away from its place.
        const double progress = m_progress.value();
        return Opacity{progress, Transform{.offset = {0, (1 - progress) * props().offset},
                                           .child = props().child}};
    }

    Animation m_progress{*this, 500ms, Curves::easeOutCubic};
    Timer m_delay;
};

class SwitcherNode : public NodeOf<SimplePageTransitionSwitcher> {
    /// The share of the time in which the old child fades.
    static constexpr double kHandOver = 0.3;
    static constexpr double kSlide = 30;

    void update() override {
        Node* old = firstChild();
        // A matching child is just an update of the same one and calls for no transition.
        if (old && !old->element().matches(props().child) && isShown() && props().duration > 0ms) {
            // A child that has not begun to show leaves the picture of the one before it.
            if (!m_progress.isRunning() || m_progress.value() > kHandOver) {
                // Has to happen before `setChild` below, while the old child is still there to be
                // pictured.
                m_old = snapshotOf(*old);
                m_progress.setDuration(props().duration);
                // Also drops the callback of a run still going, which would clear the new picture.
                m_progress.jumpTo(0);
                m_progress.forward([this] { m_old = {}; });
            }
        }
        setChild(props().child);
    }

    QRectF computePaintBounds() const override {
        // The old picture may be larger than the node has become for its new child.
        return Node::computePaintBounds() | QRectF(QPointF(), m_old.deviceIndependentSize());
    }

    void paint(QPainter& painter) override {
        if (!m_progress.isRunning())
            return paintChildren(painter);
        const double progress = m_progress.value();
        const SwitchMotion motion = props().motion;
        const double slide = motion == SwitchMotion::forward    ? kSlide
                             : motion == SwitchMotion::backward ? -kSlide
                                                                : 0;
        // Spans the whole run and serves both phases, so the new child carries on the movement of
        // the old; only the opacity is eased for each phase alone.
        const double travelled = Curves::fastOutSlowIn(progress);
        painter.save();
        if (progress < kHandOver) {
            painter.translate(qRound(-slide * travelled), 0);
            // At a progress of 0.15 the interval gives 0.5, half of the fading time.
            painter.setOpacity(1 - Curves::easeIn(interval(progress, 0, kHandOver)));
            painter.drawImage(QPointF(), m_old);
        } else {
            const double arrival = Curves::easeOutCubic(interval(progress, kHandOver, 1));
            // Without a slide the new child grows from 92 % of its size about the centre.
            const QSizeF grown = size() * (slide == 0 ? mix(0.92, 1.0, arrival) : 1);
            painter.translate(qRound(slide * (1 - travelled)), 0);
            painter.setOpacity(arrival);
            // Photographed afresh at every frame, as the new child may change as it arrives.
            if (Node* child = firstChild())
                withPassingImage(
                    painter, child->size(), root().pixelRatio(),
                    [child](QPainter& inner) { child->paint(inner); },
                    [&](const QImage& picture) {
                        painter.drawImage(QRectF(Alignment::center.position(grown, size()), grown),
                                          picture);
                    });
        }
        painter.restore();
    }

    // Both answers hold for the run only, in step with the early return in `paint`.
    bool paintsItself() const override { return m_progress.isRunning(); }
    bool paintsOverChildren() const override { return m_progress.isRunning(); }

    // Linear, because `paint` applies its own curves and compares the plain share of time with
    // `kHandOver`.
    Animation m_progress{*this, 300ms, Curves::linear, [this] { repaint(); }};
    QImage m_old;
};

} // namespace

StatePtr FadeMoveIn::createState() const {
    return std::make_unique<FadeMoveInState>();
}

NodePtr SimplePageTransitionSwitcher::createNode() const {
    return std::make_unique<SwitcherNode>();
}

} // namespace quarn
