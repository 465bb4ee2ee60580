/*
 * Presents the node tree to screen readers through Qt's accessibility framework. The installed
 * factory wraps a root widget in an interface that lists its described nodes and hosted widgets as
 * direct children, and wraps a node in a childless interface that reads the node's current
 * description at each call. The root collects that list on demand and drops it when a frame is
 * done. The announce functions go the other way and send Qt an event when something changes. Both
 * directions share the rules for focus, so that events and queries point at the same element.
 */
#include "ui/tree/accessible_tree.h"

#include "ui/tree/accessible_editor.h"
#include "ui/tree/root_widget.h"

#include <QAccessibleWidget>

namespace quarn {
namespace {

/// A bare focus stop, such as a slider's, is announced as the control right around it.
Node& describedAs(Node& node) {
    Node* const parent = node.parentNode();
    return !node.accessibility() && parent && parent->accessibility() ? *parent : node;
}

/// What takes the focus for a node: itself, or the bare focus stop right inside it.
Node* focusStopOf(Node& node) {
    if (node.isFocusable())
        return &node;
    // Looks one level down only, as `describedAs` climbs one level up. The two must stay in step,
    // or a control would announce a focus that its own state denies.
    for (const NodePtr& child : node.childNodes())
        if (!child->accessibility() && child->isFocusable())
            return child.get();
    return nullptr;
}

// With no default case, a compiler that warns of unhandled enumerators points here when a role is
// added.
QAccessible::Role qtRole(Role role) {
    switch (role) {
    case Role::button: return QAccessible::Button;
    case Role::link: return QAccessible::Link;
    case Role::checkBox:
    case Role::toggle: return QAccessible::CheckBox;
    case Role::radioButton: return QAccessible::RadioButton;
    case Role::tab: return QAccessible::PageTab;
    case Role::listItem: return QAccessible::ListItem;
    case Role::menuItem: return QAccessible::MenuItem;
    case Role::comboBox: return QAccessible::ComboBox;
    case Role::slider: return QAccessible::Slider;
    case Role::progress: return QAccessible::ProgressBar;
    case Role::textField: return QAccessible::EditableText;
    case Role::text: return QAccessible::StaticText;
    case Role::heading: return QAccessible::Heading;
    case Role::image: return QAccessible::Graphic;
    case Role::alert: return QAccessible::AlertMessage;
    case Role::dialog: return QAccessible::Dialog;
    case Role::menu: return QAccessible::PopupMenu;
    case Role::group: return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// Depends on the order in which `Role` is declared: whatever stands up to `comboBox` can be
// pressed and, without a name of its own, is named by the texts inside it.
bool isControl(Role role) {
    return role <= Role::comboBox;
}

/// A control, or something else that one can set, such as a slider or a field. Its name is its
/// own: a control around it, named by its texts, leaves it out.
bool takesInput(Role role) {
    return isControl(role) || role == Role::slider || role == Role::textField;
}

// Also depends on the order of `Role`: `dialog` and whatever follows it keep to their own name,
// since joining all their texts would read out their whole content.
bool isContainer(Role role) {
    return role >= Role::dialog;
}

// Keeps no state beyond the object pointer of its base. `node()` dereferences that pointer, which
// Qt clears when the node is destroyed, so `isValid()` must hold before other calls.
class AccessibleNode : public QAccessibleObject,
                       public QAccessibleActionInterface,
                       public QAccessibleValueInterface {
public:
    using QAccessibleObject::QAccessibleObject;

    // The root, not the enclosing node: the list is flat, and this has to agree with the root's
    // `child` and with the lack of children here.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&node().root());
    }
    QWindow* window() const override { return node().root().window()->windowHandle(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return qtRole(info().role); }

    QRect rect() const override { return accessibleRect(node()); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return accessibleName(node());
        case QAccessible::Value: return info().value;
        case QAccessible::Description: return node().tooltip();
        default: return {};
        }
    }

    QAccessible::State state() const override {
        const Accessibility own = info();
        QAccessible::State state;
        state.disabled = !own.enabled;
        state.invisible = !node().isReachable();
        // `accessibleRect` gives the whole area of a node that is out of view, so this flag is
        // what tells that case from a visible one.
        state.offscreen = node().visibleRectInWindow().isEmpty();
        // Asks the inner focus stop too, so a slider whose bare handle holds the focus reports
        // itself as focused.
        const Node* stop = focusStopOf(node());
        state.focusable = stop != nullptr;
        state.focused = stop && stop->hasFocus();
        state.checkable = own.checked.has_value();
        state.checked = own.checked == true;
        state.selectable = own.selected.has_value();
        state.selected = own.selected == true;
        state.expandable = own.expanded.has_value();
        state.expanded = own.expanded == true;
        // An empty optional equals neither true nor false. A node that cannot expand is thus
        // neither expanded nor collapsed, while one holding false is both expandable and
        // collapsed.
        state.collapsed = own.expanded == false;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts matter: each base lies at its own offset in the object, and a plain `this`
        // turned into `void*` would point at the wrong one.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && info().range)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        const Accessibility own = info();
        QStringList names;
        if (isControl(own.role))
            names << pressAction();
        if (own.range && own.enabled)
            names << increaseAction() << decreaseAction();
        if (focusStopOf(node()))
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& name) override {
        // A reader may act on an interface that it fetched earlier, so whether the node can be
        // reached is asked again at the time of the action.
        if (!node().isReachable() || node().isInputBlocked())
            return;
        // One reading serves both the test and the sum. At value 98 with step 5 and maximum 100,
        // an increase asks for 103, which `setCurrentValue` cuts to 100.
        const auto range = info().range;
        if (name == pressAction())
            node().activate();
        else if (range && (name == increaseAction() || name == decreaseAction()))
            setCurrentValue(range->value + (name == increaseAction() ? 1 : -1) * range->step);
        else if (Node* stop = focusStopOf(node()); stop && name == setFocusAction())
            stop->requestFocus();
    }

    QVariant currentValue() const override { return rangeOr(&AccessibleRange::value); }
    QVariant maximumValue() const override { return rangeOr(&AccessibleRange::max); }
    QVariant minimumValue() const override { return rangeOr(&AccessibleRange::min); }
    QVariant minimumStepSize() const override { return rangeOr(&AccessibleRange::step); }

    // Qt calls this directly as well as through `doAction`, so it makes its own checks.
    void setCurrentValue(const QVariant& value) override {
        const Accessibility own = info();
        if (!own.range || !own.enabled || !node().isReachable() || node().isInputBlocked())
            return;
        // Text that is no number converts to 0 and is then clamped: in a range of 10 to 20 it sets
        // 10. The clamp needs a minimum no greater than the maximum.
        node().setAccessibleValue(std::clamp(value.toDouble(), own.range->min, own.range->max));
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QVariant rangeOr(double AccessibleRange::* part) const {
        const auto range = info().range;
        return range ? QVariant((*range).*part) : QVariant();
    }

    Node& node() const { return *static_cast<Node*>(object()); }
    Accessibility info() const {
        // The factory wraps any node, described or not. One without a description answers as a
        // group with default values.
        return node().accessibility().value_or(Accessibility{Role::group});
    }
};

class AccessibleRoot : public QAccessibleWidget {
public:
    explicit AccessibleRoot(RootWidget& root)
        : QAccessibleWidget(&root, root.isWindow() ? QAccessible::Window : QAccessible::Client),
          m_root(root) {
        // An accessibility interface is no QObject, so `m_lifetime` stands in as the owner of the
        // listener. A finished frame may have changed the tree; the next query collects the items
        // again.
        root.frames().frameDone().listen(&m_lifetime, [this] { m_items.reset(); });
    }

    /// Named for its window, which it fills.
    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        // Qt keeps the "[*]" placeholder for the modified mark in the title it returns, and it
        // would be read out.
        return m_root.window()->windowTitle().remove(QLatin1String("[*]"));
    }

    /// The root only carries the keyboard for its elements, which are the focus stops.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        names.removeAll(setFocusAction());
        return names;
    }

    int childCount() const override { return int(items().size()); }

    QAccessibleInterface* child(int index) const override {
        // `value` gives a null pointer for an index out of range, and an entry is null too once
        // its object is gone; Qt answers both with no interface.
        return QAccessible::queryAccessibleInterface(items().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(items().indexOf(child->object())) : -1;
    }

    /// Answers by the part of each element that is in view, also for a hosted widget other than a
    /// text editor, whose own interface reports all of it. What covers a part, such as a floating
    /// button, comes later in reading order, or else spans it and cuts it off.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint position = m_root.mapFromGlobal(QPoint(x, y));
        // Called for its side effect: it fills `m_nodes`, whose indexes match those of the items.
        items();
        for (qsizetype index = m_nodes.size() - 1; index >= 0; --index) {
            const Node* node = m_nodes[index];
            if (node && node->visibleRectInWindow().toRect().contains(position))
                return child(int(index));
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        Node* node = m_root.focus().focused();
        return node ? QAccessible::queryAccessibleInterface(objectOf(describedAs(*node))) : nullptr;
    }

private:
    static QObject* objectOf(Node& node) {
        // A hosted widget is listed as itself, so that its own interface answers for it rather
        // than a node's.
        return node.hostedWidget() ? static_cast<QObject*>(node.hostedWidget()) : &node;
    }

    const QList<QPointer<QObject>>& items() const {
        if (m_items)
            return *m_items;
        // An empty list is a valid result, so the optional, not the list's size, tells whether the
        // items have been collected.
        m_items.emplace();
        m_nodes.clear();
        const Node* namedByItsTexts = nullptr;
        m_root.topNode().visitReachable([&](Node& node) {
            const auto info = node.accessibility();
            // A text inside a nameless control is already part of that control's name. A button
            // around the text "Save" gives one item, not two. This needs the visit to reach a
            // control before what lies below it.
            const bool isPartOfName = info && info->role == Role::text && namedByItsTexts &&
                                      namedByItsTexts->contains(node);
            if (node.hostedWidget() || (info && !isPartOfName)) {
                m_items->append(objectOf(node));
                m_nodes.append(&node);
            }
            if (info && isControl(info->role) && info->name.isEmpty())
                namedByItsTexts = &node;
            return true;
        });
        return *m_items;
    }

    RootWidget& m_root;
    QObject m_lifetime;
    mutable std::optional<QList<QPointer<QObject>>> m_items;
    /// The node of each item.
    mutable QList<QPointer<Node>> m_nodes;
};

// The class name is ignored and the casts decide, so subclasses match too. A null answer lets Qt
// go on to its other factories, which is how other hosted widgets keep Qt's own interface.
QAccessibleInterface* createInterface(const QString&, QObject* object) {
    if (auto* root = dynamic_cast<RootWidget*>(object))
        return new AccessibleRoot(*root);
    if (dynamic_cast<Node*>(object))
        return new AccessibleNode(object);
    return createAccessibleEditor(object);
}

void announce(Node& node, QAccessible::Event type) {
    if (!QAccessible::isActive() || !node.accessibility())
        return;
    QAccessibleEvent event(&node, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installAccessibleTree() {
    QAccessible::installFactory(createInterface);
    maskPasswordEvents();
}

void announceFocus(Node& node) {
    announce(describedAs(node), QAccessible::Focus);
}

void announceAlert(Node& node) {
    announce(node, QAccessible::Alert);
}

void announceState(Node& node) {
    if (!QAccessible::isActive())
        return;
    // The flags name what has changed, not the new value: `checked` is set here also when a box is
    // being cleared, and the reader then asks `state()`.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&node, changed);
    QAccessible::updateAccessibility(&event);
}

void announceValue(Node& node) {
    const auto info = node.accessibility();
    if (!QAccessible::isActive() || !info)
        return;
    QAccessibleValueChangeEvent event(&node, info->range ? QVariant(info->range->value)
                                                         : QVariant(info->value));
    QAccessible::updateAccessibility(&event);
}

QRect accessibleRect(const Node& node) {
    const QRectF visible = node.visibleRectInWindow();
    const QRectF area = visible.isEmpty() ? node.rectInWindow() : visible;
    // Moves the area by the root's origin on the screen: with the root at (100, 50), a node at
    // (10, 20) is reported at (110, 70).
    return area.toRect().translated(node.root().mapToGlobal(QPoint()));
}

QString accessibleName(Node& node) {
    const auto own = node.accessibility();
    if (!own || !own->name.isEmpty() || isContainer(own->role))
        return own ? own->name : QString();

    // A text repeated right after itself, as a topic's name beside the slider named for it or a
    // language's name beside its translation, would be read out twice.
    QStringList texts;
    // The node itself counts as undescribed here; otherwise a control would end the walk at once,
    // before its texts. Texts "Rain", "Rain", "Wind" give "Rain Wind", while "Rain", "Wind",
    // "Rain" stays whole.
    node.visitReachable([&](Node& below) {
        const auto info = &below == &node ? std::nullopt : below.accessibility();
        if (info && !takesInput(info->role) && !info->name.isEmpty() &&
            (texts.isEmpty() || texts.back() != info->name))
            texts << info->name;
        // Does not descend into a nested input, whose texts belong to its own name.
        return !info || !takesInput(info->role);
    });
    if (!texts.isEmpty())
        return texts.join(u' ');
    // Climbs past the node, so a control with only an icon takes the nearest tooltip set around
    // it.
    for (const Node* above = &node; above; above = above->parentNode())
        if (!above->tooltip().isEmpty())
            return above->tooltip();
    return {};
}

} // namespace quarn
