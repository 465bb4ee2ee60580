/*
 * Draws the side navigation, either as a drawer with labels or, on narrower screens, as a rail of
 * icons. One pass over the destinations splits them into the scrolling list and the account
 * entries at the foot. The drawer keeps no selection: a tap reports the id through onSelect, and
 * the entry whose id equals selectedId is highlighted.
 */
#include "app/screens/homepage/home_drawer.h"

#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/window_caption.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kDrawerWidth = 264;
constexpr double kRailWidth = 72;
constexpr double kEntryHeight = 48;

// One destination in either form. Without a label the tooltip shows its name, while the accessible
// name is set in both.
struct Entry {
    Destination destination;
    bool selected = false;
    bool labelled = false;
    Callback onTap;

    Element build(Context& context) const {
        const ColorScheme& colors = context.colors();
        // Unselected means the same colour at no opacity, not no colour, so the animation fades
        // the pill without passing through another hue.
        const QColor pill = withOpacity(colors.secondaryContainer, selected ? 1 : 0);
        // The content is built once and captured, so each step of the animation only makes a new
        // box around it.
        const auto onPill = [content = content()](QColor color) {
            return Box{.height = kEntryHeight, .color = color, .radii = kPill, .child = content};
        };
        return Foreground{selected ? colors.onSecondaryContainer : colors.onSurfaceVariant,
                          Pressable{
                              .onTap = onTap,
                              .radii = kPill,
                              .tooltip = labelled ? QString() : destination.label,
                              .accessibility = {.role = Role::tab,
                                                .name = destination.label,
                                                .selected = selected},
                              .child = AnimatedColor{.color = pill, .builder = onPill},
                          }};
    }

    Element content() const {
        if (!labelled)
            return Center{destination.icon};
        const TextStyle style = selected ? TextStyle::labelLarge.bold() : TextStyle::labelLarge;
        return Padding{
            {16, 0},
            Row{{.spacing = 14},
                destination.icon,
                Expanded{Text{.text = destination.label, .style = style, .maxLines = 2}}}};
    }
};

Element header(bool branded) {
    // Even without the brand a strip of 12 remains by which the window can be dragged.
    if (!branded)
        return WindowDragArea{SizedBox{kInfinite, 12}};
    return WindowDragArea{Box{.height = 72,
                              .padding = {24, 0, 12, 0},
                              .alignment = Alignment::centerLeft,
                              .child = DynamicWhitelabelAppBar{}}};
}

} // namespace

Element HomeDrawer::build(Context& context) const {
    const bool labelled = context.isALittleWiderScreen();
    const double indent = labelled ? 16 : 8;
    Elements listed, pinned;
    // Needs at least one destination. Starting with the first one's group keeps a divider from
    // appearing above the first entry.
    Destination::Group group = destinations.front().group;
    for (const Destination& destination : destinations) {
        const bool atFoot = destination.group == Destination::Group::account;
        // The exchange stands first so that the group moves on with every destination. Two entries
        // of one group followed by one of another give a single divider, before the third; an
        // account entry gets none, as it is not in this list.
        if (std::exchange(group, destination.group) != destination.group && !atFoot)
            listed.push_back(Divider{.space = 17, .indent = indent, .endIndent = indent});
        // Copies the callback and the id, since the tap comes long after this loop has ended.
        const auto select = [onSelect = onSelect, id = destination.id] { onSelect(id); };
        (atFoot ? pinned : listed)
            .push_back(keyed(destination.id,
                             Entry{destination, destination.id == selectedId, labelled, select}));
    }
    // The account stays at the foot while all fits; in a low window it follows the list, so that
    // no entry scrolls out of sight behind it.
    return Box{.width = labelled ? kDrawerWidth : kRailWidth,
               .color = context.colors().surfaceContainer,
               .child = Column{
                   header(labelled && showsBrand),
                   Expanded{ScrollView{.fillsViewport = true,
                                       .child = Column{{.main = Main::spaceBetween},
                                                       Padding{{12, 0}, Column{listed}},
                                                       Padding{{12, 8, 12, 12}, Column{pinned}}}}},
               }};
}

} // namespace quarn
