#pragma once

#include <QtGlobal>

#include <random>
#include <vector>

namespace quarn {

/// A network of whole-numbered capacities that finds a maximum flow, trying paths in random order.
class FlowNetwork {
public:
    using Node = size_t;
    using Edge = size_t;

    Node addNode();
    Edge addEdge(Node from, Node to, qint64 capacity);

    /// Sends as much as the network carries and returns the amount.
    qint64 maximise(Node source, Node sink, std::mt19937& random);
    qint64 flowOn(Edge edge) const { return m_arcs[reverse(edge)].capacity; }

private:
    struct Arc {
        Node to = 0;
        qint64 capacity = 0;
    };

    /// An arc and its reverse lie side by side.
    static Edge reverse(Edge edge) { return edge ^ 1U; }
    bool sendOne(Node source, Node sink, std::mt19937& random);

    std::vector<Arc> m_arcs;
    std::vector<std::vector<Edge>> m_outgoing;
};

} // namespace quarn
