#include "app/widgets/dynamic_whitelabel_app_bar.h"

#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/flavors.h"
#include "app/provider/theme.h"
#include "ui/pictures/picture.h"
#include "ui/theme/theme.h"

namespace quarn {
namespace {

Element editionBrand(double height, const QColor& tint) {
    QString asset = F::bannerAsset().isEmpty() ? F::logoAsset() : F::bannerAsset();
    if (asset.isEmpty())
        asset = "assets/logo_orange.svg";
    return Picture{.source = PictureSource::asset(asset),
                   .height = height,
                   .color = asset.endsWith(".svg") ? tint : QColor(),
                   .label = F::title()};
}

} // namespace

Element DynamicWhitelabelAppBar::build(Context& context) const {
    const Element edition = editionBrand(height, context.colors().primary);
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    if (!student || !watchStore<ThemeUseWhitelabelPreferenceNotifier>(context).value())
        return edition;
    const Ref<V2WhiteLabel>& whiteLabel = student->drivingSchool->whiteLabel;
    if (!whiteLabel || !whiteLabel->logo)
        return edition;
    return Picture{.source = PictureSource::network(whiteLabel->logo->url),
                   .height = height,
                   .error = edition,
                   .label = student->drivingSchool->name};
}

} // namespace quarn
