/*
 * Builds the scrolling frame of a lesson's page and a column of captioned pictures, each of which
 * opens a gallery of them all.
 */
#include "app/widgets/map_card.h"

#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/photo_gallery.h"
#include "ui/kit.h"
#include "ui/pictures/simple_network_image.h"

namespace quarn {

Element MapWithMarkersSlidingUpPanelScreen::build(Context&) const {
    return Scaffold{.appBar = SimpleAppBar{},
                    .body = ScrollView{.padding = {16, 0, 16, 16}, .child = content}};
}

Element MapsSlidingUpPanelImageViewer::build(Context& context) const {
    PhotoGallery gallery{.reverse = true};
    // Prepending stores the pictures last to first, to go with the gallery's `reverse`.
    for (const MapsSlidingUpPanelImage& image : images)
        gallery.images.prepend(image.url);
    return Column{each(images, [&](const MapsSlidingUpPanelImage& image, int index) -> Element {
        // Translates to the reversed order: of three pictures, the first gets 3 - 1 - 0 = 2. The
        // tap handler below copies the gallery, so each picture keeps its own index while this one
        // moves on.
        gallery.initialIndex = int(images.size()) - 1 - index;
        const Hero picture{QString("image_%1").arg(gallery.initialIndex),
                           Clip{.radii = 8, .child = SimpleNetworkImage{.url = image.url}}};
        return Column{
            {.cross = Cross::start},
            Text{image.caption, TextStyle::titleMedium},
            Gap{8},
            Pressable{.onTap = [&context, gallery] { showPhotoGalleryDialog(context, gallery); },
                      .radii = 8,
                      .accessibility = {.name = image.caption},
                      .child = picture},
            Gap{16}};
    })};
}

} // namespace quarn
