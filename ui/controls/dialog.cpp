#include "ui/controls/dialog.h"

#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/input/focus.h"
#include "ui/layout/sizing.h"
#include "ui/layout/wrap.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/theme.h"

namespace quarn {

Element Dialog::build(Context& context) const {
    const Element surface = Box{.color = colorOr(color, context.theme().dialogColor()),
                                .radii = radii,
                                .elevation = 6,
                                .clip = true,
                                .child = child};
    const Element described = Semantics{{.role = Role::dialog, .name = name}, surface};
    return Padding{margin, Center{Constrained{.minWidth = std::min(280.0, maxWidth),
                                              .maxWidth = maxWidth,
                                              .child = Message{kind, described}}}};
}

namespace {

/// The window's height, in pixels, below which a dialog leaves out its icon.
constexpr double kLeastHeightForIcon = 480;

} // namespace

Element AlertDialog::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const Element symbol =
        Center{Styled{.iconColor = colors.primary, .iconSize = 32, .child = icon}};
    const Element heading = Styled{.text = TextStyle::headlineSmall.withColor(colors.onSurface),
                                   .child = icon ? Content(Center{title}) : title};
    const Element text =
        Styled{.text = TextStyle::bodyMedium.withColor(colors.onSurfaceVariant), .child = content};
    // The space above and below lies inside the scrolled area, so that labels and focus rings
    // that overhang the content are not cut off.
    const Element body = Padding{{contentInset, 8}, text};

    // The confirming action stands last, and the dialog opens on it, unless the caller has
    // marked another, the safe choice of a question that ends or deletes something.
    Elements buttons = actions;
    const bool marked = std::ranges::any_of(buttons, [](const Element& button) {
        return button.type() == &kElementType<DefaultFocus>;
    });
    if (const auto last = std::ranges::find_if(buttons.rbegin(), buttons.rend(),
                                               [](const Element& button) { return bool(button); });
        !marked && last != buttons.rend())
        *last = DefaultFocus{*last};
    const Element parts = Padding{
        {0, 16},
        // In a low window the icon gives way to what the dialog says and asks.
        Column{when(icon && context.windowSize().height() >= kLeastHeightForIcon,
                    Padding{{24, 8}, symbol}),
               when(title, Padding{{24, 8}, heading}),
               when(content, Flexible{scrollable ? ScrollView{.child = body} : body}),
               // Below what scrolls, so that the focused action and the start of the content
               // both show in a small window.
               when(!buttons.empty(),
                    Padding{{24, 12, 24, 4},
                            stacksActions
                                ? Element(Column{{.spacing = 4}, buttons})
                                : Element(Wrap{{.spacing = 8, .runSpacing = 8, .main = Main::end},
                                               buttons})})}};
    return Dialog{.kind = kind,
                  .name = title.plainText(),
                  .maxWidth = width.value_or(560),
                  .child = width ? Element(SizedBox{.width = width, .child = parts})
                                 : IntrinsicWidth{parts}};
}

Element BottomSheet::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const Element handle = Center{Box{.width = 32,
                                      .height = 4,
                                      .color = withOpacity(colors.onSurfaceVariant, 0.4),
                                      .radii = kPill}};
    return Message{
        kind,
        Semantics{{.role = Role::dialog, .name = name},
                  Box{.width = 640,
                      .color = colorOr(color, colors.surfaceContainerLow),
                      .radii = {28, 0},
                      .elevation = 1,
                      .clip = true,
                      .child = Column{when(showsHandle, SizedBox{.height = 36, .child = handle}),
                                      Flexible{child}}}}};
}

} // namespace quarn
