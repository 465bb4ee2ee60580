/*
 * Turns the description of a control into a node that answers mouse, keys and focus by running the
 * control's actions, and that paints tint, ripple and focus ring. A press starts the ripple and,
 * where there is a long press action, a timer; release, cancellation and the timer itself all end
 * the press through `pointerCancelled`. Changes of state rebuild, so that a `builder` sees them,
 * while the animations only repaint. For painting, the free functions look through the child's
 * tree for its fill and its texts, which decide the colour of the films and the layer they lie in.
 */
#include "ui/input/pressable.h"

#include "ui/animation/animation.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/painting.h"
#include "ui/basic/text.h"
#include "ui/theme/state_layers.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quarn {
namespace {

constexpr Milliseconds kLongPressDelay = 500ms;
constexpr double kFocusRingWidth = 2;

/// The description of `node` itself, if it is a `T`, not of what it builds.
template <class T>
const T* own(const Node& node) {
    const T* description = node.describedAs<T>();
    return description == node.element().description() ? description : nullptr;
}

/// The box whose fill makes the face of `control`: the first, down a line of only children, that
/// fills all of it. Null where the control shows the ground around it.
const Node* faceOf(const Node& control) {
    const Node* node = &control;
    // The walk ends at a fork or at a hidden child, so a fill that is one of several siblings is
    // never taken for the face.
    while (node->childNodes().size() == 1 && !node->firstChild()->isHidden()) {
        node = node->firstChild();
        const Box* box = own<Box>(*node);
        // The slack of 1 on each side forgives rounding: in a control 100 wide, a fill from 0.5 to
        // 99.5 grows to -0.5 to 100.5 and counts. One inset by 2 grows only to 1 to 99 and does
        // not.
        if (box && (box->color.isValid() || !box->gradient.colors.empty()) &&
            node->transformTo(&control)
                .mapRect(node->rect())
                .adjusted(-1, -1, 1, 1)
                .contains(control.rect()))
            return node;
    }
    return nullptr;
}

/// Appends the colours of the texts that `node` and those below it paint, faded as they are seen,
/// but not of those on an opaque fill of their own, as on a badge, over which no film lies.
void collectTexts(const Node& node, double opacity, const Node* face, std::vector<QColor>& texts) {
    if (node.isHidden())
        return;
    // Nested fades multiply, 0.5 within 0.5 giving 0.25. As `opacity` is a copy, siblings are not
    // faded along.
    if (const Opacity* faded = own<Opacity>(node))
        opacity *= faded->opacity;
    // The face is exempt, since the film does lie over it. A fill with an alpha below 255 does not
    // end the search either.
    if (const Box* box = own<Box>(node);
        box && &node != face && box->color.isValid() && box->color.alpha() == 255)
        return;
    if (const Text* text = own<Text>(node)) {
        const TextStyle style = node.environment().textStyle.merged(text->style);
        const QColor base = colorOr(style.color, node.environment().foreground());
        texts.push_back(withOpacity(base, base.alphaF() * opacity));
        // Spans without a colour of their own show the base colour, which is already in the list.
        for (const TextSpan& span : text->spans)
            if (span.style.color.isValid())
                texts.push_back(withOpacity(span.style.color, span.style.color.alphaF() * opacity));
    }
    for (const NodePtr& child : node.childNodes())
        collectTexts(*child, opacity, face, texts);
}

// Keeps what must outlast a new description: hover, press, ripple and timer. The actions are read
// from `props()` only when they run, so a press that began under one description ends with the
// action of the current one.
class PressableNode : public NodeOf<Pressable> {
    bool isEnabled() const { return props().onTap || props().onLongPress; }
    bool isSolid() const override { return true; }
    bool isFocusable() const override { return props().focusable && isEnabled(); }
    QString tooltip() const override { return props().tooltip; }
    bool showsFocus() const { return hasFocus() && root().focus().showsFocus(); }

    void mounted() override {
        if (props().autofocus)
            root().focus().autofocus(*this);
    }

    void replaced(const Element& previous) override {
        const auto& before = static_cast<const Pressable*>(previous.description())->accessibility;
        if (before.checked != props().accessibility.checked)
            announceState(*this);
    }

    void update() override {
        if (props().focus)
            props().focus->attach(*this);
        // Hover is masked here rather than where it is recorded, so a control that gains an action
        // under a resting mouse shows as hovered at this update.
        const PressState state{m_hovered && isEnabled(), m_pressed, showsFocus()};
        setChild(props().builder ? props().builder(state) : props().child);
        repaint();
    }

    std::optional<Accessibility> accessibility() const override {
        Accessibility info = props().accessibility;
        // Both must agree: a description can disable a control that has an action, but cannot
        // enable one that has none.
        info.enabled = info.enabled && isEnabled();
        return info;
    }

    std::optional<Qt::CursorShape> cursorAt(QPointF) const override {
        return isEnabled() ? std::optional(props().cursor) : std::nullopt;
    }

    void activate() override { run(props().onTap); }

    /// Takes a copy, as the action may replace the element that holds it.
    static void run(Callback action) {
        if (action)
            action();
    }

    // The left button is wanted even where only `onLongPress` is set, because holding it runs that
    // action. The right button needs `onLongPress` itself, and other buttons get no answer.
    PressInterest pressInterest(const PointerEvent& event) const override {
        const bool wanted = event.button == Qt::LeftButton
                                ? isEnabled()
                                : event.button == Qt::RightButton && props().onLongPress;
        return wanted ? PressInterest::tap : PressInterest::none;
    }

    void pointerPressed(const PointerEvent& event) override {
        m_pressed = true;
        startRipple(event.position);
        if (props().onLongPress && event.button == Qt::LeftButton) {
            m_longPress = Clock::current().after(kLongPressDelay, [this] {
                // Ends the press before the action runs: with `m_pressed` false, the release that
                // follows the long press does not tap as well.
                pointerCancelled();
                run(props().onLongPress);
            });
        }
        rebuild();
    }

    bool pointerMoved(const PointerEvent& event) override {
        // Dragging gives up the long press only; `m_pressed` stays, so this alone does not keep a
        // later release from completing the tap.
        if (event.isDrag())
            m_longPress.cancel();
        return false;
    }

    void pointerReleased(const PointerEvent& event) override {
        // Has to be read before `pointerCancelled` clears `m_pressed`. It is false after a long
        // press has fired, and where the button is let go outside the control.
        const bool completes = m_pressed && rect().contains(event.position);
        pointerCancelled();
        if (!completes)
            return;
        // So that what the click opens gives the focus back here when it closes.
        if (isFocusable())
            root().focus().noteClicked(*this);
        run(event.button == Qt::LeftButton ? props().onTap : props().onLongPress);
    }

    void pointerCancelled() override {
        m_longPress.cancel();
        m_pressed = false;
        // Fades the ripple from its current strength while its spread goes on growing.
        m_rippleStrength.reverse();
        rebuild();
    }

    void hoverChanged(bool hovered) override {
        m_hovered = hovered;
        m_hoverStrength.animateTo(hovered ? 1 : 0);
        rebuild();
    }

    void focusWithinChanged(bool) override { rebuild(); }

    bool keyPressed(const QKeyEvent& event) override {
        if (!hasFocus())
            return false;
        // `onKey` comes before the control's own keys, so it can take even Enter and Space away
        // from them.
        if (props().onKey && props().onKey(event))
            return true;
        const bool taps = isKey(event, Qt::Key_Space) || isKey(event, Qt::Key_Return);
        const bool holds = isKey(event, Qt::Key_Menu) || isKey(event, Qt::SHIFT | Qt::Key_F10);
        // A copy, so that it survives when the action replaces the description; the return value
        // below also reads only this copy.
        const Callback action = taps ? props().onTap : holds ? props().onLongPress : Callback();
        // The key counts as used though nothing runs, so it is not passed on as unanswered. Only
        // the tap keys are held back, not those of the long press.
        if (action && taps && holdsKeys(*this, props().commits))
            return true;
        // A key kept down acts once: its repeats are reported as used but run nothing.
        if (action && !event.isAutoRepeat()) {
            // A key has no position, so the ripple starts in the middle, and it fades at once as
            // no release is awaited.
            startRipple(rect().center());
            m_rippleStrength.reverse();
            action();
        }
        return bool(action);
    }

    void startRipple(QPointF origin) {
        m_rippleOrigin = origin;
        m_rippleStrength.jumpTo(1);
        m_rippleSpread.jumpTo(0);
        m_rippleSpread.forward();
    }

    /// The films lie over the control's fill and beneath its texts, so that these keep their
    /// colours; over a control without text, such as a picture, they lie on top.
    void paint(QPainter& painter) override {
        if (props().feedback && inkShows()) {
            const Node* face = faceOf(*this);
            std::vector<QColor> texts;
            collectTexts(*this, 1, face, texts);
            const QColor layer = stateLayer(face, texts);
            if (face) {
                // Takes points of this control to those of the face: with the face at (4, 0), the
                // control's (4, 0) becomes (0, 0). In the product below Qt applies the left factor
                // first, so the ink keeps the control's shape and origin though it is painted with
                // the face.
                const QTransform fromFace = face->transformTo(this).inverted();
                const FaceFilm film(*face, [&](QPainter& on) {
                    on.save();
                    on.setWorldTransform(fromFace * on.worldTransform());
                    paintInk(on, layer);
                    on.restore();
                });
                // Must run while `film` is in scope, as the face is painted in here.
                paintChildren(painter);
            } else if (!texts.empty()) {
                paintInk(painter, layer);
                paintChildren(painter);
            } else {
                paintChildren(painter);
                paintInk(painter, layer);
            }
        } else {
            paintChildren(painter);
        }
        if (showsFocus()) {
            // A pen paints half its width to each side of the path. Moved in by 1, the ring of
            // width 2 covers the outermost 2 units of the control and nothing beyond; the radii
            // shrink by the same 1 to stay parallel to the edge.
            const double inset = kFocusRingWidth / 2;
            painter.strokePath(roundedPath(rect().adjusted(inset, inset, -inset, -inset),
                                           props().radii.grown(-inset)),
                               QPen(colors().secondary, kFocusRingWidth));
        }
    }

    bool paintsItself() const override { return true; }
    bool paintsOverChildren() const override { return true; }

    // Focus shows the full tint without any hover. A disabled control shows none, even though its
    // hover strength is still animated.
    double tint() const { return showsFocus() ? 1 : isEnabled() ? m_hoverStrength.value() : 0; }
    bool inkShows() const { return tint() > 0 || m_rippleStrength.value() > 0; }

    void paintInk(QPainter& painter, const QColor& layer) const {
        const QPainterPath shape = roundedPath(rect(), props().radii);
        painter.fillPath(shape, withOpacity(layer, kHoverLayerOpacity * layer.alphaF() * tint()));
        if (m_rippleStrength.value() <= 0)
            return;

        // As a brush the ripple needs no clipping, which would leave the corners jagged.
        const double reach = std::hypot(size().width(), size().height());
        // The radius grows from 8 to the diagonal plus 8. In a control of 40 by 30 the diagonal is
        // 50 and the final radius 58; the colour is even up to 0.9 of that, 52.2, and so reaches
        // every corner from wherever the press was.
        QRadialGradient ripple(m_rippleOrigin, mix(8.0, reach + 8, m_rippleSpread.value()));
        ripple.setColorAt(0.9, withOpacity(layer, kPressLayerOpacity * layer.alphaF() *
                                                      m_rippleStrength.value()));
        ripple.setColorAt(1, withOpacity(layer, 0));
        painter.fillPath(shape, ripple);
    }

    /// Chosen from every text that the control holds, so that each reads under the deepest film.
    QColor stateLayer(const Node* face, std::vector<QColor> texts) const {
        if (props().layer.isValid())
            return props().layer;
        const QColor ink = props().ink.isValid() ? props().ink : environment().foreground();
        const QColor around = environment().groundColor();
        const Box* box = face ? own<Box>(*face) : nullptr;
        // A face with only a gradient has no single colour, so `ground` stands in for it. A
        // translucent fill is blended with what lies around, because the contrast is reckoned
        // against what is seen.
        const QColor fill = box && box->color.isValid() ? box->color : props().ground;
        const QColor ground = fill.isValid() ? alphaBlend(fill, around) : around;
        // The ink stands for the texts where the control names it, or holds none that it finds.
        if (props().ink.isValid() || texts.empty())
            texts.push_back(ink);
        return stateLayerFor(ink, texts, ground, kTextContrast + kBlendMargin);
    }

    Animation m_hoverStrength{*this, 100ms, Curves::linear, [this] { repaint(); }};
    // Spread and strength run apart, so that the ripple of a quick click still widens while it
    // fades.
    Animation m_rippleSpread{*this, 300ms, Curves::easeOut, [this] { repaint(); }};
    Animation m_rippleStrength{*this, 300ms, Curves::easeIn, [this] { repaint(); }};
    QPointF m_rippleOrigin;
    Timer m_longPress;
    bool m_hovered = false;
    bool m_pressed = false;
};

class TooltipNode : public NodeOf<Tooltip> {
    void update() override { setChild(props().child); }
    bool isSolid() const override { return true; }
    QString tooltip() const override { return props().message; }
};

} // namespace

NodePtr Pressable::createNode() const {
    return std::make_unique<PressableNode>();
}

NodePtr Tooltip::createNode() const {
    return std::make_unique<TooltipNode>();
}

} // namespace quarn
