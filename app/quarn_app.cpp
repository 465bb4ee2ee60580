/*
 * Assembles the application and connects its parts. The members build on one another: connectivity
 * goes into the backend, the backend into the API provider, and that into the stores. The
 * constructor makes the stores that have to work from the start, attaches the listeners and pushes
 * the first page; `run` then hands the element tree to the root widget. From there on, control
 * returns through callbacks for sign-out, connectivity, theme, idleness and closing the window.
 */
#include "app/quarn_app.h"

#include "app/navigator/app_navigator.h"
#include "app/navigator/desktop_navigator.h"
#include "app/platform/platform.h"
#include "app/provider/exam.h"
#include "app/provider/firebase_auth_provider.h"
#include "app/provider/flavors.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/notifications_service.h"
#include "app/provider/settings.h"
#include "app/provider/theme.h"
#include "app/route_generator.h"
#include "app/screens/shared/kept_copy_notice.h"
#include "app/screens/shared/logout.h"
#include "app/screens/shared/storage_warnings.h"
#include "app/screens/shared/unsent_writes.h"
#include "app/widgets/app_theme.h"
#include "app/widgets/dialogs/error_report.h"
#include "app/widgets/intl_change_builder.h"
#include "app/widgets/page/window_resize_edges.h"
#include "core/files.h"
#include "core/log.h"
#include "core/paths.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/controls/confetti.h"
#include "ui/controls/snack_bar.h"
#include "ui/kit.h"
#include "ui/pictures/image_cache.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

// The public mode is read here, while the app is being constructed, so
// `PublicLearning::initialize` must have run before. The language is a function, so each call
// gives the locale of that moment. `connectivity` is passed by pointer and has to outlive its use
// by the backend.
BackendSettings backendSettings(const Connectivity& connectivity) {
    return {.baseUrls = Settings::baseUrl.value(),
            .storageDirectory =
                PublicLearning::isActive() ? QString() : applicationSupportDirectory(),
            .language = [] { return IntlLocalizations::locale().languageCode; },
            .connectivity = &connectivity,
            .signopad = {.url = QUrl(Settings::signaturePadUrl.value()),
                         .certificateFile = Settings::signaturePadCertificate.value()}};
}

// The hook for dismissing holds `platform` by reference, so the platform must outlive the API
// provider's use of it.
ApiProviderHooks apiHooks(Platform& platform) {
    return {
        .offersPartnerApp = F::appFlavor() == Flavor::orrish,
        .cachePicture =
            [](const QString& url) { return ImageCacheManager::instance().prefetch(url); },
        .dismissNotification =
            [&platform](const QString& id) { platform.notifications.dismiss(id); },
    };
}

} // namespace

void QuarnApp::run(RootWidget& root, Platform& platform) {
    // A widget deletes its children last of all, when its tree of elements is gone.
    auto* const app = new QuarnApp(root, platform);
    app->setParent(&root);
    root.setWindowTitle(F::title());
    root.setContent(app->build());
}

QuarnApp::QuarnApp(RootWidget& root, Platform& platform)
    : m_root(root),
      m_backend(backendSettings(m_connectivity)),
      m_api(m_backend, apiHooks(platform)),
      m_stores(platform, m_api) {
    // Called for its side effect: `get` constructs the store on first use, and the returned
    // reference is not needed.
    m_stores.get<FirebaseAuthProvider>();
    m_stores.get<NotificationsService>().init();
    m_links.emplace(platform.deepLinks, m_api, m_navigator);
    m_stores.get<StorageWarnings>().follow(m_navigator);
    m_stores.get<KeptCopyNotice>().follow(m_navigator);
    m_api.signedOut().listen(this, [this] { onSignedOut(); });
    m_connectivity.listen(this, [this] {
        // Only a connection that is there matters to the image cache; its loss is passed over.
        if (m_connectivity.isConnected())
            ImageCacheManager::instance().connectionRestored();
    });
    // The watch and its event filter exist only in public mode; elsewhere `onIdle` is never
    // called.
    if (PublicLearning::isActive())
        m_inactivity.emplace([this] { onIdle(); });
    followTheme();
    // The platform is not owned by the app and may still ask after the app is gone. The QPointer
    // is null by then, and the answer is that nothing refuses.
    platform.windowFrame.refusesToClose = [app = QPointer(this)] {
        return app && app->refusesToClose();
    };
    // Pushed before `run` builds the content, so the navigator already has a page when its host is
    // made.
    m_navigator.push(RouteGenerator::generateRoute(routeName(NavigationRoute::fetcher), {}));
    registerLinks(platform);
}

namespace {

QString linkFailureText(const WriteFailure& failure) {
    return intl("Links zur App öffnen sie auf diesem Computer nicht, weil ihr Eintrag im System "
                "nicht gespeichert werden konnte.") +
           ' ' + reasonOf(failure);
}

} // namespace

void QuarnApp::registerLinks(Platform& platform) {
    try {
        platform.urlSchemes.registerScheme("quarn");
    } catch (const WriteRefusal& refusal) {
        logWarning("Links do not open the app", refusal);
        m_linkFailure = refusal.failure();
        // On the first page that can carry a bar; the navigator is still being put in place.
        const auto tell = [this] {
            // Two triggers run this, navigator changes and the queued call below. The first that
            // finds the navigator attached shows the message and empties `m_linkFailure` through
            // the exchange, so each later run returns here and the message appears once.
            if (!m_linkFailure || !AppNavigator::isAttached())
                return;
            showSnackBar(AppNavigator::context(),
                         {.kind = MessageKind::failure,
                          .content = [failure = *std::exchange(
                                          m_linkFailure, {})] { return linkFailureText(failure); },
                          .actionLabel = "Verstanden",
                          .duration = SnackBar::untilClosed,
                          .owner = this});
        };
        m_navigator.listen(this, tell);
        // Queued, because the constructor is still running and `run` sets the content only
        // afterwards. It covers the case that the navigator does not change again once it is
        // attached.
        QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
    }
}

Element QuarnApp::build() {
    // Runs when the Builder is built, not here, so the context that AppNavigator receives lies
    // beneath the providers wrapped around it below.
    const auto attach = [this](Context& context) -> Element {
        AppNavigator::attach(context, RouteGenerator::generateRoute);
        return Stack{{.expand = true},
                     NavigatorHost{.navigator = &m_navigator},
                     Confetti{&m_stores.get<ConfettiController>()}};
    };
    const Element pages = IntlChangeBuilder{Provide<Navigator>{&m_navigator, Builder{attach}}};
    return Provide<Platform>{
        &m_stores.platform(),
        Provide<ApiProvider>{&m_api, Provide<Stores>{&m_stores, WindowResizeEdges{pages}}}};
}

void QuarnApp::followTheme() {
    const auto apply = [this] {
        // Every source triggers the same full comparison, so a notification that leaves the theme
        // as it was does not set it again.
        if (const Theme theme = currentTheme(m_stores); theme != m_root.theme())
            m_root.setTheme(theme);
    };
    m_api.listen(this, apply);
    m_stores.platform().darkMode.listen(this, apply);
    m_stores.get<ThemePreferenceNotifier>().listen(this, apply);
    m_stores.get<FontPreferenceNotifier>().listen(this, apply);
    m_stores.get<ThemeUseWhitelabelPreferenceNotifier>().listen(this, apply);
    // Sets the theme at the start, without waiting for one of the sources to change.
    apply();
}

// Asks in a fixed order: the exam, which refuses silently, then open forms, then writes that are
// not yet sent. The first that refuses ends the chain, so the user faces one question at a time.
bool QuarnApp::refusesToClose() {
    // An exam computer closes only from its settings, behind the administrator's password. It
    // says nothing, as a candidate in the middle of an exam is not to be interrupted.
    if (Exam::activated)
        return true;
    WindowFrame& frame = m_stores.platform().windowFrame;
    // A form with unsaved work, such as a running recording, asks its question first; dropped,
    // the window closes as the user asked, after anything else that holds it back.
    if (m_stores.get<DesktopNavigatorProvider>().refusesToLeave([&frame] { frame.requestClose(); }))
        return true;
    // Nothing is left to ask after the unsent writes, so the same callback serves whether they
    // were sent or the user accepts their loss. The request made for a form above goes through
    // these checks again instead.
    const Callback close = [&frame] { frame.close(); };
    return m_stores.get<UnsentWrites>().holdsBackClose(
        {.question = intl("Möchtest du die App wirklich schließen?"),
         .action = intl("App schließen"),
         .whenSent = close,
         .despiteLoss = close});
}

void QuarnApp::onSignedOut() {
    if (PublicLearning::isActive()) {
        // The next visitor finds neither this one's choices nor their language.
        launch(Preference::clearStorage());
        IntlLocalizations::setPossibleLocaleBySystem();
        // The storage was cleared behind the notifiers' backs, so listeners are told by hand. One
        // notifier is enough for the window's theme, because all sources run the same `apply` in
        // `followTheme`.
        m_stores.get<ThemePreferenceNotifier>().notifyListeners();
    }
    // Done in either mode: every sign-out clears the selection and ends on the same page that the
    // constructor pushes first.
    m_stores.get<HomePageProvider>().select({});
    AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
}

void QuarnApp::onIdle() {
    // The watch goes on calling every second while nobody touches the PC. Once the session has
    // ended, this check turns those calls into nothing instead of launching another logout each
    // time.
    if (m_backend.session().exists())
        launch(logout(m_stores));
}

} // namespace quarn
