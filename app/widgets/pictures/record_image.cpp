/*
 * Fills a network picture's view from an image record; without one the address stays empty, though
 * that of the alternate is still set.
 */
#include "app/widgets/pictures/record_image.h"

#include "app/models/records/media.h"

namespace quarn {

SimpleNetworkImage simpleNetworkImageOfImage(const Ref<V2Image>& image, Fit fit,
                                             const Ref<V2Image>& alternate,
                                             std::optional<double> width,
                                             std::optional<double> height) {
    SimpleNetworkImage view{.alternateUrl = alternate ? alternate->url : QString(),
                            .fit = fit,
                            .width = width,
                            .height = height};
    if (image) {
        view.url = image->url;
        view.blurHash = image->blurHash.value_or(QString());
        // Sides below 1 count as 1, so the ratio never divides by 0: 800 by 600 gives 1.33, and 0
        // by 0 gives 1.
        view.aspectRatio =
            std::max(1.0, double(image->width)) / std::max(1.0, double(image->height));
    }
    return view;
}

} // namespace quarn
