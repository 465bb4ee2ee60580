/*
 * Builds a popup menu and the button that opens it. showMenu puts a modal popup into the overlay
 * and makes one close callback, which the overlay's dismissal and the lines' actions share. The
 * panel's state turns the items into pressable lines, keeps a focus handle for each and moves the
 * focus by key. A plain line closes the menu and then runs its action, while a check line runs its
 * action and rebuilds the panel, which asks isChecked again.
 */
#include "ui/controls/menu.h"

#include "intl_extractor/intl.h"
#include "ui/animation/animated.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/toggles.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/overlay/overlay.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>

namespace quarn {
namespace {

struct MenuPanel {
    Menu menu;
    Callback close;

    StatePtr createState() const;
};

class MenuPanelState : public State<MenuPanel> {
    const std::vector<MenuItem>& items() const { return props().menu.items; }
    int count() const { return int(items().size()); }

    void init() override {
        // Comes before focusFrom and the first build, as both index into the handles.
        m_focus.resize(items().size());
        const auto selected = std::ranges::find_if(items(), &MenuItem::selected);
        // With no selected item the search starts at 0; a selected but disabled one passes the
        // focus on to the next enabled line.
        focusFrom(selected == items().end() ? 0 : int(selected - items().begin()), 1);
    }

    Element build() override {
        const Element list = Column{times(count(), [this](int index) { return line(index); })};
        // The upper width limit never falls below the lower one: a minWidth of 400 gives 400 for
        // both, while the default of 112 leaves room up to 360.
        return Semantics{{.role = Role::menu, .name = intl("Menü")},
                         Constrained{.minWidth = props().menu.minWidth,
                                     .maxWidth = std::max(props().menu.minWidth, 360.0),
                                     .maxHeight = 448,
                                     .child = IntrinsicWidth{
                                         Box{.color = colors().surfaceContainer,
                                             .radii = 12,
                                             .elevation = 3,
                                             .child = ScrollView{.padding = 6, .child = list}}}}};
    }

    Element line(int index) {
        const MenuItem& item = items()[index];
        const QColor ink = !item.enabled   ? theme().disabledColor()
                           : item.selected ? colors().onSecondaryContainer
                                           : colors().onSurface;
        // Without isChecked there is no value at all, which differs from false: only a check line
        // shows a mark.
        const auto checked = item.isChecked ? std::optional(item.isChecked()) : std::nullopt;
        const Element face =
            Box{.color = item.selected ? colors().secondaryContainer : QColor(),
                .radii = 8,
                .padding = {12, 4},
                .child = Styled{.text = TextStyle::bodyMedium.withColor(ink),
                                .iconColor = item.enabled ? colors().onSurfaceVariant : ink,
                                .iconSize = 20,
                                .child = Row{{.spacing = 12},
                                             when(checked.has_value(),
                                                  CheckboxMark{checked == true, item.enabled}),
                                             item.icon,
                                             Expanded{item.label},
                                             when(item.selected, Icon{Icons::check})}}};
        // A disabled line gets no actions but keeps its focus handle, so that handles and items
        // share their indexes.
        return Elements{
            when(item.dividerAbove, Divider{.space = 9}),
            Pressable{.onTap = item.enabled ? actionOf(item) : nullptr,
                      .onLongPress = item.enabled ? closingFirst(item.onLongPress) : nullptr,
                      .radii = 8,
                      .focus = &m_focus[index],
                      .accessibility = {.role = Role::menuItem,
                                        .checked = checked,
                                        .selected = item.selected},
                      .onKey = [this, index](const QKeyEvent& key) { return move(index, key); },
                      .child = Constrained{.minHeight = props().menu.dense ? 36.0 : 48.0,
                                           .child = face}}};
    }

    // An item without onTap gets an action that does nothing, so that a tap on it still closes the
    // menu.
    Callback actionOf(const MenuItem& item) {
        const Callback action = item.onTap ? item.onTap : [] {};
        if (!item.isChecked)
            return closingFirst(action);
        return [this, action] {
            action();
            rebuild();
        };
    }

    // An empty action stays empty, so a line without a long press offers none.
    Callback closingFirst(const Callback& action) const {
        if (!action)
            return {};
        // Holds copies of both callbacks and not `this`, because close() takes the panel out of
        // the overlay before the action runs.
        return [close = props().close, action] {
            close();
            action();
        };
    }

    bool move(int index, const QKeyEvent& key) {
        if (isKey(key, Qt::Key_Down))
            focusFrom(index + 1, 1);
        else if (isKey(key, Qt::Key_Up))
            focusFrom(index - 1, -1);
        else if (isKey(key, Qt::Key_Home))
            focusFrom(0, 1);
        else if (isKey(key, Qt::Key_End))
            focusFrom(-1, -1);
        else
            return false;
        return true;
    }

    /// Focuses the first enabled item from `start` on, going round in the direction of `step`.
    void focusFrom(int start, int step) {
        // Tries each line at most once, so a menu without an enabled line ends the loop with the
        // focus unchanged. Adding count() keeps the dividend from going negative: End in a menu of
        // 5 starts at -1, and (-1 + 5) % 5 is 4.
        for (int tried = 0; tried < count(); ++tried) {
            const int index = (start + tried * step + count()) % count();
            if (items()[index].enabled) {
                m_focus[index].requestFocus();
                // Scrolling waits for a layout, since init comes here before any line is built.
                afterLayout([this, index] { reveal(index); });
                return;
            }
        }
    }

    // Finds the line by counting down over the nodes with the role menuItem, so it relies on their
    // being visited in item order. With index 2, two lines are passed, the third is scrolled to,
    // and index ends at -1.
    void reveal(int index) {
        node().visitReachable([&index](Node& below) {
            const auto described = below.accessibility();
            if (described && described->role == Role::menuItem && index-- == 0)
                below.ensureVisible({}, false);
            return index >= 0;
        });
    }

    // The lines hold pointers into this vector, so it must not be resized while they are shown.
    std::vector<FocusHandle> m_focus;
};

StatePtr MenuPanel::createState() const {
    return std::make_unique<MenuPanelState>();
}

// Fades the child in while it moves down into place: at 0.5 it is half opaque and 4 above its
// final position.
Element appearing(const Element& child) {
    return AnimatedValue{.value = 1,
                         .from = 0,
                         .duration = 120ms,
                         .curve = Curves::easeOut,
                         .builder = [child](double shown) -> Element {
                             return Opacity{
                                 shown, Transform{.offset = {0, 8 * (shown - 1)}, .child = child}};
                         }};
}

} // namespace

void showMenu(Context& context, Menu menu) {
    if (menu.items.empty())
        return;
    Overlay& overlay = context.overlay();
    // The close callback has to exist before insert returns the id, so it shares a slot that is
    // filled afterwards.
    const auto id = std::make_shared<Overlay::Id>();
    const Callback close = [&overlay, id, onClosed = menu.onClosed] {
        overlay.remove(*id);
        if (onClosed)
            onClosed();
    };
    *id = overlay.insert(context,
                         {.kind = OverlayKind::modal,
                          .onDismiss = close,
                          .child = Popup{.anchor = menu.anchor.value_or(context.rectInWindow()),
                                         .alignment = menu.alignment,
                                         .gap = 4,
                                         .child = appearing(MenuPanel{menu, close})}});
}

// The tap holds its own copy of the items. Alignment 1 lines the menu up with the button's right
// edge.
Element MenuButton::build(Context& context) const {
    return IconButton{
        .icon = icon ? icon : Icons::moreVert,
        .tooltip = tooltip.isEmpty() ? intl("Menü anzeigen") : tooltip,
        .onTap = [&context, items = items] { showMenu(context, {.items = items, .alignment = 1}); },
        .enabled = !items.empty()};
}

} // namespace quarn
