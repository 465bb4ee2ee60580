/*
 * Offers two ways to the contact page: an icon button that opens the school's card directly, and a
 * floating button that first asks in a dialog whom to contact. Both end in pushing a
 * DrivingSchoolInfoScreen, whose isMaker flag picks the card.
 */
#include "app/screens/homepage/drivingschool_tab/contact/contact_buttons.h"

#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/simple_blocks.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// Stays open beneath the card that it opens.
Element helpTopicsDialog(Context& context) {
    // Without a loaded student there is no school to show, so only the maker's button remains.
    const bool hasSchool = bool(context.of<ApiProvider>().student());
    // Makes the tap handler for one choice. The flag is copied into the inner lambda, because the
    // parameter is gone by the time of the tap.
    const auto opens = [&context](bool isMaker) {
        return [&context, isMaker] { context.navigator().push(DrivingSchoolInfoScreen{isMaker}); };
    };
    using enum SimpleTonalButtonType;
    // Two buttons join as an upper and a lower half; a lone one takes the single shape.
    return BannerDialog{
        .kind = MessageKind::question,
        .title = intl("Kontakt aufnehmen"),
        .text = intl("Wende dich bei Fragen zu deiner Ausbildung an deine Fahrschule und bei "
                     "Fragen/Problemen zur App an den Entwickler"),
        .image = "assets/banner/banner_11_contact_support.svg",
        .body = Column{
            {.spacing = 4},
            when(hasSchool, SimpleTonalButton{intl("Deine Fahrschule"), opens(false), upper}),
            SimpleTonalButton{intl("Entwickler der App"), opens(true), hasSchool ? lower : single},
        }};
}

} // namespace

Element DrivingSchoolContactButton::build(Context& context) const {
    return IconButton{.icon = Icons::call,
                      .tooltip = intl("Fahrschule kontaktieren"),
                      .onTap = [&context] { context.navigator().push(DrivingSchoolInfoScreen{}); }};
}

Element ContactButton::build(Context& context) const {
    // The dialog is built through a Builder and so gets a context of its own, which its buttons
    // use to push the page.
    return FloatingButton{.icon = Icons::contactPhone,
                          .label = intl("Kontakt"),
                          .onTap = [&context] { showDialog(context, Builder{helpTopicsDialog}); }};
}

} // namespace quarn
