#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// What a control is known by, to find it again when it has been built anew.
struct FocusIdentity {
    std::optional<Role> role;
    QString name;

    static FocusIdentity of(Node& node);
    bool operator==(const FocusIdentity&) const = default;
};

/// Whether Tab visits `node` and it can take the focus now.
bool isFocusStop(const Node& node);
/// Whether `node` is a control that is disabled for now, as a button while what it sent is on its
/// way: it keeps the focus that it has, so that it has it again once it is enabled.
bool isDisabledControl(const Node& node);

/// Where a control stands on its page. When the control has gone, or can take the focus no
/// longer, the place names the nearest control of the same page to take it over: the same control
/// built anew, else the one that now lies where it lay or the next after that in reading order,
/// else the page's first.
class FocusPlace {
public:
    FocusPlace() = default;
    /// Notes where `node` stands now, up to the innermost page or dialog around it, or up to a
    /// `Focus` around it that holds the keys of its page.
    explicit FocusPlace(Node& node);

    Node* node() const { return m_steps.empty() ? nullptr : m_steps.front().data(); }
    /// The node, if it still lies within reach; else the nearest control of its page, which must
    /// be in front. Null where there is none, or the page has gone.
    Node* heir() const;

private:
    /// From the node outwards; the last is the page.
    std::vector<QPointer<Node>> m_steps;
    FocusIdentity m_identity;
    /// Where it lay within each step.
    std::vector<QRectF> m_areas;
};

} // namespace quarn
