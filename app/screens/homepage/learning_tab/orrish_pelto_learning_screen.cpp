/*
 * Fetches a token for the learner and opens the partner's app with it. signIn() runs once from
 * init() and ends by setting either the address or the failure, and build() shows whichever is
 * there. Until then the page shows a progress circle. Where there is no web view, the browser
 * opens by itself as soon as the address is known, and a button stays behind to open it again.
 */
#include "app/screens/homepage/learning_tab/orrish_pelto_learning_screen.h"

#include "app/models/records/learning_resources.h"
#include "app/platform/opener.h"
#include "app/platform/platform.h"
#include "app/platform/web_view.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/basic/hosted.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class OrrishPeltoLearningScreenState : public State<OrrishPeltoLearningScreen> {
    void init() override {
        if (of<ApiProvider>().ovosEnabled())
            launch(signIn());
    }

    Element build() override {
        if (!watch<ApiProvider>().ovosEnabled())
            return ErrorScreen{"Ovos not enabled"};
        // Checked before the body, since after a failure the address may still be empty and the
        // circle would turn for ever.
        if (!m_failure.isEmpty())
            return ErrorScreen{"Error loading token: " + m_failure};
        return Scaffold{.appBar =
                            SimpleAppBar{.title = DynamicWhitelabelAppBar{}, .centerTitle = true},
                        .body = body()};
    }

    Element body() {
        if (m_address.isEmpty())
            return Center{CircularProgress{}};
        // The address is copied into the lambda, so creating the view does not depend on this
        // state.
        if (hasWebView())
            return Hosted{.create = [address = m_address] { return createWebView(QUrl(address)); },
                          .native = true};
        return Center{FilledButton{.label = intl("Im Browser öffnen"),
                                   .icon = Icons::openInNew,
                                   .onTap = [this] { openInBrowser(); }}};
    }

    Task<> signIn() {
        try {
            const auto answer = co_await of<ApiProvider>().getV2StudentOvosToken();
            // Setting the address is what moves the page on from the progress circle.
            setState(m_address, Settings::partnerAppUrl.value() +
                                    "/embed/user-profile?impersonate=" + answer->token);
            if (!hasWebView())
                openInBrowser();
        } catch (const std::exception& failure) {
            // Catches whatever is thrown in the block above, the opening of the browser included.
            setState(m_failure, failure.what());
        }
    }

    // Not through `openWebAddress`, which would show the token if it fails.
    void openInBrowser() { of<Platform>().opener.openLink(m_address); }

    QString m_address;
    QString m_failure;
};

} // namespace

StatePtr OrrishPeltoLearningScreen::createState() const {
    return std::make_unique<OrrishPeltoLearningScreenState>();
}

} // namespace quarn
