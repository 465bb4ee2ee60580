/*
 * Sorts boxes into nested quarters, so that a lookup walks a single path down from the root and
 * collects the indices stored along it. A box is handed down as long as a child contains it
 * entirely; one that crosses a midline stays with the parent. The result is a list of candidates,
 * and the caller still has to test the boxes and shapes themselves.
 */
#include "app/geo/quad_tree.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quarn {
namespace {

constexpr size_t kLeafCapacity = 8;
constexpr int kMaxDepth = 10;
constexpr double kMarginDegrees = 1e-9;

} // namespace

void Bounds::include(LatLng point) {
    min = {std::min(min.latitude, point.latitude), std::min(min.longitude, point.longitude)};
    max = {std::max(max.latitude, point.latitude), std::max(max.longitude, point.longitude)};
}

bool Bounds::contains(LatLng point) const {
    return point.latitude >= min.latitude && point.latitude <= max.latitude &&
           point.longitude >= min.longitude && point.longitude <= max.longitude;
}

QuadTree::QuadTree(std::vector<Bounds> boxes) : m_boxes(std::move(boxes)) {
    // Without boxes the root keeps its inverted infinite bounds, which contain no point, so each
    // query comes back empty.
    for (const auto& [min, max] : m_boxes) {
        m_root.bounds.include({min.latitude - kMarginDegrees, min.longitude - kMarginDegrees});
        m_root.bounds.include({max.latitude + kMarginDegrees, max.longitude + kMarginDegrees});
    }
    for (size_t index = 0; index < m_boxes.size(); ++index)
        insert(m_root, index, 0);
}

void QuadTree::insert(QuadNode& node, size_t index, int depth) {
    for (QuadNode& child : node.children) {
        if (child.bounds.contains(m_boxes[index]))
            return insert(child, index, depth + 1);
    }
    node.indices.push_back(index);
    // The ninth index splits a leaf. The depth limit ends the splitting when many boxes lie close
    // together or coincide. A node that already has children may hold more than eight, since
    // splitting it again would replace the children and lose their indices.
    if (node.children.empty() && node.indices.size() > kLeafCapacity && depth < kMaxDepth)
        subdivide(node, depth);
}

void QuadTree::subdivide(QuadNode& node, int depth) {
    const auto [min, max] = node.bounds;
    const LatLng mid{std::midpoint(min.latitude, max.latitude),
                     std::midpoint(min.longitude, max.longitude)};
    node.children = {
        {.bounds = {min, mid}},
        {.bounds = {{min.latitude, mid.longitude}, {mid.latitude, max.longitude}}},
        {.bounds = {{mid.latitude, min.longitude}, {max.latitude, mid.longitude}}},
        {.bounds = {mid, max}},
    };
    // The children must exist by now, so that insert can pass boxes down and does not split this
    // node again. The list is emptied first because insert appends to it whatever fits no child.
    for (const size_t index : std::exchange(node.indices, {}))
        insert(node, index, depth);
}

std::vector<size_t> QuadTree::query(LatLng point) const {
    const auto holdsPoint = [point](const QuadNode& node) { return node.bounds.contains(point); };
    std::vector<size_t> candidates;
    for (const QuadNode* node = holdsPoint(m_root) ? &m_root : nullptr; node;) {
        candidates.insert(candidates.end(), node->indices.begin(), node->indices.end());
        const auto child = std::ranges::find_if(node->children, holdsPoint);
        node = child == node->children.end() ? nullptr : &*child;
    }
    return candidates;
}

} // namespace quarn
