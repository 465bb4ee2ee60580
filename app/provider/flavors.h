#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"

#include <QString>

#include <optional>

namespace quarn {

/// The editions: the product itself, and one for each driving school with a brand of its own.
enum class Flavor { quarn, holmbreg, sulvik, tarnel, grisk, vaskel, vumbel, orrish, brakko };

/// The name of the edition's folder in assets/editions.
QString flavorName(Flavor flavor);

/// Where a brand picture comes from.
enum class WhitelabelImageMode { productDefault, png, svg };

/// The running edition. It is the bare product until `loadWhitelabel` has run.
namespace F {

Flavor appFlavor();
QString title();
/// The edition's built-in school, whose white label gives the default colours. May be null.
const Ref<V2DrivingSchool>& drivingSchool();

WhitelabelImageMode whitelabelLogoMode();
WhitelabelImageMode whitelabelBannerMode();
/// The assets that those two modes stand for; empty for the product's default.
QString logoAsset();
QString bannerAsset();

} // namespace F

/// Makes `flavor` the running edition and reads its files in "assets/flavor/". If they are damaged,
/// the product's colours and pictures stay.
void loadWhitelabel(Flavor flavor);

} // namespace quarn
