/*
 * Builds a bar of tabs and, over it, a view that keeps the chosen index and shows the matching
 * page. `TabBar` holds no index of its own: a tap or an arrow key only calls `onChanged`, and the
 * line and the focus move once the owner passes the new index. `Tabs` is such an owner, storing
 * the index before it tells its own.
 */
#include "ui/controls/tabs.h"

#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/scroll/scroll_view.h"
#include "ui/tree/environment.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

/// The line under a label, which grows from the middle when its tab is chosen.
Element underlined(const Element& label, bool selected, const QColor& color) {
    return AnimatedValue{.value = selected ? 1.0 : 0.0, .builder = [=](double share) -> Element {
                             const auto paint = [=](QPainter& painter, QSizeF size) {
                                 const double width = size.width() * share;
                                 // Half way, a label 80 wide has a line of 40 that starts at 20.
                                 const QRectF line((size.width() - width) / 2, size.height() - 3,
                                                   width, 3);
                                 if (width > 0)
                                     painter.fillPath(roundedPath(line, {3, 0}), color);
                             };
                             return CustomPaint{.painter = paint, .child = label};
                         }};
}

class TabBarState : public State<TabBar> {
    Element build() override {
        const Elements tabs = times(int(props().tabs.size()), [this](int index) {
            return props().scrollable ? tab(index) : Expanded{tab(index)};
        });
        const Element row = Row{tabs};
        return Column{props().scrollable
                          ? ScrollView{.axis = Axis::horizontal, .barBeside = true, .child = row}
                          : row,
                      Divider{.space = 1}};
    }

    void changed(const TabBar& previous) override {
        if (previous.index == props().index)
            return;
        // The focus handle and the anchor belong to the newly chosen tab only after the rebuild,
        // and scrolling to it needs its place in the row. Focus moves only after an arrow key, so
        // a change from code does not take it from elsewhere.
        afterLayout([this] {
            if (std::exchange(m_focusFollows, false))
                m_focus.requestFocus();
            if (m_selected && props().scrollable)
                m_selected->ensureVisible();
        });
    }

    Element tab(int index) {
        const Tab& tab = props().tabs[index];
        const bool selected = index == props().index;
        const QColor ink = selected ? colors().primary : colors().onSurfaceVariant;
        const Element label =
            Styled{.text = TextStyle::titleSmall.withColor(ink),
                   .iconColor = ink,
                   .iconSize = 20,
                   .child = Padding{{0, 14}, Row{{.spacing = 8}, tab.icon, tab.label}}};
        return Pressable{
            .onTap = [this, index] { choose(index); },
            .radii = {8, 0},
            .ink = ink,
            .focus = selected ? &m_focus : nullptr,
            .accessibility = {.role = Role::tab, .selected = selected},
            .onKey = [this, index](const QKeyEvent& key) { return moveByKey(index, key); },
            .child = Anchored{selected ? &m_selected : &m_other,
                              Padding{{16, 0},
                                      Align{.child = underlined(label, selected, colors().primary),
                                            .heightFactor = 1}}}};
    }

    void choose(int index) {
        // Choosing the present tab again is silent.
        if (props().onChanged && index != props().index)
            props().onChanged(index);
    }

    bool moveByKey(int from, const QKeyEvent& key) {
        // Right gives 1, left -1, and other keys 0, which leaves them to others.
        const int step = isKey(key, Qt::Key_Right) - isKey(key, Qt::Key_Left);
        if (step == 0)
            return false;
        const int count = int(props().tabs.size());
        m_focusFollows = true;
        // Adding the count keeps the left operand from going negative: left from the first of 3
        // tabs gives (0 - 1 + 3) % 3 = 2, the last.
        choose((from + step + count) % count);
        return true;
    }

    FocusHandle m_focus;
    Anchor m_selected;
    Anchor m_other;
    bool m_focusFollows = false;
};

class TabsState : public State<Tabs> {
    // Read once; a later change of `initialIndex` does not move the choice.
    void init() override { m_index = props().initialIndex; }

    Element build() override {
        const Tabs& tabs = props();
        // The list may have shrunk since the last build: index 4 of 3 tabs becomes 2, without a
        // call of `onChanged`. The lower bound is applied last, so that an empty list gives 0
        // rather than -1.
        m_index = std::max(0, std::min(m_index, int(tabs.tabs.size()) - 1));
        return Column{
            TabBar{tabs.tabs, m_index, [this](int index) { choose(index); }, tabs.scrollable},
            Expanded{
                IndexedStack{m_index, each(tabs.tabs, [](const Tab& tab) { return tab.page; })}}};
    }

    void choose(int index) {
        setState(m_index, index);
        if (props().onChanged)
            props().onChanged(index);
    }

    int m_index = 0;
};

} // namespace

StatePtr TabBar::createState() const {
    return std::make_unique<TabBarState>();
}

StatePtr Tabs::createState() const {
    return std::make_unique<TabsState>();
}

} // namespace quarn
