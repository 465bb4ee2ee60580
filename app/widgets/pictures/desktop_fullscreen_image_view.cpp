/*
 * Wraps the picture in a tap target that closes the page, that in a hero, and the whole, if the
 * picture's size is known, in a box of its shape. The page and its bar share the navigation bar's
 * colour.
 */
#include "app/widgets/pictures/desktop_fullscreen_image_view.h"

#include "app/widgets/app_theme.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/picture_title.h"
#include "intl_extractor/intl.h"
#include "ui/input/pressable.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/hero.h"
#include "ui/pictures/simple_network_image.h"

namespace quarn {

Element DesktopFullscreenImageView::build(Context& context) const {
    SimpleNetworkImage image{.url = url,
                             .alternateUrl = alternateUrl,
                             .width = kInfinite,
                             .sourceOf = isAsset ? PictureSource::asset : PictureSource::network};
    const Element picture =
        Hero{heroTag, Pressable{.onTap = closeThen(context),
                                .autofocus = true,
                                .accessibility = {.name = intl("Bild schließen")},
                                .child = image}};
    // An empty optional compares as less than 0, so an unknown side and a side of 0 both end up
    // without a shape. Only past this test may the two be dereferenced and divided: 1200 by 800
    // gives 1.5, where whole numbers would give 1.
    const bool hasShape = width > 0 && height > 0;
    const QColor background = navigationBarColor(context.colors());
    return Scaffold{.appBar = SimpleAppBar{.title = pictureTitle(title),
                                           .centerTitle = true,
                                           .backgroundColor = background},
                    .body =
                        Center{hasShape ? AspectRatio{double(*width) / *height, picture} : picture},
                    .color = background};
}

} // namespace quarn
