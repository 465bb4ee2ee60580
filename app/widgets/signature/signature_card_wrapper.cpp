/*
 * Shows one signer's signature and lets a tap replace it, by one of two routes. Until a pad is
 * found, the card grows into the drawing page. Afterwards a tap claims the selection that the
 * signers share, and the block whose key is held rebuilds as the pad's view. Closing that view
 * releases the selection for the next signer.
 */
#include "app/widgets/signature/signature_card_wrapper.h"

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/widgets/signature/signature_card.h"
#include "app/widgets/signature/signature_pad.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kCardWidth = 220;
constexpr double kActiveWidth = 320;

/// A signer's stored signature, while nobody is signing in its place.
struct SignatureCardDisplayLegacy {
    QString imageUrl;
    QString title;

    Element build(Context&) const {
        return SizedBox{kCardWidth, {}, SignatureCardDisplay{imageUrl, {}, title}};
    }
};

class SignatureCardWrapperState : public State<SignatureCardWrapperLegacy> {
    void init() override { launch(connectToSignopad()); }

    Task<> connectToSignopad() {
        Signopad& pad = of<ApiProvider>().backend().signopad();
        pad.connect();
        pad.searchForPads();
        // The search has 400 ms to find something. Its result is read once, so a pad attached
        // later leaves this block on the drawing page.
        co_await Clock::current().delay(400ms);
        setState(m_padFound, pad.padsFound());
    }

    Element build() override {
        const SignatureCardWrapperLegacy& signer = props();
        const QString title = intl("Unterschrift von {firstname} {surname}",
                                   {{"firstname", signer.firstname}, {"surname", signer.surname}});
        const SignatureCardDisplayLegacy stored{signer.imageUrl, title};
        if (!m_padFound) {
            return AnimatedHeroContainer{
                .page = SignatureScreenLegacy{title, signer.onSave}, .radii = 12, .child = stored};
        }
        if (watch(*signer.selection).isActive(signer.signerKey))
            return padView(title);
        return Pressable{.onTap = [this] { props().selection->select(props().signerKey); },
                         .radii = 12,
                         .child = stored};
    }

    Element padView(const QString& title) {
        const SignatureCardWrapperLegacy& signer = props();
        const SignaturePad pad{title, signer.onSave, [this] { props().selection->cancel(); }};
        // At most 320 and at most 60 % of the window: 500 gives 300, while 800 gives 320 instead
        // of 480.
        return Box{.width = std::min(kActiveWidth, 0.6 * windowSize().width()),
                   .color = Colors::red,
                   .radii = 16,
                   .padding = 4,
                   .child = SignatureCard{pad, signer.firstname + ' ' + signer.surname}};
    }

    bool m_padFound = false;
};

} // namespace

void SignerSelection::select(const QString& key) {
    // The first key wins. Another select() changes nothing and notifies nobody until cancel() has
    // run.
    if (m_active)
        return;
    m_active = key;
    notifyListeners();
}

// Takes no key: it frees the selection whoever holds it.
void SignerSelection::cancel() {
    m_active.reset();
    notifyListeners();
}

StatePtr SignatureCardWrapperLegacy::createState() const {
    return std::make_unique<SignatureCardWrapperState>();
}

} // namespace quarn
