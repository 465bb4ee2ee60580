/*
 * Lays out the children of a row or column along one axis. Each layout makes a fresh `FlexLayout`,
 * which sorts the children into rigid, flexible and giving way and lays them out in this order,
 * since each kind gets only what the ones before it leave. Then it settles the size across the
 * axis and places them all. `Flexible`, `GivesWay` and `Gap` have no layout of their own here:
 * their numbers are read from the child nodes' descriptions.
 */
#include "ui/layout/flex.h"

#include "ui/layout/distribution.h"

#include <cmath>
#include <optional>

namespace quarn {
namespace {

/// One pass of layout over the children of a row or column.
class FlexLayout {
public:
    FlexLayout(Axis axis, const FlexOptions& options, const Constraints& constraints,
               const std::vector<NodePtr>& children)
        : m_axis(axis),
          m_options(options),
          m_constraints(constraints),
          m_maxMain(along(axis, constraints.biggest())),
          m_maxCross(across(axis, constraints.biggest())) {
        // Settled once in the copy of the options, so that the steps below need to ask only for
        // `stretch`.
        if (m_options.cross == Cross::automatic)
            m_options.cross = axis == Axis::horizontal ? Cross::center : Cross::stretch;
        for (const NodePtr& child : children)
            m_items.push_back(itemFor(*child));
    }

    QSizeF run() {
        layOutRigid();
        // Only a row cuts down its rigid children; in a column they keep their height even where
        // that exceeds the bound.
        if (m_axis == Axis::horizontal)
            shrinkToFit();
        layOutFlexible();
        layOutGivingWay();
        const QSizeF size = m_constraints.constrain(naturalSize());
        // Without a bound the common size is known only now: in a row with children 20 and 30
        // high, the first is laid out again at 30. That can change lengths along the axis too, so
        // the size is taken anew afterwards.
        if (m_options.cross == Cross::stretch && !std::isfinite(m_maxCross))
            stretchTo(across(m_axis, size));
        const QSizeF stretched = m_constraints.constrain(naturalSize());
        place(stretched);
        return stretched;
    }

private:
    struct Item {
        Node* node;
        double flex = 0;
        bool fills = false;
        double minMain = 0;
        double maxMain = kInfinite;
        /// Laid out last, in what is left; below this it gets nothing.
        std::optional<double> givesWayBelow;
    };

    // A `Flexible` with a flex of 0 counts as rigid too, so it is laid out with those and not
    // skipped by every pass.
    static bool isRigid(const Item& item) { return item.flex <= 0 && !item.givesWayBelow; }

    // Without a finite bound there is no free space to share, so flexible children and those that
    // give way are treated as rigid and take their natural length. A gap has equal limits, which
    // also keep `shrinkToFit` from cutting it.
    Item itemFor(Node& child) const {
        if (const auto* gap = child.describedAs<Gap>())
            return {.node = &child, .minMain = gap->length, .maxMain = gap->length};
        if (const auto* yielding = child.describedAs<GivesWay>();
            yielding && std::isfinite(m_maxMain))
            return {.node = &child, .givesWayBelow = yielding->least};
        const auto* flexible = child.describedAs<Flexible>();
        if (flexible && std::isfinite(m_maxMain))
            return {&child, flexible->flex, flexible->fills};
        return {&child};
    }

    double mainOf(const Item& item) const { return along(m_axis, item.node->size()); }

    double gaps() const {
        return m_items.empty() ? 0 : m_options.spacing * double(m_items.size() - 1);
    }

    // Without the flexible ones, it counts rigid children and the spacing only. The others must be
    // left out until they are laid out, as their nodes may still have the size of an earlier
    // layout.
    double usedMain(bool withFlexible) const {
        double used = gaps();
        for (const Item& item : m_items)
            used += withFlexible || isRigid(item) ? mainOf(item) : 0;
        return used;
    }

    double totalFlex() const {
        double total = 0;
        for (const Item& item : m_items)
            total += item.flex;
        return total;
    }

    void layOut(const Item& item) const {
        const bool stretches = m_options.cross == Cross::stretch && std::isfinite(m_maxCross);
        item.node->layout(
            Constraints::between(sizeOn(m_axis, item.minMain, stretches ? m_maxCross : 0),
                                 sizeOn(m_axis, item.maxMain, m_maxCross)));
    }

    void layOutRigid() {
        for (const Item& item : m_items)
            if (isRigid(item))
                layOut(item);
    }

    /// Children narrower than an equal share keep their width; the others share what is left.
    void shrinkToFit() {
        if (usedMain(false) <= m_maxMain)
            return;
        std::vector<Item*> rigid;
        for (Item& item : m_items)
            if (isRigid(item))
                rigid.push_back(&item);
        // Going from narrow to wide passes on what the narrow ones do not need. With room for 300
        // and widths of 50, 100 and 200, the shares are 100, 125 and 150, so only the last is cut
        // and all 300 are used. Were the 200 first, it would be cut to 100 and leave 50 unused.
        std::ranges::stable_sort(rigid, {}, [this](const Item* item) { return mainOf(*item); });

        double room = m_maxMain - gaps();
        auto remaining = double(rigid.size());
        for (Item* item : rigid) {
            const double share = std::max(item->minMain, std::floor(room / remaining--));
            if (mainOf(*item) > share) {
                item->maxMain = share;
                layOut(*item);
            }
            // Subtracts the width after the new layout, as wrapped text may need less than its
            // share.
            room -= mainOf(*item);
        }
    }

    void layOutFlexible() {
        double flexLeft = totalFlex();
        double room = std::max(0.0, m_maxMain - usedMain(false));
        for (Item& item : m_items) {
            if (item.flex <= 0)
                continue;
            // Each share is rounded from what is still left, so the errors do not add up: 100
            // among three equal children gives 33, 34 and 33. The minimum matters for a fractional
            // rest, where 0.6 would round up to 1.
            item.maxMain = std::min(room, std::round(room * item.flex / flexLeft));
            item.minMain = item.fills ? item.maxMain : 0;
            // Takes off the share, not the size used: what a child leaves of its share does not go
            // to the next flexible one.
            room -= item.maxMain;
            flexLeft -= item.flex;
            layOut(item);
        }
    }

    void layOutGivingWay() {
        for (Item& item : m_items) {
            if (!item.givesWayBelow)
                continue;
            double left = m_maxMain;
            for (const Item& other : m_items)
                left -= &other != &item && !other.givesWayBelow ? mainOf(other) : 0;
            left = std::max(0.0, left - gaps());
            // All or nothing: with 80 left, a least of 60 gets the 80 and a least of 100 gets 0.
            // The spacing beside it is counted in either case.
            item.maxMain = left >= *item.givesWayBelow ? left : 0;
            layOut(item);
        }
    }

    // Keeps the limits along the axis that the earlier passes have set, so a child that was cut
    // down does not widen again.
    void stretchTo(double cross) const {
        for (const Item& item : m_items)
            if (across(m_axis, item.node->size()) != cross)
                item.node->layout(Constraints::between(sizeOn(m_axis, item.minMain, cross),
                                                       sizeOn(m_axis, item.maxMain, cross)));
    }

    QSizeF naturalSize() const {
        double cross = 0;
        for (const Item& item : m_items)
            cross = std::max(cross, across(m_axis, item.node->size()));
        // Any arrangement but `start` needs the whole length, or there would be no free space to
        // distribute.
        const bool fills = m_options.main != Main::start && std::isfinite(m_maxMain);
        return sizeOn(m_axis, fills ? m_maxMain : usedMain(true), cross);
    }

    // The extra distance adds to the spacing: three children of 20 with spacing 5 and
    // `spaceBetween` in 100 use 70, so 15 more go between each two, and they start at 0, 40 and
    // 80. Where they overflow, nothing is distributed and they run on from 0.
    void place(QSizeF size) const {
        const auto [leading, between] =
            distribute(m_options.main, along(m_axis, size) - usedMain(true), m_items.size());
        double position = leading;
        for (const Item& item : m_items) {
            const double free = across(m_axis, size) - across(m_axis, item.node->size());
            item.node->place(pointOn(m_axis, position, crossOffset(m_options.cross, free)));
            position += mainOf(item) + m_options.spacing + between;
        }
    }

    Axis m_axis;
    FlexOptions m_options;
    Constraints m_constraints;
    double m_maxMain;
    double m_maxCross;
    std::vector<Item> m_items;
};

template <class Props, Axis axis>
class FlexNode : public NodeOf<Props> {
    void update() override {
        this->setChildren(this->props().children);
        this->relayout();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        return FlexLayout(axis, this->props().options, constraints, this->childNodes()).run();
    }
};

} // namespace

NodePtr Row::createNode() const {
    return std::make_unique<FlexNode<Row, Axis::horizontal>>();
}

NodePtr Column::createNode() const {
    return std::make_unique<FlexNode<Column, Axis::vertical>>();
}

// The row or column reads `flex` and `fills` during its layout. Changing these alone need not
// change the child, so a new layout is asked for here; `GivesWay` and `Gap` do so for the same
// reason.
Element Flexible::build(Context& context) const {
    context.node().relayout();
    return child;
}

Element GivesWay::build(Context& context) const {
    context.node().relayout();
    return child;
}

Element Gap::build(Context& context) const {
    context.node().relayout();
    return {};
}

} // namespace quarn
