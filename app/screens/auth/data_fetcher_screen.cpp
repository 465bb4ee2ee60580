/*
 * Runs the start-up decision, shows its progress, and hands over to the route that was chosen.
 * After the first layout the state launches `start`, which awaits the decider, waits for its page
 * to be in front and passes the decision to `follow`. A failure turns the page into an error text
 * with a button to reload.
 */
#include "app/screens/auth/data_fetcher_screen.h"

#include "app/learning/question_calculator.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/screens/auth/start_up_decider.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// A retry opens the fetcher route anew, so it begins with a new state and a new decider and does
// not resume the failed one.
void startAgain() {
    AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
}

void follow(const StartUpDecider::Decision& decision, const ApiProvider& api) {
    // The date itself goes into the `any`, not the optional around it: the sign-in route asks for
    // a `DateTime` and would not recognise another type.
    AppNavigator::clearAllAndNavigateNamed(
        decision.route, decision.expiredAt ? std::any(*decision.expiredAt) : std::any());
    // The warning below concerns a student who arrives at the home page without `ovosEnabled`. A
    // decision for the sign-in route, for example, shows none, even if the list of models is
    // empty.
    const bool learnsHere =
        decision.route == NavigationRoute::home && api.student() && !api.ovosEnabled();
    if (learnsHere && api.questionCalculator().allExamModels().isEmpty()) {
        showBannerDialog(AppNavigator::context(), MessageKind::failure,
                         "assets/banner/banner_11_contact_support.svg",
                         intl("Deine Fahrschule hat keine Prüfungsmodelle für dich eingestellt (A, "
                              "AM, B usw.), bitte melde dich bei deiner Fahrschule"),
                         intl("Keine Prüfungsmodelle"));
    }
}

class DataFetcherState : public State<DataFetcherScreen> {
    void init() override {
        // `build` dereferences the decider, so it has to exist before the first build; the work
        // itself waits for the layout.
        m_decider.emplace(of<Stores>());
        afterLayout([this] { launch(start()); });
    }

    Task<> start() {
        try {
            const auto decision = co_await m_decider->decide();
            co_await untilInFront();
            // An empty decision leads nowhere: the page stays as it is.
            if (decision)
                follow(*decision, of<ApiProvider>());
        } catch (const std::exception& failure) {
            // A failure that arrives after the page has closed is dropped, since neither an error
            // text nor a dialog would belong to anything on show.
            if (!route().isOpen())
                co_return;
            setState(m_failed, true);
            DialogExtension::handle(failure, {.confirm = startAgain});
        }
    }

    /// A dialog above this page is read first, and a page on its way out has no say any more.
    Task<> untilInFront() {
        // The listener reports that something about the route has changed, not that the page is in
        // front, so the condition is tested again after each signal. Each round waits on a
        // completer of its own.
        while (!route().isCurrent()) {
            const Completer<> moved;
            route().listen(this, [moved] { moved.complete(); });
            co_await moved.task();
        }
    }

    Element build() override {
        const QString status =
            m_failed ? intl("Daten konnten nicht geladen werden") : intl("Daten werden geladen");
        const Element content = Column{
            {.cross = Cross::center},
            EditionBrand{.height = 56},
            Gap{40},
            when(!m_failed, progressBar()),
            Gap{16},
            Text{status, TextStyle::bodyMedium.withColor(colors().onSurfaceVariant)},
            Gap{16},
            when(m_failed, TonalButton{.label = intl("Neuladen"), .onTap = startAgain}),
        };
        return Scaffold{.appBar = SimpleAppBar{},
                        .body = Align{{0, -0.2}, Padding{{24, 0}, content}}};
    }

    // `build` calls this even after a failure, as an argument of `when`, so `m_decider` has to
    // stay set as long as the state lives.
    Element progressBar() {
        const auto bar = [](double value) { return SizedBox{240, {}, LinearProgress{value}}; };
        return AnimatedValue{.value = watch(*m_decider).progress(), .builder = bar};
    }

    std::optional<StartUpDecider> m_decider;
    bool m_failed = false;
};

} // namespace

StatePtr DataFetcherScreen::createState() const {
    return std::make_unique<DataFetcherState>();
}

} // namespace quarn
