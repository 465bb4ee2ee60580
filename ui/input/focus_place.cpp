#include "ui/input/focus_place.h"

#include "ui/tree/accessible_tree.h"

#include <QWidget>

namespace quarn {
namespace {

/// Whether `node` bounds the search for an heir: a page or dialog, or a `Focus` that is no tab
/// stop and holds the keys of the page, which must go on reaching it.
bool isPageBound(const Node& node) {
    return node.arrival() || (node.isFocusable() && !node.isTabStop());
}

/// The first control in `scope`, in the order of Tab, that `wanted` accepts.
Node* firstIn(Node& scope, const std::function<bool(Node&)>& wanted) {
    Node* found = nullptr;
    scope.visitReachable([&](Node& node) {
        if (node.blocksInput() || found)
            return false;
        if (wanted(node))
            found = &node;
        return !found;
    });
    return found;
}

/// Whether `shown` lies wholly before `area` in reading order: above it, or beside it to the left.
bool liesBefore(const QRectF& shown, const QRectF& area) {
    constexpr double kSeam = 0.5;
    const bool above = shown.bottom() <= area.top() + kSeam;
    const bool sameBand = shown.top() < area.bottom() - kSeam;
    return above || (sameBand && shown.right() <= area.left() + kSeam);
}

} // namespace

FocusIdentity FocusIdentity::of(Node& node) {
    // A hosted editor is known by its widget's name, as screen readers know it.
    if (const QWidget* hosted = node.hostedWidget())
        return {Role::textField, hosted->accessibleName()};
    const std::optional<Accessibility> own = node.accessibility();
    return {own ? std::optional(own->role) : std::nullopt, accessibleName(node)};
}

bool isFocusStop(const Node& node) {
    return node.isTabStop() && node.isFocusable();
}

bool isDisabledControl(const Node& node) {
    const std::optional<Accessibility> own = node.accessibility();
    // The roles of what can be pressed come first.
    return own && !own->enabled && own->role <= Role::comboBox && !node.hostedWidget();
}

FocusPlace::FocusPlace(Node& node) : m_identity(FocusIdentity::of(node)) {
    for (Node* step = &node; step; step = step->parentNode()) {
        m_steps.emplace_back(step);
        m_areas.push_back(node.transformTo(step).mapRect(node.rect()));
        if (step != &node && isPageBound(*step))
            break;
    }
}

Node* FocusPlace::heir() const {
    if (m_steps.empty() || !m_steps.back() || !m_steps.back()->isReachable())
        return nullptr;
    Node* const own = node();
    if (own && own->isReachable() && (own->isFocusable() || isDisabledControl(*own)))
        return own;
    // The innermost step that is left, and within reach.
    size_t left = 0;
    while (!m_steps[left] || !m_steps[left]->isReachable())
        ++left;
    const auto isSame = [this](Node& each) {
        return isFocusStop(each) && FocusIdentity::of(each) == m_identity;
    };
    for (size_t step = left; step < m_steps.size(); ++step)
        if (Node* same = firstIn(*m_steps[step], isSame))
            return same;
    // What now stands where the control stood, or the next after it, from the nearest node
    // around it that is left outwards, each in its own coordinates, which its scrolling leaves
    // alone.
    for (size_t step = left; step < m_steps.size(); ++step) {
        Node& around = *m_steps[step];
        const Node* inner = step > left ? m_steps[step - 1].data() : nullptr;
        if (Node* next = firstIn(around, [&](Node& each) {
                return isFocusStop(each) && !(inner && inner->contains(each)) &&
                       !liesBefore(each.transformTo(&around).mapRect(each.rect()), m_areas[step]);
            }))
            return next;
    }
    Node& page = *m_steps.back();
    if (Node* first = firstIn(page, isFocusStop))
        return first;
    return page.isFocusable() ? &page : nullptr;
}

} // namespace quarn
