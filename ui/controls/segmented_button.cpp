/*
 * Draws a row of joined segments inside one rounded outline. SegmentedButton::build works out
 * which corners of each segment are round, has segmentView make the pressable face, and puts thin
 * lines between the results. No selection is kept here: it comes in with the segments.
 */
#include "ui/controls/segmented_button.h"

#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

Element segmentView(const Segment& segment, const Radii& radii, const Theme& theme) {
    // Being disabled wins over being selected for the ink, while the fill still shows the
    // selection.
    const QColor ink = !segment.onTap     ? theme.disabledColor()
                       : segment.selected ? theme.colors.onSecondaryContainer
                                          : theme.colors.onSurface;
    const QColor fill = segment.selected ? theme.colors.secondaryContainer : QColor();
    const QString plain = segment.label.plainText();
    // A label with plain text is held to one line and shrinks to fit its share of the width; other
    // content is used as it is.
    const Content label =
        plain.isEmpty() ? segment.label : Text{.text = plain, .maxLines = 1, .shrinkToFit = true};
    const Content icon = segment.selected ? Content(Icons::check) : segment.icon;
    return Pressable{
        .onTap = segment.onTap,
        .radii = radii,
        .ink = ink,
        .ground = fill,
        .accessibility = {.role = Role::checkBox, .checked = segment.selected},
        .child =
            Box{.color = fill,
                .radii = radii,
                .padding = {8, 9},
                .child = Styled{.text = TextStyle::labelLarge.withColor(ink),
                                .iconColor = ink,
                                .iconSize = 18,
                                .child = Row{{.spacing = 6, .main = Main::center}, icon, label}}}};
}

} // namespace

Element SegmentedButton::build(Context& context) const {
    const Theme& theme = context.theme();
    constexpr double radius = 20;
    const Elements views = each(segments, [&](const Segment& segment, int index) {
        // Only the outer corners are round, and a lone segment has all four. The padding of 1 sets
        // the segments inside the outline, so their radius is 19 where the outline has 20.
        const double left = index == 0 ? radius - 1 : 0;
        const double right = index + 1 == std::ssize(segments) ? radius - 1 : 0;
        return Expanded{segmentView(segment, {left, right, right, left}, theme)};
    });
    const Element line = VerticalDivider{.space = 1, .color = theme.edgeColor()};
    // IntrinsicHeight gives the row a definite height, to which the stretch then brings all
    // segments and lines.
    return IntrinsicHeight{Box{.radii = radius,
                               .border = {theme.edgeColor()},
                               .padding = 1,
                               .child = Row{{.cross = Cross::stretch}, separated(views, line)}}};
}

} // namespace quarn
