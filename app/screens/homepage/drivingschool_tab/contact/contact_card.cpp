/*
 * Fills the same ContactCard from two sources, a school's record or the app's settings, so that
 * one page can show either. Missing values become empty strings, an invalid colour or no position,
 * which the page takes as a sign to leave a part out.
 */
#include "app/screens/homepage/drivingschool_tab/contact/contact_card.h"

#include "app/geo/coordinate_text.h"
#include "app/models/extensions/color_texts.h"
#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"
#include "app/provider/settings.h"

namespace quarn {
namespace {

// Gives nothing without a street or a town, while a missing house number only drops out of its
// line: "Ringstr." and "5" give "Ringstr. 5", and without the number just "Ringstr.".
QString addressText(const QString& name, const QString& street, const QString& number,
                    const QString& town) {
    if (street.isEmpty() || town.isEmpty())
        return {};
    return name + "\n" + (number.isEmpty() ? street : street + " " + number) + "\n" + town;
}

} // namespace

ContactCard ContactCard::ofSchool(const V2DrivingSchool& school) {
    const QString street = school.street.value_or("");
    const QString number = school.apartmentNumber.value_or("");
    const QString city = school.city.value_or("");
    const QString color = school.color.value_or("");
    // The initializers have to keep the order in which ContactCard declares its fields. Opening
    // hours are not set here, so a school's page shows no such section. The map query gets its
    // four values in a single arg call, so a percent sign in a name is not taken for a
    // placeholder.
    ContactCard card{
        .displayName = V2DrivingSchoolExtension::displayName(school),
        .name = school.name,
        .brandColor = color.isEmpty() ? QColor() : hexToColor(color),
        .logoUrl = school.logo ? school.logo->url : QString(),
        .phone = school.contactPhone.value_or(""),
        .whatsApp = school.contactWhatsApp.value_or(""),
        .mail = school.contactMail.value_or(""),
        .website = school.contactWebsite.value_or(""),
        .facebook = school.socialFacebook.value_or(""),
        .instagram = school.socialInstagram.value_or(""),
        .youtube = school.socialYoutube.value_or(""),
        .snapchat = school.socialSnapchat.value_or(""),
        .address = addressText(school.name, street, number, city),
        .mapQuery = QString("Fahrschule %1, %2 %3, %4").arg(school.name, street, number, city)};
    // Half a position is none: both coordinates are needed for the map.
    if (school.lat && school.lng)
        card.position = LatLng{*school.lat, *school.lng};
    return card;
}

ContactCard ContactCard::ofMaker() {
    const QString name = Settings::makerName.value();
    const QString street = Settings::makerStreet.value();
    const QString town = Settings::makerTown.value();
    // WhatsApp and the social networks stay empty and get no tile. The street setting is used as a
    // whole line, hence the empty house number.
    return {.displayName = name,
            .name = name,
            .brandColor = parseColor(Settings::makerColor.value()).value_or(QColor()),
            .logoUrl = Settings::makerLogoUrl.value(),
            .phone = Settings::makerPhone.value(),
            .mail = Settings::contactMail.value(),
            .website = Settings::website.value(),
            .position = parseLatLng(Settings::makerPosition.value()),
            .address = addressText(name, street, {}, town),
            .mapQuery = street + ", " + town,
            .openingHours = parseOpeningHours(Settings::makerOpeningHours.value())};
}

} // namespace quarn
