#pragma once

#include "core/notifier.h"
#include "ui/animation/animation.h"

namespace quarn {

class ScrollNode;

struct ScrollMetrics {
    double offset = 0;
    double maxOffset = 0;
    double viewport = 0;
    /// The rows of a LazyList that are in view; -1 if there are none.
    int firstVisible = -1;
    int lastVisible = -1;

    bool isAtStart() const { return offset < 1; }
    bool isAtEnd() const { return offset > maxOffset - 1; }
    bool operator==(const ScrollMetrics&) const = default;
};

/// Reads and sets the position of a ScrollView or LazyList, and notifies when it changes. Keep one
/// in a state and hand over its address. A command takes effect in the next frame, so it applies
/// to what the same change of state adds, or even creates.
class ScrollController : public Notifier {
public:
    const ScrollMetrics& metrics() const { return m_metrics; }
    double offset() const { return m_metrics.offset; }

    /// `kInfinite` is the end.
    void jumpTo(double offset) { animateTo(offset, 0ms); }
    void animateTo(double offset, Milliseconds duration = 300ms, Curve curve = Curves::easeInOut);
    /// For a LazyList: brings a row to the start of the viewport (0), its end (1), or between.
    void jumpToIndex(int index, double alignment = 0) { animateToIndex(index, alignment, 0ms); }
    void animateToIndex(int index, double alignment = 0, Milliseconds duration = 300ms);

private:
    friend class ScrollNode;

    void command(std::function<void(ScrollNode&)> action);

    ScrollMetrics m_metrics;
    QPointer<Node> m_node;
    std::function<void(ScrollNode&)> m_pending;
};

} // namespace quarn
