/*
 * Shows a QR code made from a token that arrives over a socket, and signs in when an auth token
 * follows. Frames drive the card: a greeting brings the code, a preview puts a person in its
 * place, a cleared preview brings the code back, and a confirmation goes to `ApiProvider` and on
 * to the fetcher route. Cancelling, retrying and a failed sign-in all end in `askForFreshCode`,
 * which reconnects for a new greeting. The socket belongs to the backend and is shared by the
 * cards, so a count of living cards decides when it is disabled.
 */
#include "app/screens/auth/handoff_card.h"

#include "app/models/codec.h"
#include "app/models/qr_code_codec.h"
#include "app/models/records/sign_in.h"
#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/pictures/qr_code.h"
#include "core/log.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using LoginPreview = V2AuthHandoffMessageResponseLoginPreviewPayload;

// Shared by the code and the refusal, so that the card keeps its size when one replaces the other.
constexpr double kCodeSize = 210;

class HandoffCardState : public State<HandoffCard> {
    void init() override {
        Backend& backend = of<ApiProvider>().backend();
        m_socket = &backend.handoffSocket();
        // Listening begins before the socket is enabled, so that the greeting of a new connection
        // cannot be missed.
        m_socket->messageStream().listen(this, [this](const auto& frame) { receive(frame); });
        m_socket->enable(backend.baseUrls().webSocketBase());
        // Another card may have been greeted on this connection; the code is sent only once.
        if (m_socket->isConnected())
            m_socket->reconnect();
        ++cardsAlive;
    }

    void dispose() override {
        // When one page replaces another, the new card raises the count to 2 and the old one then
        // lowers it to 1, so the connection stays. The last card to go brings it to 0 and disables
        // the socket.
        if (--cardsAlive == 0)
            m_socket->disable();
    }

    Element build() override {
        return SimplePageTransitionSwitcher{m_preview ? keyed("preview", preview(*m_preview))
                                                      : keyed("code", code())};
    }

    // `m_refused` is looked at first, then whether a code has come: an empty one shows the
    // spinner. The white ground and the padding give the code the light margin that scanners need,
    // also in a dark theme.
    Element code() {
        return Column{
            {.cross = Cross::center},
            m_refused ? refusal()
                      : Box{.width = kCodeSize,
                            .height = kCodeSize,
                            .color = Colors::white,
                            .radii = 16,
                            .border = {colors().outlineVariant},
                            .padding = 6,
                            .child = m_code.isEmpty() ? Element(CircularProgress{})
                                                      : Element(QrCode{m_code})},
            Gap{16},
            Text{intl("Mit QR-Code einloggen"), TextStyle::titleMedium, TextAlign::center},
            Gap{4},
            note(intl("In der App auf Profil > QR-Code scannen")),
        };
    }

    /// In the code's place, on the page's own colours, since no code came to be drawn.
    Element refusal() {
        return Box{.width = kCodeSize,
                   .height = kCodeSize,
                   .radii = 16,
                   .border = {colors().outlineVariant},
                   .padding = 12,
                   .child = Column{
                       {.spacing = 8, .main = Main::center, .cross = Cross::center},
                       Icon{.icon = Icons::errorOutline, .color = colors().error, .size = 32},
                       Text{intl("Der QR-Code konnte nicht erstellt werden."),
                            TextStyle::bodyMedium, TextAlign::center},
                       TonalButton{.label = intl("Erneut versuchen"),
                                   .onTap = [this] { askForFreshCode(); }},
                   }};
    }

    Element preview(const LoginPreview& person) {
        const QString name = person.firstname + ' ' + person.surname;
        return Column{
            {.spacing = 8, .cross = Cross::center},
            AvatarCircle{name, person.profilePictureUrl.value_or(""), 2.4},
            Text{name, TextStyle::titleLarge, TextAlign::center},
            Gap{4},
            Text{intl("Schau auf dein Handy"), TextStyle::titleMedium, TextAlign::center},
            note(intl("Als {firstname} {surname} anmelden",
                      {{"firstname", person.firstname}, {"surname", person.surname}})),
            TextButton{.label = intl("Abbrechen"), .onTap = [this] { askForFreshCode(); }},
        };
    }

    Element note(const QString& text) const {
        return Text{text, TextStyle{.color = colors().onSurfaceVariant}, TextAlign::center};
    }

    // Exceptions from a frame end here, so a payload that cannot be decoded is logged and the card
    // goes on with the next frame. A type that is not listed is passed over without a log entry.
    void receive(const WebsocketMessage& frame) {
        try {
            if (frame.type == "hello") {
                greet(frame.payload);
            } else if (frame.type == "login_preview") {
                // Decoding happens before the state changes, so an unreadable frame leaves the
                // earlier preview in place.
                setState(m_preview, decodeAnswer<LoginPreview>(frame.payload));
            } else if (frame.type == "clear_login_preview") {
                // `m_code` was kept during the preview, so the same code shows again without a new
                // greeting.
                setState(m_preview, nullptr);
            } else if (frame.type == "login_confirmed") {
                signIn(decodeAnswer<V2AuthHandoffMessageResponseTokenPayload>(frame.payload)
                           ->authToken);
            }
        } catch (const std::exception& failure) {
            logWarning("Ignored a hand-off frame", failure);
        }
    }

    /// A greeting that is refused leaves a code that is shown as it was. Without one, the card
    /// says so in place of waiting for a code that this connection will not bring.
    void greet(const JsonObject& payload) {
        try {
            const auto hello = decodeAnswer<V2AuthHandoffMessageResponseHelloPayload>(payload);
            // A code without a token would lead the phone nowhere.
            if (hello->token.isEmpty())
                throw DecodeError("The greeting carries no token");
            // Encoding may throw, so `m_refused` is reset only after it has succeeded. The rebuild
            // is requested last, when all three members fit together. A greeting can already carry
            // a preview, in which case the person is shown at once; one without clears an earlier
            // preview.
            m_code = QrCodeCodec::handoff().encode(hello->token);
            m_refused = false;
            setState(m_preview, hello->loginPreview);
        } catch (const std::exception&) {
            if (m_code.isEmpty())
                setState(m_refused, true);
            // Thrown on so that `receive` logs it; the card has already been updated.
            throw;
        }
    }

    void signIn(const QString& token) {
        // Failures are caught here because `receive` would merely log them, while somebody who has
        // just confirmed on the phone needs an answer. The card asks for a new code first, so the
        // person is no longer shown beneath the dialog.
        try {
            of<ApiProvider>().signIn(token);
            AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
        } catch (const std::exception& failure) {
            askForFreshCode();
            DialogExtension::handle(failure);
        }
    }

    // The cleared code matters twice: the spinner shows while waiting, and a refused greeting can
    // then set `m_refused`, which it does only without a code. Reconnecting comes last, so that
    // this reset cannot wipe out what the new connection brings.
    void askForFreshCode() {
        m_code.clear();
        m_refused = false;
        setState(m_preview, nullptr);
        m_socket->reconnect();
    }

    /// A new sign-in page is built before the one that it replaces has gone.
    static inline int cardsAlive = 0;

    // Not owned. It is set in `init`, and the other methods use it without a test for null.
    HandoffSocket* m_socket = nullptr;
    QString m_code;
    /// The greeting brought no code, and no earlier one is shown.
    bool m_refused = false;
    // Null means that nobody is being previewed; this alone decides between the person and the
    // code.
    Ref<LoginPreview> m_preview;
};

} // namespace

StatePtr HandoffCard::createState() const {
    return std::make_unique<HandoffCardState>();
}

} // namespace quarn
