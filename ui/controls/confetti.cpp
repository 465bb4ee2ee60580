/*
 * Throws a fresh set of pieces whenever the controller notifies, and paints them from a single
 * animation that runs from 0 to 1. A piece stores only its starting data; its place, turn and tilt
 * are worked out from its age in each painting, so nothing is updated between frames. The painter
 * is in the tree only while the animation runs.
 */
#include "ui/controls/confetti.h"

#include "ui/animation/animation.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/theme/colors.h"

#include <QPainter>
#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace quarn {
namespace {

constexpr int pieceCount = 180;
constexpr std::chrono::duration<double> showLength = 4s;
constexpr double drag = 2.6;       // per second
constexpr double fallSpeed = 0.26; // heights per second
constexpr std::array palette{Colors::red,  Colors::orange, Colors::amber, Colors::green,
                             Colors::blue, Colors::purple, Colors::pink};

/// Lengths are shares of the space, so that the throw fits any window.
struct Piece {
    QPointF origin;
    /// How far the throw would carry without gravity.
    QPointF reach;
    double delay;
    double spin;
    double flutter;
    QSizeF size;
    QColor color;
};

// The angle is in radians from the vertical, and y grows downwards, hence the negative cosine.
// Pieces start just below the lower edge. The order of the draws decides what a seed produces, so
// a draw added or moved changes the whole show.
Piece throwPiece(QRandomGenerator& random, bool fromLeft) {
    const auto between = [&random](double low, double high) {
        return mix(low, high, random.generateDouble());
    };
    const double angle = between(0.1, 0.8);
    const double strength = between(0.55, 1.35);
    return {.origin = {fromLeft ? 0.0 : 1.0, 1.02},
            .reach =
                QPointF((fromLeft ? 0.65 : -0.65) * std::sin(angle), -std::cos(angle)) * strength,
            .delay = between(0, 0.5),
            .spin = between(-400, 400),
            .flutter = between(5, 12),
            .size = {between(8, 14), between(5, 9)},
            .color = palette[random.bounded(int(palette.size()))]};
}

// The throw slows down exponentially while the fall nears a steady speed. At an age of 1 second
// about 93% of the reach is covered, and the piece has sunk by about 0.17 of the height.
void paintPiece(QPainter& painter, QSizeF space, const Piece& piece, double age) {
    const double carried = 1 - std::exp(-drag * age);
    const QPointF at =
        piece.origin + piece.reach * carried + QPointF(0, fallSpeed * (age - carried / drag));
    painter.save();
    painter.translate(at.x() * space.width() + 10 * std::sin(piece.flutter * age / 2),
                      at.y() * space.height());
    painter.rotate(piece.spin * age);
    // Squeezing the height by a cosine makes the flat piece look as if it tumbled.
    painter.scale(1, std::cos(piece.flutter * age));
    painter.fillRect(QRectF({-piece.size.width() / 2, -piece.size.height() / 2}, piece.size),
                     piece.color);
    painter.restore();
}

class ConfettiState : public State<Confetti> {
    void init() override {
        // Seeded once, so a second play goes on with the sequence and looks different from the
        // first.
        m_random.seed(props().seed);
        props().controller->listen(this, [this] { play(); });
    }

    Element build() override {
        const auto paint = [this](QPainter& painter, QSizeF space) {
            // Fades out over the last fifth, from 3.2 to 4 seconds.
            painter.setOpacity(painter.opacity() * (1 - interval(m_show.value(), 0.8, 1)));
            const double elapsed = m_show.value() * showLength.count();
            for (const Piece& piece : m_pieces) {
                // Pieces whose delay has not passed are left out, which spreads the throw over
                // half a second.
                if (elapsed > piece.delay)
                    paintPiece(painter, space, piece, elapsed - piece.delay);
            }
        };
        return when(m_show.isRunning(), IgnorePointer{.child = CustomPaint{.painter = paint}});
    }

    void play() {
        m_pieces.clear();
        for (int piece = 0; piece < pieceCount; ++piece)
            m_pieces.push_back(throwPiece(m_random, piece % 2 == 0));
        m_show.jumpTo(0);
        // The rebuild at the end takes the painter out of the tree, and the one below puts it in.
        // A play during a running show starts over with new pieces.
        m_show.animateTo(1, [this] { rebuild(); });
        rebuild();
    }

    QRandomGenerator m_random;
    std::vector<Piece> m_pieces;
    Animation m_show{*this, std::chrono::round<Milliseconds>(showLength)};
};

} // namespace

StatePtr Confetti::createState() const {
    return std::make_unique<ConfettiState>();
}

} // namespace quarn
