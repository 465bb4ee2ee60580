/*
 * Draws a field whose value is the label of the selected item, and opens the items as a menu. The
 * state builds a form field, whose builder passes the error on to a frame, and the frame in turn
 * wraps its box in the pressable. Taps and keys meet in one method that opens the menu. A single
 * flag then drives the arrow, the lifted label and the expanded state, until the menu reports that
 * it has closed.
 */
#include "ui/controls/dropdown.h"

#include "ui/basic/text.h"
#include "ui/controls/form.h"
#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

namespace quarn {
namespace {

class DropdownState : public State<Dropdown> {
    Element build() override {
        return FormField{.validator = props().validator,
                         .builder = [this](const QString& error) { return frame(error); }};
    }

    // Null if no item is selected; of several, the first counts. The pointer leads into the items
    // of the current properties, so it must not be kept beyond the build that asks for it.
    const MenuItem* selectedItem() const {
        const auto found = std::ranges::find_if(props().items, &MenuItem::selected);
        return found == props().items.end() ? nullptr : &*found;
    }

    Element frame(const QString& error) {
        const Dropdown& field = props();
        const MenuItem* selected = selectedItem();
        const TextStyle style =
            TextStyle::bodyLarge.withColor(!field.enabled ? theme().disabledColor()
                                           : selected     ? colors().onSurface
                                                          : colors().onSurfaceVariant);
        // While nothing is selected, a label rests where the hint would stand, so the hint waits
        // until the menu is open and the label has moved up.
        const Content hint = field.label.isEmpty() || m_open ? field.hint : QString();
        // With neither a value nor a hint there is no text, and the minimum height still keeps the
        // box one line high.
        return FieldFrame{
            .label = field.label,
            .helper = field.helper,
            .error = error,
            .prefix = field.prefix,
            .suffix = m_open ? Icons::arrowDropUp : Icons::arrowDropDown,
            .look = field.look,
            .empty = !selected,
            .focused = m_open,
            .enabled = field.enabled,
            .wrap = [this](const Element& box) { return pressable(box); },
            .child = Constrained{
                .minHeight = style.resolve(theme()).lineHeight,
                .child = Styled{.text = style, .child = selected ? selected->label : hint}}};
    }

    Element pressable(const Element& box) {
        const MenuItem* selected = selectedItem();
        const bool opens = props().enabled && !props().items.empty();
        return Pressable{
            .onTap = opens ? Callback([this] { open(); }) : nullptr,
            .radii = props().look.radii,
            .focus = &m_focus,
            .accessibility = {.role = Role::comboBox,
                              .name = props().label.isEmpty() ? props().hint : props().label,
                              .value = selected ? selected->label.plainText() : QString(),
                              .expanded = m_open},
            .onKey = [this](const QKeyEvent& key) { return openByKey(key); },
            .child = Anchored{&m_box, box}};
    }

    bool openByKey(const QKeyEvent& key) {
        const bool opens = isKey(key, Qt::Key_Down) || isKey(key, Qt::ALT | Qt::Key_Down);
        if (opens)
            open();
        return opens;
    }

    // The anchor lies inside the frame's `wrap`, so the measured box leaves out the notes beneath,
    // and the menu is at least as wide as the box.
    void open() {
        const QRectF box = m_box->rectInWindow();
        m_focus.requestFocus();
        setState(m_open, true);
        showMenu(*this, {.items = props().items,
                         .anchor = box,
                         .minWidth = box.width(),
                         .onClosed = [this] { setState(m_open, false); }});
    }

    Anchor m_box;
    FocusHandle m_focus;
    bool m_open = false;
};

} // namespace

StatePtr Dropdown::createState() const {
    return std::make_unique<DropdownState>();
}

} // namespace quarn
