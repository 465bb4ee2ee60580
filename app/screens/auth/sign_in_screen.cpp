/*
 * Puts together the sign-in page from a greeting, the ticket form, links for those without a code,
 * and the hand-off card. `SignInState::build` makes the ticket column and the word between the two
 * ways once, then gives both to one of two layouts, chosen by the window's width. An expiry date
 * from the route changes the greeting and wraps the card in a failure message. The helper
 * functions keep no data, but their button callbacks hold the context by reference, so it has to
 * outlive the elements built here.
 */
#include "app/screens/auth/sign_in_screen.h"

#include "app/provider/flavors.h"
#include "app/provider/public_learning.h"
#include "app/provider/settings.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/auth/cloud_sign_in_screen.h"
#include "app/screens/auth/handoff_card.h"
#include "app/screens/auth/ticket_code.h"
#include "app/screens/auth/ticket_form.h"
#include "app/screens/help/help_screen.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/text_controller.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Serves both as the window width from which the two ways stand side by side and as the limit for
// the content's width in that layout.
constexpr double kWideCard = 820;
constexpr double kNarrowCard = 480;

void explainLostCode(Context& context) {
    infoDialog(
        context, MessageKind::notice,
        intl("Du kannst zu deiner Fahrschule gehen, sagen dass du deinen Code verloren hast. "
             "Daraufhin bekommst du diesen erneut ausgedruckt und kannst weiterlernen. Alles "
             "kein Problem, kommt vor."),
        {.title = intl("Ich habe meinen Code verloren")});
}

// The first option leads on to a second dialog. It uses the context at the moment it is picked, so
// the context has to be alive for as long as this dialog is open.
void explainTickets(Context& context) {
    showNativeDialog(
        context,
        {
            .kind = MessageKind::question,
            .icon = Icons::confirmationNumber,
            .title = intl("Woher bekomme ich ein Ticket?"),
            .message =
                intl("Eine Anmeldung ist ausschließlich mit einem gültigen Ticketcode möglich, "
                     "den du direkt von deiner Fahrschule erhältst. Solltest du noch keinen Code "
                     "besitzen, wende dich bitte an deine Fahrschule, um ein Ticket zu erhalten."),
            .options = {{intl("Ich habe meinen Code verloren"),
                         [&context] { explainLostCode(context); }},
                        {intl("Verstanden")}},
            .showCancel = false,
            .defaultOption = 1,
        });
}

Element greeting(const std::optional<DateTime>& expiredAt, const ColorScheme& colors) {
    // The expiry is converted to Vienna time before the day is formatted, so that the date does
    // not depend on the computer's time zone. An expiry at 22:30 UTC on 30 June, for example,
    // reads as 1 July, because it is 00:30 there in summer.
    const QString text =
        expiredAt
            ? intl("Du musst dein Ticket in der Fahrschule verlängern lassen. Dein Ticket ist "
                   "am {expired} ausgelaufen.",
                   {{"expired", kGermanDayFormat.format(expiredAt->toVienna())}})
            : intl("Scanne den Code von deiner\nFahrschule und beginne zu lernen 💪");
    return Column{
        {.spacing = 12},
        Text{expiredAt ? intl("Ticket ausgelaufen") : intl("Willkommen!"),
             TextStyle::headlineMedium},
        Text{text, TextStyle::bodyLarge.withColor(colors.onSurfaceVariant)},
    };
}

Element otherWays(Context& context) {
    // Makes a tap handler for a page. The page is copied into the handler because the parameter is
    // gone by the time of the tap; the navigator is looked up only then.
    const auto opens = [&context](const Element& page) {
        return [&context, page] { context.navigator().push(page); };
    };
    // The way to the deprecated sign-in is offered in the flavor `quarn` alone; elsewhere just the
    // two help buttons remain.
    return Column{
        {.cross = Cross::center},
        Wrap{{.main = Main::center},
             TextButton{.label = intl("Woher bekomme ich ein Ticket?"),
                        .onTap = [&context] { explainTickets(context); }},
             TextButton{.label = intl("Ich benötige Hilfe"),
                        .onTap = opens(HelpScreen{HelpArticleViewType::signedOut})}},
        when(F::appFlavor() == Flavor::quarn,
             TextButton{.label = intl("Mit Zugangsdaten anmelden (veraltet)"),
                        .onTap = opens(CloudSignInScreen{}),
                        .foreground = context.colors().onSurfaceVariant,
                        .style = TextStyle::bodyMedium}),
    };
}

// The minutes are taken from `PublicLearning::kIdleLimit`, so the text follows a change of that
// limit.
Element publicPcNotice() {
    return Card{.child = ListTile{
                    .leading = Icons::public_,
                    .title = intl("Das ist ein öffentlicher PC"),
                    .subtitle = intl(
                        "Deine Anmeldedaten werden nicht gespeichert und du wirst nach {minutes} "
                        "Minuten Inaktivität ausgeloggt.",
                        {{"minutes", PublicLearning::kIdleLimit.count()}}),
                }};
}

// The ticket takes the width that the rest leaves: of 800, the code's column takes 240 and the two
// gaps 64, so 496 remain, less the word. Stretching gives the middle column the full height, which
// the two dividers share equally above and below the word. The 240 also has to hold the code box
// of the hand-off card, which is 210 wide.
Element sideBySide(const Element& ticket, const Element& word) {
    return Row{
        {.spacing = 32, .cross = Cross::stretch},
        Expanded{ticket},
        Column{{.spacing = 12, .cross = Cross::center},
               Expanded{VerticalDivider{}},
               word,
               Expanded{VerticalDivider{}}},
        SizedBox{.width = 240, .child = Center{HandoffCard{}}},
    };
}

// The same parts one below the other, with the dividers now lying to the left and right of the
// word.
Element stacked(const Element& ticket, const Element& word) {
    return Column{
        {.spacing = 16},
        ticket,
        Row{{.spacing = 12}, Expanded{Divider{}}, word, Expanded{Divider{}}},
        HandoffCard{},
    };
}

// `TicketForm` gets a pointer to `m_code`, so this state has to live longer than the form.
class SignInState : public State<SignInScreen> {
    Element build() override {
        // Read in each build, so resizing the window can switch the layout: 819 is stacked, 820
        // side by side.
        const bool isWide = windowSize().width() >= kWideCard;
        const Element ticket = Column{greeting(props().expiredAt, colors()), Gap{24},
                                      TicketForm{&m_code}, Gap{14}, otherWays(*this)};
        const Element word =
            Text{intl("ODER"), TextStyle::labelMedium.withColor(theme().legible(colors().outline))};
        const Element card = AuthCard{isWide ? sideBySide(ticket, word) : stacked(ticket, word)};
        // The notice is passed as a function, not as a finished element, so it needs to be built
        // only on a public computer.
        return AuthBackground{
            .children = {props().expiredAt ? Element(Message{MessageKind::failure, card}) : card,
                         when(PublicLearning::isActive(), publicPcNotice)},
            .contentWidth = isWide ? kWideCard : kNarrowCard,
            .firstBuild = true,
        };
    }

    /// Kept here, so that it outlives a change between the two layouts.
    TextController m_code{TicketCode::format(Settings::debugLicense.value())};
};

} // namespace

StatePtr SignInScreen::createState() const {
    return std::make_unique<SignInState>();
}

} // namespace quarn
