/*
 * Flies a picture of each visible hero that two pages share between its two places. `start` pairs
 * the heroes by tag, takes the pictures and hides both originals, `paint` draws the pictures for a
 * given progress, and `land` shows the originals again. The flights hold guarded pointers, so a
 * hero deleted on the way is skipped.
 */
#include "ui/navigation/hero.h"

#include "ui/animation/curves.h"
#include "ui/basic/painting.h"
#include "ui/navigation/hero_flights.h"

#include <QPainter>

#include <map>

namespace quarn {
namespace {

class HeroNode : public NodeOf<Hero> {
public:
    void setAway(bool away) {
        m_away = away;
        repaint();
    }

private:
    void update() override { setChild(props().child); }

    void paint(QPainter& painter) override {
        if (!m_away)
            paintChildren(painter);
    }

    bool m_away = false;
};

void setAway(Node* hero, bool away) {
    if (hero)
        static_cast<HeroNode*>(hero)->setAway(away);
}

// Walks depth first, and the first hero of a tag wins. Hidden subtrees are left out whole, but the
// children of a hero out of view are still searched.
void collectHeroes(const Node& node, std::map<QString, Node*>& heroes) {
    for (const NodePtr& child : node.childNodes()) {
        if (child->isHidden())
            continue;
        const auto* hero = dynamic_cast<HeroNode*>(child.get());
        if (hero && !hero->visibleRectInWindow().isEmpty())
            heroes.try_emplace(hero->props().tag, child.get());
        collectHeroes(*child, heroes);
    }
}

} // namespace

NodePtr Hero::createNode() const {
    return std::make_unique<HeroNode>();
}

void HeroFlights::start(Node& lowerPage, Node& upperPage, bool closing) {
    land();
    std::map<QString, Node*> lower;
    std::map<QString, Node*> upper;
    collectHeroes(upperPage, upper);
    if (!upper.empty())
        collectHeroes(lowerPage, lower);
    for (const auto& [tag, hero] : lower) {
        if (!upper.contains(tag))
            continue;
        // Only the page that is being left is sure to have its picture loaded.
        m_flights.push_back({hero, upper[tag], snapshotOf(closing ? *upper[tag] : *hero)});
        // Comes after the snapshot, as a hero that is away paints no child.
        setAway(hero, true);
        setAway(upper[tag], true);
    }
}

void HeroFlights::paint(QPainter& painter, const Node& area, double progress) const {
    const QPointF origin = area.rectInWindow().topLeft();
    for (const Flight& flight : m_flights) {
        if (!flight.lower || !flight.upper || flight.picture.isNull())
            continue;
        const QRectF place = mix(flight.lower->rectInWindow(), flight.upper->rectInWindow(),
                                 Curves::fastOutSlowIn(progress));
        const QSizeF whole = flight.picture.size();
        // The largest part of the picture in the shape of `place`: for a place of 100×50 and a
        // picture of 200×200 it is 200×100, so nothing is distorted.
        const QSizeF part = place.size().scaled(whole, Qt::KeepAspectRatio);
        painter.drawImage(place.translated(-origin), flight.picture,
                          QRectF(Alignment::center.position(part, whole), part));
    }
}

void HeroFlights::land() {
    // Emptied first, so a second landing finds nothing to do.
    for (const Flight& flight : std::exchange(m_flights, {})) {
        setAway(flight.lower, false);
        setAway(flight.upper, false);
    }
}

} // namespace quarn
