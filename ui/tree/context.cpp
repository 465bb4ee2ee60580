/*
 * Answers a component's questions about its surroundings by climbing from its node towards the
 * root until an ancestor provides what is asked. Watching a value ties it to the node, so a change
 * goes through the root's frames to a rebuild.
 */
#include "ui/tree/context.h"

#include "ui/input/focus.h"
#include "ui/overlay/overlay.h"
#include "ui/tree/root_widget.h"

#include <QTransform>

#include <stdexcept>

namespace quarn {

const Theme& Context::theme() const {
    return environment().theme;
}

const ColorScheme& Context::colors() const {
    return theme().colors;
}

const Environment& Context::environment() const {
    return *m_node->m_environment;
}

Navigator& Context::navigator() const {
    return of<Navigator>();
}

Navigator& Context::rootNavigator() const {
    // Starting from the nearest one makes a missing navigator throw here. The climb then
    // overwrites it with each one found, so the last is the outermost.
    Navigator* outermost = &navigator();
    for (const Node* above = m_node; above; above = above->m_parent)
        if (void* found = above->provided(typeid(Navigator*)))
            outermost = static_cast<Navigator*>(found);
    return *outermost;
}

ActiveRoute& Context::route() const {
    return of<ActiveRoute>();
}

Overlay& Context::overlay() const {
    return of<Overlay>();
}

RootWidget& Context::root() const {
    return *m_node->m_root;
}

QSizeF Context::windowSize() const {
    // Within the pages, what the bars over them leave.
    if (PagesRoom* room = maybeOf<PagesRoom>()) {
        // Watched even while empty, so that this place is rebuilt once the room gets its size;
        // until then the window's size serves.
        const QSizeF size = watch(room->size).value();
        if (!size.isEmpty())
            return size;
    }
    return watch(root().m_size).value();
}

bool Context::isALittleWiderScreen() const {
    return watch(root().m_isALittleWider).value();
}

bool Context::isWideScreen() const {
    return watch(root().m_isWide).value();
}

void Context::rebuild() const {
    // A state has no node yet while it is being constructed. A change made then needs no request,
    // as the first build is still to come.
    if (m_node)
        root().frames().update(*m_node);
}

void Context::afterLayout(Callback action) {
    root().frames().afterLayout(*this, std::move(action));
}

bool Context::isShown() const {
    for (const Node* above = m_node; above; above = above->m_parent)
        if (above->m_hidden)
            return false;
    return !root().m_concealed;
}

QRectF Context::rectInWindow() const {
    return m_node->transformTo(nullptr).mapRect(m_node->rect());
}

void Context::ensureVisible(std::optional<double> alignment, bool animated) const {
    QRectF area = m_node->rect();
    for (Node* node = m_node; node->m_parent; node = node->m_parent) {
        // `area` is carried upwards in the coordinates of each parent. If it lies at y 500 and
        // `reveal` returns a y of 300, the next ancestor is asked to show it at y 200.
        area = node->transformToParent().mapRect(area);
        if (node->m_parent->element().type() == &kElementType<RevealTogether>)
            area |= node->m_parent->rect();
        area.translate(-node->m_parent->reveal(area, alignment, animated));
    }
}

void* Context::findProvided(const std::type_info& type) const {
    for (const Node* above = m_node; above; above = above->m_parent)
        if (void* found = above->provided(type))
            return found;
    return nullptr;
}

void* Context::requireProvided(const std::type_info& type) const {
    if (void* found = findProvided(type))
        return found;
    throw std::logic_error(std::string("No element above provides ") + type.name());
}

void Context::watchNotifier(const Notifier& notifier) const {
    auto& watched = m_node->m_watched;
    // Drops notifiers that have been destroyed, so the list does not grow with them.
    std::erase(watched, nullptr);
    // Builds call this again and again; without this test each build would add another listener to
    // the same notifier.
    if (std::ranges::find(watched, &notifier, &QPointer<const QObject>::data) != watched.end())
        return;
    watched.emplace_back(&notifier);
    notifier.listen(m_node, [node = m_node] { node->root().frames().notify(*node); });
}

} // namespace quarn
