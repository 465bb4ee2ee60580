/*
 * Builds the contact page from one ContactCard, the school's or the maker's. The build picks the
 * card, derives a readable brand colour from it and hands both to Sections, whose methods each
 * turn a part of the card into elements or into nothing. Links run through opens and linked, which
 * treat an empty address as not tappable. The brand colour also replaces the primary colour of the
 * app bar, but not of the rest of the page.
 */
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"

#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/screens/homepage/drivingschool_tab/contact/contact_card.h"
#include "app/screens/homepage/drivingschool_tab/contact/school_mail.h"
#include "app/widgets/external_links.h"
#include "app/widgets/map/clickable_dynamic_map.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"
#include "ui/pictures/simple_network_image.h"
#include "ui/theme/hct.h"

#include <QUrl>

namespace quarn {
namespace {

/// The sections of the page, each empty where the card has nothing for it.
struct Sections {
    // Held by reference, so a Sections lives no longer than the build that made it. Handlers that
    // outlast it capture the context itself and copies of the values.
    Context& context;
    ContactCard card;
    QColor brand;

    Callback opens(const QString& link) const {
        if (link.isEmpty())
            return {};
        // Capturing the context under its own name avoids capturing this, which points to a local
        // of the build and would dangle by the time of the tap.
        return [&context = context, link] { launchExternalUrl(context, link); };
    }

    // Wraps the child in a tappable area only where there is somewhere to go, so a logo or title
    // without a website stays plain.
    Element linked(const QString& link, const Element& child) const {
        return link.isEmpty() ? child : Pressable{.onTap = opens(link), .radii = 8, .child = child};
    }

    TextStyle headingStyle() const { return TextStyle::titleLarge.bold().withColor(brand); }

    Element heading(const QString& text) const {
        return Padding{{16, 24, 16, 8}, Text{text, headingStyle()}};
    }

    Element logo() const {
        const SimpleNetworkImage picture{.url = card.logoUrl, .height = 100, .label = card.name};
        return when(!card.logoUrl.isEmpty(), Padding{16, Center{linked(card.website, picture)}});
    }

    Element openingHours() const {
        if (card.openingHours.isEmpty())
            return {};
        // The state is worked out from the device's local time when the page is built, and stands
        // as a coloured span behind the heading.
        const TextSpan state =
            isCurrentlyOpen(card.openingHours, DateTime::now().toLocal().toQDateTime())
                ? TextSpan{intl("geöffnet"), {.color = argb(0xFF388E3C)}}
                : TextSpan{intl("geschlossen"), {.color = argb(0xFFD32F2F)}};
        return Padding{
            {16, 0},
            Column{
                {.spacing = 8},
                Text{.text = intl("Öffnungszeiten - "), .style = headingStyle(), .spans = {state}},
                each(card.openingHours,
                     [](const OpeningHours& line) {
                         return Row{Expanded{Text{line.label}}, Text{line.hours}};
                     }),
                Divider{},
            }};
    }

    Element tile(IconData icon, const QString& title, const QString& value, Callback onTap) const {
        // The value decides whether the tile exists, not the handler. A missing phone number still
        // yields the link "tel:", which is harmless only because its tile is left out.
        return when(!value.isEmpty(), ListTile{.leading = Icon{icon, brand},
                                               .title = title,
                                               .subtitle = value,
                                               .onTap = std::move(onTap),
                                               .radii = 12});
    }

    Elements contacts() const {
        // No reason is given, so that field stays unset. The handler below copies the whole mail
        // and does not depend on this local.
        const SchoolMail mail{card.mail,
                              "Kontakt zu " + (card.name.isEmpty() ? "Fahrschule" : card.name)};
        return {
            tile(Icons::phone, intl("Anrufen"), card.phone, opens("tel:" + card.phone)),
            tile(Icons::whatsapp, intl("Anschreiben"), card.whatsApp,
                 opens(whatsAppLink(card.whatsApp))),
            tile(Icons::mail, intl("E-Mail senden"), card.mail,
                 [&context = context, mail] { mail.open(context, "E-Mail Adresse kopiert"); }),
            tile(Icons::language, intl("Website besuchen"), card.website, opens(card.website)),
        };
    }

    Element social() const {
        Elements tiles;
        // Adds a tile for one network if the card has a handle for it. The subtitle shows the
        // handle as it is, while the link uses the encoded form.
        const auto add = [&](const QString& network, Element icon, const QString& handle,
                             const Setting& site, const QString& path) {
            if (handle.isEmpty())
                return;
            // Encoding keeps a space or slash in the handle from changing the address: "fahr
            // schule" with "%1/" becomes "fahr%20schule/". Nothing is put between site and path,
            // so the setting has to bring its own closing slash.
            const QString link =
                site.value() + path.arg(QString::fromLatin1(QUrl::toPercentEncoding(handle)));
            tiles.push_back(ListTile{.leading = std::move(icon),
                                     .title = network,
                                     .subtitle = QString("@" + handle),
                                     .onTap = opens(link),
                                     .radii = 12});
        };
        add("Facebook", Icon{Icons::facebook, argb(0xFF1877F2)}, card.facebook,
            Settings::facebookUrl, "%1/");
        add("Instagram", Icon{Icons::photoCamera, argb(0xFFE4405F)}, card.instagram,
            Settings::instagramUrl, "%1/");
        add("YouTube", Icon{Icons::smartDisplay, argb(0xFFFF0000)}, card.youtube,
            Settings::youtubeUrl, "@%1");
        add("Snapchat",
            Picture{.source = PictureSource::asset("assets/icons/snapchat_circle.svg"),
                    .width = 24,
                    .height = 24},
            card.snapchat, Settings::snapchatUrl, "add/%1");
        // The heading appears only with at least one tile beneath it.
        return when(!tiles.empty(), Column{heading(intl("Folge uns")), tiles});
    }

    Element location() const {
        if (!card.position)
            return {};
        // The map is drawn at the coordinates, but a tap on it or on the address searches for the
        // text of the query. Without an address the map stands alone.
        const QString link = mapSearchUrl(card.mapQuery);
        const Padding address{8, Text{card.address, TextStyle::bodyLarge, TextAlign::center}};
        return Column{heading(intl("Unser Standort")),
                      Padding{{16, 8}, ClickableDynamicMap{*card.position, link}},
                      when(!card.address.isEmpty(), Center{linked(link, address)})};
    }
};

} // namespace

QColor brandColorOn(const Theme& theme, const QColor& brand) {
    if (!brand.isValid())
        return theme.colors.primary;
    if (theme.isLight())
        return theme.legible(brand);
    // On a dark page the tone, which runs from 0 for black to 100 for white, is raised to at least
    // 70: a tone of 40 becomes 70, and 85 stays. Raising it in HCT aims to keep the hue, and
    // legible then makes the final adjustment.
    Hct color = Hct::fromColor(brand);
    color.tone = std::max(color.tone, 70.0);
    return theme.legible(color.toColor());
}

Element DrivingSchoolInfoScreen::build(Context& context) const {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    // Stays empty while the school is wanted but no student is loaded. Each section is then left
    // out and the title falls back to the primary colour.
    ContactCard card;
    if (isMaker)
        card = ContactCard::ofMaker();
    else if (student)
        card = ContactCard::ofSchool(*student->drivingSchool);

    const Sections page{context, card, brandColorOn(context.theme(), card.brandColor)};
    const Text title{.text = card.displayName, .style = {.color = page.brand}, .maxLines = 1};
    // The bar draws its back arrow in the primary colour.
    Theme branded = context.theme();
    // Changes a copy of the theme, so the new primary colour reaches only what Themed wraps.
    branded.colors.primary = page.brand;
    const SimpleAppBar bar{.title = page.linked(card.website, title), .scrolledUnderElevation = 0};
    return Scaffold{
        .appBar = Themed{branded, bar},
        .body =
            ScrollView{.padding = {0, 8, 0, 16},
                       .child = MaxWidth{Column{page.logo(), page.openingHours(), page.contacts(),
                                                page.social(), page.location()}}},
    };
}

} // namespace quarn
