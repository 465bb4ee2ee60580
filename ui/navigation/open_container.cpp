/*
 * Turns a card into the page it opens. The state keeps the card in the tree and hands its builder
 * an action that pushes a route. That route's transition and its onMoving callback share one
 * ContainerTransform, which measures the card, takes its picture and paints the flight with the
 * shares that ContainerFlight::at works out.
 */
#include "ui/navigation/open_container.h"

#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/painting.h"
#include "ui/input/pressable.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

constexpr double kScrimOpacity = 0.54;
constexpr double kOpenElevation = 4;

/// Paints the flight. It outlives the card, which may be gone when the page closes.
struct ContainerTransform {
    Anchor card;
    QColor closedColor;
    QColor openColor;
    Radii closedRadii;
    // In the coordinates of the navigator's area. Once the card has gone, this keeps the last
    // place measured.
    QRectF cardRect;
    QImage cardPicture;

    void paint(QPainter& painter, const TransitionFrame& frame) {
        measureCard(frame.area);
        const auto flight = ContainerFlight::at(frame.progress, frame.closing, frame.interrupted);
        const QRectF place = mix(cardRect, frame.area.rect(), flight.growth);
        const Radii radii = mix(closedRadii, Radii(), flight.growth);

        // Scrim and shadow reach beyond the growing shape, so they have to be painted before the
        // clip is set.
        painter.fillRect(frame.area.rect(), withOpacity(Colors::black, flight.scrimOpacity));
        paintShadow(painter, place, radii, kOpenElevation * flight.growth);
        painter.setClipPath(roundedPath(place, radii), Qt::IntersectClip);
        painter.fillRect(place, mix(closedColor, openColor, flight.openOpacity));
        // The card stays opaque while the page fades in over it, and is skipped once the page
        // hides it.
        if (flight.openOpacity < 1)
            paintAtWidthOf(painter, place, cardPicture);
        painter.setOpacity(flight.openOpacity);
        if (flight.openOpacity > 0)
            paintAtWidthOf(painter, place, frame.page);
    }

    void measureCard(const Node& area) {
        if (!card)
            return;
        // Measured anew for each frame, so that the flight follows a card that moves. If the area
        // starts at x 200 in the window, a card at 300 lies at 100.
        cardRect = card->rectInWindow().translated(-area.rectInWindow().topLeft());
        if (cardPicture.isNull())
            cardPicture = snapshotOf(card->node());
    }

    // Keeps the picture's proportions: one of 400 by 800 in a place 200 wide is drawn 200 by 400,
    // and the clip cuts off what hangs below. A null picture has no width to divide by.
    static void paintAtWidthOf(QPainter& painter, const QRectF& place, const QImage& picture) {
        if (!picture.isNull())
            painter.drawImage(QRectF(place.x(), place.y(), place.width(),
                                     place.width() * picture.height() / picture.width()),
                              picture);
    }
};

class OpenContainerState : public State<OpenContainer> {
    Element build() override {
        // A handle may keep this action longer than the state lives; calling it then does nothing.
        const Callback open = [self = QPointer(this)] {
            if (self)
                self->openContainer();
        };
        const Box card{.color = props().closedColor,
                       .radii = props().closedRadii,
                       .clip = true,
                       .child = props().closedBuilder(open)};
        // Hidden rather than removed, the card can still be measured during the flight. The anchor
        // sits inside the Opacity, so that the picture is taken beneath it.
        return Opacity{m_inFlight ? 0.0 : 1.0, Anchored{&m_card, card}};
    }

    void openContainer() {
        if (m_route && m_route->isOpen())
            return;
        const auto transform = std::make_shared<ContainerTransform>(ContainerTransform{
            m_card, props().closedColor, props().openColor, props().closedRadii});
        const auto onMoving = [self = QPointer(this), transform](bool moving) {
            if (!self)
                return;
            // Dropped at both the start and the end of a transition, so that closing takes a fresh
            // picture of the card.
            transform->cardPicture = {};
            self->setState(self->m_inFlight, moving);
        };
        navigator().push(Route{
            .page = Box{.color = props().openColor, .child = Builder{props().openBuilder}},
            .transition = std::bind_front(&ContainerTransform::paint, transform),
            .onMoving = onMoving,
        });
        m_route = navigator().current();
    }

    Anchor m_card;
    QPointer<ActiveRoute> m_route;
    bool m_inFlight = false;
};

} // namespace

ContainerFlight ContainerFlight::at(double progress, bool closing, bool interrupted) {
    // An interrupted flight retraces its way; any other closing mirrors the timing of the opening.
    if (closing && !interrupted) {
        // Progress falls from 1 to 0 here, so the page fades out between 0.8 and 0.6, and is half
        // gone at 0.7.
        const double growth = Curves::fastOutSlowIn.flipped()(progress);
        return {growth, interval(progress, 0.6, 0.8), kScrimOpacity * growth};
    }
    const double growth = Curves::fastOutSlowIn(progress);
    // The scrim is at full strength once growth reaches 0.2: at growth 0.1 it is 0.27, where a
    // mirrored closing has 0.054.
    return {growth, interval(progress, 0.2, 0.4), kScrimOpacity * interval(growth, 0, 0.2)};
}

StatePtr OpenContainer::createState() const {
    return std::make_unique<OpenContainerState>();
}

void HeroContainerHandle::open() const {
    if (m_open)
        m_open();
}

Element AnimatedHeroContainer::build(Context& context) const {
    // Holds a copy of the description, but only the address of the handle, which must therefore
    // outlive the card. Without tappable the child is returned bare, with no long press either.
    const auto closed = [*this](const Callback& open) -> Element {
        if (handle)
            handle->m_open = open;
        if (!tappable)
            return child;
        return Pressable{.onTap = open, .onLongPress = onLongPress, .radii = radii, .child = child};
    };
    // A given page wins over the builder, which runs only when the route's page is built.
    const auto opened = [page = page, builder = pageBuilder](Context& pageContext) {
        return page || !builder ? page : builder(pageContext);
    };
    return OpenContainer{colorOr(closedColor, context.theme().cardColor()),
                         colorOr(openColor, context.theme().scaffoldColor()), radii, closed,
                         opened};
}

} // namespace quarn
