/*
 * Draws a block of cards for things the school ticks off, with done entries faded. For each entry
 * `build` makes a card through `cardOf`, which settles what a tap does, and wraps it in the
 * opacity that suits the entry's state. The fade is worked out from the theme's colours, so it
 * differs between themes.
 */
#include "app/screens/homepage/drivingschool_tab/tabs/education_list_view.h"

#include "app/screens/homepage/learning_tab/question_list_card.h"
#include "app/widgets/quarn_snack_bar.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Done wins over the rest: a finished entry shows the check mark even if a tap still opens a page.
Element markOf(const EducationListViewEntry& entry, const ColorScheme& colors) {
    if (entry.done)
        return Icon{Icons::checkCircle, colors.primary, 24};
    return Icon{entry.openBuilder ? Icons::arrowForward : Icons::radioButtonUnchecked,
                withOpacity(colors.onSurfaceVariant, 0.7), 24};
}

Element cardOf(Context& context, const EducationListViewEntry& entry, Radii radii) {
    const Callback explain = [&context] {
        // The tap is refused.
        showQuarnSnackbar(context, MessageKind::failure, "Dies kann nur deine Fahrschule abhaken");
    };
    // `openBuilder` comes first, then `onTap`, then the explanation. With a builder the tile gets
    // an empty callback, since the surrounding container does the opening; an `onTap` set beside
    // it is never called.
    const Callback onTap = entry.onTap ? entry.onTap : explain;
    const Element card =
        Box{.color = context.theme().cardColor(),
            .radii = radii,
            .child = Column{ListTile{.title = entry.title,
                                     .subtitle = entry.subtitle,
                                     .trailing = markOf(entry, context.colors()),
                                     .onTap = entry.openBuilder ? Callback() : onTap,
                                     .dense = true,
                                     .radii = radii},
                            entry.content}};
    if (!entry.openBuilder)
        return card;
    return AnimatedHeroContainer{.pageBuilder = entry.openBuilder,
                                 .radii = radii,
                                 .closedColor = Colors::transparent,
                                 .child = card};
}

/// A done entry fades into the page, from 30 % up to as much as its subtitle needs to be read.
double doneOpacity(const Theme& theme) {
    const QColor page = theme.scaffoldColor();
    const QColor card = theme.cardColor();
    // The subtitle colour may be translucent, so it is first blended onto the card to get the
    // colour really seen.
    const QColor subtitle = alphaBlend(theme.colors.onSurfaceVariant, card);
    double opacity = 0.3;
    // Fading mixes both subtitle and card towards the page, so the contrast is measured between
    // the two mixed colours. The steps run 0.30, 0.32, 0.34 and so on. The cap at 1 ends the loop
    // even in a theme whose colours never reach the wanted contrast.
    while (opacity < 1 && contrastRatio(mix(page, subtitle, opacity), mix(page, card, opacity)) <
                              kTextContrast + kBlendMargin)
        opacity = std::min(1.0, opacity + 0.02);
    return opacity;
}

} // namespace

Element EducationListView::build(Context& context) const {
    // Depends only on the theme, so one calculation per build serves all entries.
    const double done = doneOpacity(context.theme());
    const auto faded = [&](const EducationListViewEntry& entry, int index) {
        return Opacity{entry.done ? done : 1,
                       cardOf(context, entry, blockRadii(index, std::ssize(entries)))};
    };
    return Padding{{16, 16, 16, 4}, Column{{.spacing = 4}, each(entries, faded)}};
}

} // namespace quarn
