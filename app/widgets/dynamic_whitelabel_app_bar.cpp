/*
 * Chooses between the edition's own picture and the driving school's logo for the title of a bar.
 * `DynamicWhitelabelAppBar` falls back to `EditionBrand` without a logo, with the preference off,
 * or when a wide logo fails. Only an emblem gets the school's name beside it, and only where there
 * is room.
 */
#include "app/widgets/dynamic_whitelabel_app_bar.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/flavors.h"
#include "app/provider/theme.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

constexpr double kLogoGap = 10;
/// Enough of a school's name for a few letters and the ellipsis.
constexpr double kLeastName = 56;

} // namespace

// A logo of 140 by 100 is an emblem; one of 150 by 100 is not, nor is one whose sides are both 0.
bool isEmblem(const V2Image& logo) {
    return logo.width < 1.5 * logo.height;
}

Element EditionBrand::build(Context& context) const {
    QString asset = F::bannerAsset().isEmpty() ? F::logoAsset() : F::bannerAsset();
    if (asset.isEmpty())
        asset = "assets/logo_orange.svg";
    // A file that does not end in ".svg" gets an invalid `QColor` in place of the tint.
    return Picture{.source = PictureSource::asset(asset),
                   .height = height,
                   .color = asset.endsWith(".svg") ? context.colors().primary : QColor(),
                   .label = F::title()};
}

Element DynamicWhitelabelAppBar::build(Context& context) const {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    const Ref<V2WhiteLabel> whiteLabel =
        student ? student->drivingSchool->whiteLabel : Ref<V2WhiteLabel>();
    if (!whiteLabel || !whiteLabel->logo ||
        !watchStore<ThemeUseWhitelabelPreferenceNotifier>(context).value())
        return EditionBrand{height};

    const QString name = V2DrivingSchoolExtension::displayName(*student->drivingSchool);
    Picture logo{.source = PictureSource::network(whiteLabel->logo->url), .height = height};
    if (!isEmblem(*whiteLabel->logo)) {
        logo.error = EditionBrand{height};
        logo.label = name;
        return logo;
    }
    logo.width = height;
    const TextStyle style = TextStyle::titleMedium.bold().withColor(context.colors().primary);
    const Element named =
        Row{{.spacing = kLogoGap}, logo, Text{.text = name, .style = style, .maxLines = 1}};
    // Where the name would shrink to a letter or two, the logo stands alone and keeps its size.
    Picture alone = logo;
    // Set only on this copy, as `named` already shows the name as text.
    alone.label = name;
    return LayoutBuilder{[named, alone, height = height](const Constraints& room) -> Element {
        // With a height of 32 the name needs a width of at least 98: 32 + 10 + 56.
        return room.maxWidth < height + kLogoGap + kLeastName ? Element(alone) : named;
    }};
}

} // namespace quarn
