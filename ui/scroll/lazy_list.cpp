#include "ui/scroll/lazy_list.h"

#include "ui/scroll/scroll_node.h"
#include "ui/tree/component.h"
#include "ui/tree/root_widget.h"

#include <QPainter>

#include <cmath>
#include <map>

namespace quarn {
namespace {

/// Rows this near to the viewport exist already, so that Tab can reach them.
constexpr double kLookAhead = 200;
/// The most of the viewport that a pinned header may cover. One that would cover more, as a
/// month of 50 over a viewport of 88 beside a bar, scrolls with the rows instead, which need the
/// room more: a row that the viewport can hold then shows whole, and the focus in it too. A
/// trip of 52 over the 138 that a floating button's band leaves still pins, so that the band's
/// coming does not let it go while the focus is on its way into view.
constexpr double kMostOfViewportForHeader = 0.4;

/// The length of every row: as measured, or a guess for those that have never been shown.
class RowLengths {
public:
    double operator[](int index) const { return m_lengths[index] < 0 ? m_guess : m_lengths[index]; }
    void set(int index, double length) { m_lengths[index] = length; }

    /// `shift` is by how much the known rows have moved back.
    void resize(int count, int shift) {
        if (shift >= 0)
            m_lengths.insert(m_lengths.begin(), shift, kUnknown);
        else
            m_lengths.erase(m_lengths.begin(), m_lengths.begin() - shift);
        m_lengths.resize(count, kUnknown);
    }

    double sumBefore(int index) const {
        double sum = 0;
        for (int row = 0; row < index; ++row)
            sum += (*this)[row];
        return sum;
    }

    int indexAt(double position) const {
        int index = 0;
        while (index + 1 < std::ssize(m_lengths) && (position -= (*this)[index]) >= 0)
            ++index;
        return index;
    }

    /// Guesses once: a guess that kept changing would make the scroll bar jitter.
    void guessOnce(double length) {
        if (!std::exchange(m_guessed, true))
            m_guess = std::max(1.0, length);
    }

private:
    static constexpr double kUnknown = -1;

    std::vector<double> m_lengths;
    double m_guess = 56;
    bool m_guessed = false;
};

/// Lays its rows out from an anchor, a row whose place in the viewport is known, and derives the
/// scroll offset from that; so what is in view stands still when a guessed length proves wrong.
class LazyListNode : public ScrollNode {
    struct Jump {
        int index;
        double alignment;
        Milliseconds duration;
        /// Where the row is to start within the viewport, in place of the alignment.
        std::optional<double> start = {};
    };

    const LazyList& props() const { return *describedAs<LazyList>(); }
    int count() const { return std::max(0, props().count); }
    QString keyOf(int index) const {
        return props().keyOf ? props().keyOf(index) : QString::number(index);
    }

    void update() override {
        configure(props().axis, props().reverse, true, props().controller);
        const int shift = anchorShift();
        m_lengths.resize(count(), shift);
        // A list that rests at its start stays there, and so shows what has been put in front.
        m_anchor =
            metrics().isAtStart() ? 0 : std::clamp(m_anchor + shift, 0, std::max(0, count() - 1));
        if (metrics().isAtStart())
            m_anchorStart = leading();

        const std::map<int, Element> old = std::exchange(m_rows, {});
        for (const auto& [index, row] : old)
            if (index + shift >= 0 && index + shift < count())
                m_rows[index + shift] = buildRow(index + shift);
        showRows();
        relayout();
    }

    int anchorShift() const {
        if (!props().keyOf || m_anchorKey.isNull())
            return 0;
        for (int distance = 0; distance <= std::max(m_anchor, count()); ++distance)
            for (const int index : {m_anchor + distance, m_anchor - distance})
                if (index >= 0 && index < count() && keyOf(index) == m_anchorKey)
                    return index - m_anchor;
        return 0;
    }

    Element buildRow(int index) const {
        const auto build = [this, index](Context&) { return props().builder(index); };
        return keyed(keyOf(index), Builder{build});
    }

    void showRows() {
        Elements rows;
        for (const auto& [index, row] : m_rows)
            rows.push_back(row);
        setChildren(rows);
    }

    Node& rowNode(int index) const {
        return *childNodes()[std::distance(m_rows.begin(), m_rows.find(index))];
    }

    /// Builds the row if need be, and returns its length with the spacing after it.
    double measure(int index) {
        if (!m_rows.contains(index)) {
            m_rows[index] = buildRow(index);
            showRows();
        }
        const QSizeF size = rowNode(index).layout(Constraints::between(
            sizeOn(axis(), 0, m_rowBreadth), sizeOn(axis(), kInfinite, m_rowBreadth)));
        m_lengths.set(index, along(axis(), size) + props().spacing);
        return m_lengths[index];
    }

    QPointF paddingBefore() const { return {props().padding.left, props().padding.top}; }
    QSizeF paddingSum() const { return {props().padding.horizontal(), props().padding.vertical()}; }

    double leading() const {
        const double before = along(axis(), paddingBefore());
        return props().reverse ? along(axis(), paddingSum()) - before : before;
    }

    double startOf(int index) const { return leading() + m_lengths.sumBefore(index); }

    double contentLength() const {
        return along(axis(), paddingSum()) + m_lengths.sumBefore(count()) -
               (count() > 0 ? props().spacing : 0);
    }

    QSizeF performLayout(const Constraints& constraints) override {
        const double room = along(axis(), constraints.biggest());
        const double breadth = across(axis(), constraints.constrain(constraints.biggest()));
        const double inner = std::max(0.0, breadth - across(axis(), paddingSum()));
        m_rowBreadth = std::min(inner, props().maxWidth);
        m_rowInset = along(axis(), paddingBefore().transposed()) + (inner - m_rowBreadth) / 2;

        QSizeF size;
        std::map<int, double> starts;
        // Measuring may show that the offset lies beyond the end; then the rows before are needed.
        for (int pass = 0; pass < 4; ++pass) {
            const bool wasAtEnd = !metrics().isAtStart() && metrics().isAtEnd() && !m_jump &&
                                  scrollOffset() != m_lastOffset;
            starts = count() > 0 ? fill(room) : std::map<int, double>();
            const bool shrinks = props().shrinkWrap || !std::isfinite(room);
            size = constraints.constrain(sizeOn(axis(), shrinks ? contentLength() : room, breadth));
            const double wanted = scrollOffset();
            if (wasAtEnd)
                correctOffset(std::max(0.0, contentLength() - along(axis(), size) - wanted));
            setExtents(along(axis(), size), contentLength());
            if (std::abs(scrollOffset() - wanted) < 0.5)
                break;
        }
        m_lastOffset = scrollOffset();
        arrange(std::move(starts));
        return size;
    }

    /// Measures the rows around the viewport, and returns where each starts within it.
    std::map<int, double> fill(double viewport) {
        const double anchorStart = chooseAnchor(viewport);
        std::map<int, double> starts;
        double end = anchorStart;
        for (int index = m_anchor; index < count() && end < viewport + kLookAhead; ++index) {
            starts[index] = end;
            end += measure(index);
        }
        double start = anchorStart;
        for (int index = m_anchor - 1; index >= 0 && start > -kLookAhead; --index)
            starts[index] = start -= measure(index);

        m_lengths.guessOnce((end - start) / double(std::max<size_t>(1, starts.size())));
        m_anchorStart = startOf(m_anchor);
        correctOffset(m_anchorStart - anchorStart - scrollOffset());
        return starts;
    }

    /// Returns where the anchor starts within the viewport.
    double chooseAnchor(double viewport) {
        if (const auto jump = std::exchange(m_jump, {}); jump && std::isfinite(viewport)) {
            m_anchor = std::clamp(jump->index, 0, count() - 1);
            const int header = headerBefore(m_anchor);
            const double headerLength = header >= 0 && header != m_anchor ? measure(header) : 0;
            const double covered =
                pins(headerLength - props().spacing, viewport) ? headerLength : 0;
            if (jump->duration > 0ms)
                glideIn(jump->duration, startOf(m_anchor) > scrollOffset() ? 1 : -1);
            if (jump->start)
                return *jump->start;
            return mix(covered, viewport - measure(m_anchor) + props().spacing, jump->alignment);
        }
        const double start = m_anchorStart - scrollOffset();
        if (std::abs(start) < 2 * viewport && scrollOffset() > 0)
            return start;
        m_anchor = m_lengths.indexAt(scrollOffset() - leading());
        return startOf(m_anchor) - scrollOffset();
    }

    /// Glides over the last stretch of a jump, whose end is only known once it has been made.
    void glideIn(Milliseconds duration, double direction) {
        afterLayout([=, this, before = scrollOffset()] {
            const double target = scrollOffset();
            scrollTo(target - direction * std::min(std::abs(target - before), metrics().viewport));
            scrollTo(target, duration);
        });
    }

    /// Whether a header of this length stays at the top of a viewport of this length.
    static bool pins(double headerLength, double viewport) {
        return headerLength <= viewport * kMostOfViewportForHeader;
    }

    int headerBefore(int index) const {
        if (!props().isHeader)
            return -1;
        while (index >= 0 && !props().isHeader(index))
            --index;
        return index;
    }

    void arrange(std::map<int, double> starts) {
        noteVisibleRows(starts);
        if (starts.contains(count() - 1))
            reachEnd();
        pinHeader(starts);
        keepFocusedRow(starts);
        if (std::erase_if(m_rows, [&](const auto& row) { return !starts.contains(row.first); }) > 0)
            showRows();
        for (const auto& [index, start] : starts) {
            Node& row = rowNode(index);
            row.place(placeFor(start, along(axis(), row.size()), m_rowInset));
        }
    }

    void noteVisibleRows(const std::map<int, double>& starts) {
        int first = -1;
        int last = -1;
        for (const auto& [index, start] : starts) {
            if (start + m_lengths[index] > 0.5 && start < metrics().viewport) {
                first = first < 0 ? index : first;
                last = index;
            }
        }
        setVisibleRows(first, last);
        m_anchor = std::max(0, first);
        m_anchorStart = startOf(m_anchor);
        m_anchorKey = first >= 0 ? keyOf(first) : QString();
    }

    void reachEnd() {
        if (!props().onEndReached || std::exchange(m_endReachedAt, count()) == count())
            return;
        afterLayout([this] {
            if (const Callback action = props().onEndReached)
                action();
        });
    }

    void pinHeader(std::map<int, double>& starts) {
        Node* const pinned = pinnedHeader(starts);
        if (m_header && m_header != pinned)
            m_header->setCovers(false, {});
        m_header = pinned;
        if (pinned)
            pinned->setCovers(true, Qt::TopEdge | Qt::LeftEdge);
    }

    Node* pinnedHeader(std::map<int, double>& starts) {
        const int header = headerBefore(metrics().firstVisible);
        if (header < 0 || (starts.contains(header) && starts[header] > 0))
            return nullptr;
        const double length = measure(header);
        if (!pins(length - props().spacing, metrics().viewport))
            return nullptr;
        const auto next =
            std::find_if(starts.upper_bound(header), starts.end(),
                         [this](const auto& row) { return props().isHeader(row.first); });
        starts[header] = next != starts.end() ? std::min(0.0, next->second - length) : 0;
        return &rowNode(header);
    }

    bool paintsOnTop(const Node& child) const override { return &child == m_header; }

    void keepFocusedRow(std::map<int, double>& starts) {
        const Node* focused = root().focus().focused();
        for (const auto& [index, row] : m_rows)
            if (focused && !starts.contains(index) && rowNode(index).contains(*focused))
                starts[index] = startOf(index) - scrollOffset();
    }

    bool buildsInPart() const override { return true; }

    /// Tab follows the rows' order: it visits what lies between two controls that exist first,
    /// and for that the first row there that does not exist is jumped to, at the edge that Tab
    /// comes from. The rows before it have been looked at; when the jump has dropped them, the
    /// next search of the same move starts there, or it would jump back to them.
    bool buildBetween(const Node* from, const Node* to, bool forward, quint64 move) override {
        // Coming in from outside, Tab goes on where the list is in view: to the control there,
        // or on from there. The rows before it are not on its way.
        if (!from && to)
            return false;
        const int step = forward ? 1 : -1;
        const int inView = forward ? metrics().firstVisible : metrics().lastVisible;
        int first = from ? rowOf(*from) + step : inView >= 0 ? inView : forward ? 0 : count() - 1;
        if (m_tabSearch && m_tabSearch->move == move && m_tabSearch->forward == forward)
            first = forward ? std::max(first, m_tabSearch->reached)
                            : std::min(first, m_tabSearch->reached);
        const int end = to ? rowOf(*to) : forward ? count() : -1;
        for (int index = first; forward ? index < end : index > end; index += step) {
            if (!m_rows.contains(index)) {
                m_tabSearch = TabSearch{move, forward, index};
                scrollToIndex(index, forward ? 1 : 0, 0ms);
                relayout();
                return true;
            }
        }
        return false;
    }

    /// A row further away than the viewport lies beyond rows whose lengths are only guessed, so
    /// that a scroll by the offset would miss it by their error: the list jumps to the row itself,
    /// to start where the reveal would show it.
    QPointF reveal(const QRectF& area, std::optional<double> alignment, bool animated) override {
        const double from = scrollOffset();
        const double to = revealingOffset(area, alignment);
        const int row = props().reverse ? -1 : rowAt(area);
        if (row < 0 || std::abs(to - from) <= metrics().viewport)
            return ScrollNode::reveal(area, alignment, animated);
        m_jump = Jump{row, 0, animated ? kStepDuration : 0ms, startOf(row) - to};
        relayout();
        return pointOn(axis(), to - from);
    }

    /// The row that `area`, in the viewport, begins in, if it is built.
    int rowAt(const QRectF& area) const {
        for (const auto& [index, row] : m_rows) {
            const Node& node = rowNode(index);
            if (node.rect().translated(node.offset()).contains(area.topLeft() + QPointF(0.5, 0.5)))
                return index;
        }
        return -1;
    }

    int rowOf(const Node& node) const {
        for (const auto& [index, row] : m_rows)
            if (rowNode(index).contains(node))
                return index;
        return -1;
    }

    void scrollToIndex(int index, double alignment, Milliseconds duration) override {
        scrollTo(scrollOffset());
        m_jump = Jump{index, alignment, duration};
    }

    double coveredLength() const override { return m_header ? along(axis(), m_header->size()) : 0; }

    void paintContent(QPainter& painter) override {
        painter.save();
        if (metrics().maxOffset > 0)
            painter.setClipRect(rect(), Qt::IntersectClip);
        const QRectF exposed = painter.clipBoundingRect();
        for (const NodePtr& row : childNodes())
            if (row.get() != m_header &&
                exposed.intersects(row->paintBounds().translated(row->offset())))
                paintChild(painter, *row);
        if (m_header)
            paintChild(painter, *m_header);
        painter.restore();
    }

    bool hitTest(QPointF position, std::vector<Node*>& path) override {
        if (!m_header || isOnBar(position) || !rect().contains(position) ||
            !hitTestChild(*m_header, position, path))
            return ScrollNode::hitTest(position, path);
        path.push_back(this);
        return true;
    }

    std::map<int, Element> m_rows;
    RowLengths m_lengths;
    int m_anchor = 0;
    /// Where the anchor starts within the content.
    double m_anchorStart = 0;
    QString m_anchorKey;
    double m_lastOffset = 0;
    double m_rowBreadth = 0;
    double m_rowInset = 0;
    std::optional<Jump> m_jump;
    /// How far the latest search of Tab has got.
    struct TabSearch {
        quint64 move;
        bool forward;
        int reached;
    };
    std::optional<TabSearch> m_tabSearch;
    QPointer<Node> m_header;
    int m_endReachedAt = -1;
};

} // namespace

NodePtr LazyList::createNode() const {
    return std::make_unique<LazyListNode>();
}

} // namespace quarn
