/*
 * Finds a maximum flow by sending one unit at a time along a shortest path that still has room.
 * Edges are added first; maximise then uses up their capacities, and flowOn reads the result from
 * the reverse arcs.
 */
#include "app/learning/flow_network.h"

#include <optional>

namespace quarn {

FlowNetwork::Node FlowNetwork::addNode() {
    m_outgoing.emplace_back();
    return m_outgoing.size() - 1;
}

// Both arcs must be added together: edge 0 pairs with 1, edge 2 with 3, which `reverse` relies on.
FlowNetwork::Edge FlowNetwork::addEdge(Node from, Node to, qint64 capacity) {
    const Edge edge = m_arcs.size();
    m_arcs.push_back({to, capacity});
    m_arcs.push_back({from, 0});
    m_outgoing[from].push_back(edge);
    m_outgoing[to].push_back(reverse(edge));
    return edge;
}

qint64 FlowNetwork::maximise(Node source, Node sink, std::mt19937& random) {
    qint64 sent = 0;
    while (sendOne(source, sink, random))
        ++sent;
    return sent;
}

bool FlowNetwork::sendOne(Node source, Node sink, std::mt19937& random) {
    std::vector<std::optional<Edge>> reachedBy(m_outgoing.size());
    std::vector<Node> queue{source};
    for (size_t next = 0; next < queue.size() && !reachedBy[sink]; ++next) {
        std::vector<Edge>& edges = m_outgoing[queue[next]];
        std::ranges::shuffle(edges, random);
        for (const Edge edge : edges) {
            const auto [to, capacity] = m_arcs[edge];
            // A reverse arc with capacity lets a path take back an earlier choice. The source gets
            // no entry, which ends the walk back below.
            if (capacity > 0 && to != source && !reachedBy[to]) {
                reachedBy[to] = edge;
                queue.push_back(to);
            }
        }
    }
    for (auto edge = reachedBy[sink]; edge; edge = reachedBy[m_arcs[reverse(*edge)].to]) {
        --m_arcs[*edge].capacity;
        ++m_arcs[reverse(*edge)].capacity;
    }
    return reachedBy[sink].has_value();
}

} // namespace quarn
