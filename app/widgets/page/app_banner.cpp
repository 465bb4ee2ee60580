/*
 * Sets the edition's logo above its slogan in a single hero, so that both fly together between
 * pages.
 */
#include "app/widgets/page/app_banner.h"

#include "app/provider/flavors.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/hero.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

constexpr double kWidth = 300;

Element logo() {
    // The logo is preferred to the banner. If the edition has neither, `own` stays empty, which
    // selects the bundled logo and adds a gap of 8 below it.
    const QString own = F::logoAsset().isEmpty() ? F::bannerAsset() : F::logoAsset();
    // Only an edition's own SVG is tinted; other formats keep their colours, and so does the
    // bundled logo, because the test looks at the empty `own`.
    const Picture picture{.source =
                              PictureSource::asset(own.isEmpty() ? "assets/logo_white.svg" : own),
                          .width = kWidth,
                          .color = own.endsWith(".svg") ? argb(0xFFFFFBFF) : QColor(),
                          .label = F::title()};
    return Padding{{0, 0, 0, own.isEmpty() ? 8.0 : 0.0}, picture};
}

// An edition without a case here gets no slogan, and the logo stands alone.
Element slogan() {
    const auto line = [](const QString& text, const TextStyle& style) {
        return Text{.text = text,
                    .style = style.withColor(Colors::white),
                    .maxLines = 1,
                    .shrinkToFit = true};
    };
    const TextStyle ofSchool{.size = 18, .weight = QFont::DemiBold};
    switch (F::appFlavor()) {
    case Flavor::quarn: return line(intl("Dein Weg zum Führerschein"), {.size = 21});
    case Flavor::holmbreg:
        return Elements{Gap{8}, line(intl("Mit uns kommst du sicher ans Ziel"), ofSchool)};
    case Flavor::sulvik:
        return Elements{Gap{8}, line(intl("Einsteigen, lernen, losfahren"), ofSchool)};
    default: return {};
    }
}

} // namespace

Element AppBanner::build(Context&) const {
    return Align{.child = Hero{"logo_text", Column{{.cross = Cross::center}, logo(), slogan()}},
                 .heightFactor = 1};
}

} // namespace quarn
