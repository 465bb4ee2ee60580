#include "ui/overlay/overlay.h"

#include "ui/input/focus.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

constexpr double kWindowMargin = 8;

/// The pages, or one entry.
struct OverlayLayer {
    OverlayEntry entry;
    bool covered = false;
    /// For the pages: their room, which they read as the window's size.
    PagesRoom* room = nullptr;
    /// For a bar: a dialog lies over it, whose barrier dims it.
    bool underModal = false;

    NodePtr createNode() const;
};

class OverlayLayerNode : public NodeOf<OverlayLayer> {
public:
    bool isBar() const { return entry().kind == OverlayKind::bar; }

private:
    const OverlayEntry& entry() const { return props().entry; }
    bool isSolid() const override { return entry().kind == OverlayKind::modal; }

    void* provided(const std::type_info& type) const override {
        return type == typeid(PagesRoom*) ? props().room : nullptr;
    }

    void update() override {
        if (std::exchange(m_covered, props().covered) != m_covered)
            m_focusMemory.setActive(*this, !m_covered);
        setInert(m_covered);
        // Beneath a dialog, which lies over it, a bar covers nothing: the dialog shows whole.
        setCovers(isBar() && !props().underModal, Qt::BottomEdge);
        setChild(entry().child);
    }

    bool hitTest(QPointF position, std::vector<Node*>& path) override {
        const bool hit = Node::hitTest(position, path);
        m_pointerIsOutside = hit && path.front() == this;
        return hit;
    }

    PressInterest pressInterest(const PointerEvent&) const override {
        return m_pointerIsOutside ? PressInterest::exclusive : PressInterest::none;
    }

    void pointerPressed(const PointerEvent&) override { dismiss(); }

    bool keyUnclaimed(const QKeyEvent& event) override {
        return entry().kind == OverlayKind::modal && isKey(event, Qt::Key_Escape) && dismiss();
    }

    bool dismiss() {
        const Callback onDismiss = entry().onDismiss;
        if (onDismiss)
            onDismiss();
        return bool(onDismiss);
    }

    FocusMemory m_focusMemory;
    bool m_covered = false;
    bool m_pointerIsOutside = false;
};

NodePtr OverlayLayer::createNode() const {
    return std::make_unique<OverlayLayerNode>();
}

class PopupNode : public LayoutNodeOf<Popup> {
    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF window = constraints.constrain(constraints.biggest());
        if (!firstChild())
            return window;
        const QRectF anchor = props().anchor.adjusted(0, -props().gap, 0, props().gap);
        const QSizeF room = (window - QSizeF(2, 2) * kWindowMargin).expandedTo({0, 0});
        const QSizeF size = firstChild()->layout(Constraints::between({0, 0}, room));

        const double below = window.height() - kWindowMargin - anchor.bottom();
        const bool goesBelow = size.height() <= below || below >= anchor.top() - kWindowMargin;
        const double x =
            anchor.x() + Alignment{props().alignment}.position(size, anchor.size()).x();
        const double y = goesBelow ? anchor.bottom() : anchor.top() - size.height();
        const QSizeF free = room - size;
        firstChild()->place({std::clamp(x, kWindowMargin, kWindowMargin + free.width()),
                             std::clamp(y, kWindowMargin, kWindowMargin + free.height())});
        return window;
    }
};

} // namespace

class OverlayNode : public NodeOf<OverlayHost> {
    void* provided(const std::type_info& type) const override {
        return type == typeid(Overlay*) ? &m_overlay : nullptr;
    }

    static bool isBar(const NodePtr& layer) {
        return static_cast<const OverlayLayerNode&>(*layer).isBar();
    }

    void mounted() override {
        m_pagesRoom.isUnderModal.listen(this, [this] { rebuild(); });
    }

    void update() override {
        Elements layers;
        bool covered = false;
        const bool underModal = m_pagesRoom.isUnderModal.value();
        for (auto item = m_overlay.m_items.rbegin(); item != m_overlay.m_items.rend(); ++item) {
            const bool isBar = item->entry.kind == OverlayKind::bar;
            const bool beneath = isBar && underModal;
            layers.push_back(
                keyed(item->id, OverlayLayer{item->entry, covered || beneath, nullptr, beneath}));
            covered = covered || item->entry.kind == OverlayKind::modal;
        }
        layers.push_back(OverlayLayer{
            {.kind = OverlayKind::passing, .child = props().child}, covered, &m_pagesRoom});
        std::ranges::reverse(layers);
        setChildren(layers);
    }

    /// Bars take their band at the lower edge first; the pages and the other entries get what is
    /// left above it, so that a menu too lies clear of a bar. A bar is given only a share of the
    /// window's height, so that the pages keep room to show their focus.
    QSizeF performLayout(const Constraints& constraints) override {
        const QSizeF window = constraints.biggest();
        const double mostForABar = std::min(
            window.height(), std::max(kLeastBarHeight, kMostOfWindowForBars * window.height()));
        double pagesEnd = window.height();
        for (const NodePtr& layer : childNodes()) {
            if (!isBar(layer))
                continue;
            const QSizeF size =
                layer->layout(Constraints::between({0, 0}, {window.width(), mostForABar}));
            layer->place({(window.width() - size.width()) / 2, window.height() - size.height()});
            pagesEnd = std::min(pagesEnd, layer->offset().y());
        }
        const QSizeF room(window.width(), std::max(0.0, pagesEnd));
        m_pagesRoom.window.set(window);
        for (const NodePtr& layer : childNodes())
            if (!isBar(layer))
                layer->layout(Constraints::tight(room));
        if (room != m_pagesRoom.size.value()) {
            const bool isFirst = m_pagesRoom.size.value().isEmpty();
            m_pagesRoom.size.set(room);
            // As after a resize of the window: the focus stays in view, now clear of the band.
            if (!isFirst)
                afterLayout([this] { root().focus().windowResized(); });
        }
        return window;
    }

    /// The bars first, beneath the pages: they lie beside them, below their room, but a dialog,
    /// which is given the whole window, lies over them.
    void paint(QPainter& painter) override {
        for (const bool bars : {true, false})
            for (const NodePtr& layer : childNodes())
                if (isBar(layer) == bars)
                    paintChild(painter, *layer);
    }

    mutable PagesRoom m_pagesRoom;

    mutable Overlay m_overlay{*this};
};

Overlay::Id Overlay::insert(QObject& owner, OverlayEntry entry) {
    const Id id = ++m_lastId;
    m_items.push_back(
        {id, std::move(entry),
         QObject::connect(&owner, &QObject::destroyed, &m_node, [this, id] { remove(id); })});
    m_node.rebuild();
    return id;
}

void Overlay::replace(Id id, OverlayEntry entry) {
    if (const auto item = std::ranges::find(m_items, id, &Item::id); item != m_items.end()) {
        item->entry = std::move(entry);
        m_node.rebuild();
    }
}

void Overlay::remove(Id id) {
    if (const auto item = std::ranges::find(m_items, id, &Item::id); item != m_items.end()) {
        QObject::disconnect(item->ownerGone);
        m_items.erase(item);
        m_node.rebuild();
    }
}

bool Overlay::contains(Id id) const {
    return std::ranges::find(m_items, id, &Item::id) != m_items.end();
}

NodePtr OverlayHost::createNode() const {
    return std::make_unique<OverlayNode>();
}

NodePtr Popup::createNode() const {
    return std::make_unique<PopupNode>();
}

} // namespace quarn
