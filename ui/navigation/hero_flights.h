#pragma once

#include "ui/tree/node.h"

#include <QImage>

namespace quarn {

/// The heroes that are under way between two pages during one transition.
class HeroFlights {
public:
    /// Pairs the heroes of the two pages, and hides them while a picture flies in their stead.
    void start(Node& lowerPage, Node& upperPage, bool closing);
    /// At `progress` 0 they are on the lower page, at 1 on the upper one.
    void paint(QPainter& painter, const Node& area, double progress) const;
    void land();

private:
    struct Flight {
        QPointer<Node> lower;
        QPointer<Node> upper;
        QImage picture;
    };

    std::vector<Flight> m_flights;
};

} // namespace quarn
