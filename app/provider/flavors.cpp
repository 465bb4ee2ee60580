/*
 * Holds the one running edition for the whole process. `loadWhitelabel` fills it from the assets,
 * and the functions of `F` only read it.
 */
#include "app/provider/flavors.h"

#include "app/models/codec.h"
#include "app/models/records/profile.h"
#include "core/log.h"
#include "core/paths.h"

#include <QFile>

#include <array>

namespace quarn {
namespace {

constexpr std::array kTitles{"Quarn",  "Holmbreg", "Sulvik", "Tarnel", "Grisk",
                             "Vaskel", "Vumbel",   "Orrish", "Brakko"};
// The titles are indexed by the enum's value. This catches a missing title as long as `brakko`
// stays last, but not two in the wrong order.
static_assert(kTitles.size() == size_t(Flavor::brakko) + 1);

struct Edition {
    Flavor flavor = Flavor::quarn;
    Ref<V2DrivingSchool> school;
    WhitelabelImageMode logo = WhitelabelImageMode::productDefault;
    WhitelabelImageMode banner = WhitelabelImageMode::productDefault;
};

Edition& running() {
    static Edition edition;
    return edition;
}

QString pictureAsset(const QString& name, WhitelabelImageMode mode) {
    if (mode == WhitelabelImageMode::productDefault)
        return {};
    return "assets/flavor/" + name + (mode == WhitelabelImageMode::svg ? ".svg" : ".png");
}

WhitelabelImageMode findPicture(const QString& name) {
    // The order matters: if both files exist, the SVG wins.
    for (const auto mode : {WhitelabelImageMode::svg, WhitelabelImageMode::png}) {
        if (QFile::exists(assetPath(pictureAsset(name, mode))))
            return mode;
    }
    return WhitelabelImageMode::productDefault;
}

} // namespace

QString flavorName(Flavor flavor) {
    // The lower-cased title, so a changed title also changes this name: "Holmbreg" gives
    // "holmbreg".
    return QString(kTitles[size_t(flavor)]).toLower();
}

Flavor F::appFlavor() {
    return running().flavor;
}

QString F::title() {
    return kTitles[size_t(appFlavor())];
}

const Ref<V2DrivingSchool>& F::drivingSchool() {
    return running().school;
}

WhitelabelImageMode F::whitelabelLogoMode() {
    return running().logo;
}

WhitelabelImageMode F::whitelabelBannerMode() {
    return running().banner;
}

QString F::logoAsset() {
    return pictureAsset("Logo", whitelabelLogoMode());
}

QString F::bannerAsset() {
    return pictureAsset("Banner", whitelabelBannerMode());
}

void loadWhitelabel(Flavor flavor) {
    // Resets the school and both pictures before anything is read, so nothing of an earlier
    // edition survives.
    Edition& edition = running() = {.flavor = flavor};
    try {
        // Has to come before the pictures: if it throws, they are never looked up and both modes
        // stay at the product's default.
        edition.school =
            decodeRecord<V2DrivingSchool>(readAsset("assets/flavor/driving-school.json"));
        edition.banner = findPicture("Banner");
        edition.logo = findPicture("Logo");
    } catch (const std::exception& failure) {
        logWarning("The edition's driving school could not be read", failure);
    }
}

} // namespace quarn
