/*
 * Builds the page that asks for an update, with a single button that opens the download link from
 * the settings.
 */
#include "app/screens/auth/update_screen.h"

#include "app/platform/platform.h"
#include "app/provider/flavors.h"
#include "app/provider/settings.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {

Element UpdateScreen::build(Context& context) const {
    // Holds a reference to the platform's opener, which must outlive the button, and not the build
    // context. The link is read at the tap, so a setting that changed after the build still
    // counts.
    const auto download = [&opener = context.of<Platform>().opener] {
        opener.openLink(Settings::updateUrl.value());
    };
    const QString explanation =
        intl("Die {name} App hat ein neues Update bekommen, um die App zu nutzen musst du dieses "
             "Downloaden, klicke dafür einfach auf ok.",
             {{"name", F::title()}});
    // The picture alone takes 250, so a low window goes without it: at a height of 559 it is left
    // out, at 560 it is shown.
    const bool hasRoomForPicture = context.windowSize().height() >= 560;
    const Element content = Column{
        {.spacing = 16, .cross = Cross::center},
        when(hasRoomForPicture,
             Picture{.source = PictureSource::asset("assets/banner/banner_28_update_required.svg"),
                     .height = 250}),
        Text{intl("Gute Neuigkeiten, es hat sich etwas verbessert!"), TextStyle::headlineSmall,
             TextAlign::center},
        Text{explanation, TextStyle::bodyLarge.withColor(context.colors().onSurfaceVariant),
             TextAlign::center},
        FilledButton{.label = intl("Update herunterladen"),
                     .icon = Icons::download,
                     .onTap = download,
                     .height = 48,
                     .autofocus = true},
    };
    // Content that is still too high scrolls, and its width stops at 560, centred in a wider
    // window.
    return Scaffold{
        .appBar = SimpleAppBar{.title = DynamicWhitelabelAppBar{}},
        .body = Center{ScrollView{.child = Padding{24, MaxWidth{content, 560}}}},
    };
}

} // namespace quarn
