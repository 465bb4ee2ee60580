/*
 * Lays out a narrow dialog from top to bottom as title, picture, scrolling text with body, and
 * buttons. build leaves the lower parts to bodyOf and buttonsOf, which must agree on whether
 * buttons appear, as the space below the body depends on it. A button without an action of its own
 * gets one that closes the dialog through the context it was built with.
 */
#include "app/widgets/dialogs/banner_dialog.h"

#include "app/widgets/dialogs/closing_action.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/navigator.h"
#include "ui/pictures/picture.h"
#include "ui/scroll/scroll_view.h"

namespace quarn {
namespace {

constexpr double kWidth = 316;
/// A picture lower than this says nothing, and is left out.
constexpr double kLeastPictureHeight = 48;

template <class Button>
Button buttonFor(const BannerDialogButton& button, Context& context) {
    // closeThen keeps a reference to the context, so the context has to outlive the button.
    return {.label = button.text,
            .onTap = button.onPressed ? button.onPressed : closeThen(context),
            .onLongPress = button.onLongPress,
            .enabled = !button.disabled};
}

Element buttonsOf(const BannerDialog& dialog, Context& context) {
    std::optional<BannerDialogButton> primary = dialog.button;
    // A body suppresses the default button, so a dialog that has one must name its buttons or let
    // the body do the closing.
    if (!primary && !dialog.body)
        primary = {intl("Weiter")};
    if (!primary && !dialog.secondaryButton)
        return {};

    // Functions rather than finished elements, because the optionals may be dereferenced only when
    // set.
    const auto filled = [&] {
        auto button = buttonFor<FilledButton>(*primary, context);
        button.style = TextStyle{}.bold();
        button.autofocus = true;
        return button;
    };
    const auto plain = [&] { return buttonFor<TextButton>(*dialog.secondaryButton, context); };
    return Padding{{16, 8, 16, 16},
                   Column{{.cross = Cross::center},
                          when(primary, filled),
                          Gap{dialog.secondaryButton ? 4.0 : 16.0},
                          when(dialog.secondaryButton, plain)}};
}

/// Kept off the dialog's edges like the buttons, and off its foot when no button follows.
Element bodyOf(const BannerDialog& dialog) {
    if (!dialog.body)
        return {};
    // The default button can be ignored here: it is added only when there is no body, and then
    // this line is not reached.
    const bool buttonsFollow = dialog.button || dialog.secondaryButton;
    return Padding{{16, 0, 16, buttonsFollow ? 0.0 : 16.0}, dialog.body};
}

} // namespace

Element BannerDialog::build(Context& context) const {
    const QColor titleColor = context.theme().isDark() ? Colors::white : Colors::black;
    // In a low window the picture gives way to what the dialog says and asks, and the text
    // scrolls only once the picture is gone.
    const Element said =
        Column{when(!text.isEmpty(),
                    Padding{{40, 16, 40, 0}, Text{text, {.size = 13}, TextAlign::center}}),
               Gap{8}, bodyOf(*this)};
    // The buttons stand outside the ScrollView, so long text cannot scroll them out of sight.
    return Dialog{
        .kind = kind,
        .name = title,
        .color = backgroundColor,
        .maxWidth = kWidth,
        .child = Column{
            Padding{{24, 24, 24, 16},
                    Text{.text = title,
                         .style = TextStyle::headlineSmall.withColor(titleColor),
                         .align = TextAlign::center,
                         .shrinkToFit = true,
                         .minSize = 18}},
            GivesWay{Padding{{16, 0},
                             Picture{.source = PictureSource::asset(image), .width = kInfinite}},
                     kLeastPictureHeight},
            Flexible{ScrollView{.child = said}}, buttonsOf(*this, context)}};
}

void showBannerDialog(Context& context, MessageKind kind, const QString& image, const QString& text,
                      const QString& title) {
    showDialog(context, BannerDialog{.kind = kind, .title = title, .text = text, .image = image});
}

} // namespace quarn
