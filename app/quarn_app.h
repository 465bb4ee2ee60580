#pragma once

#include "app/app_link_navigation_service.h"
#include "app/network/backend.h"
#include "app/platform/connectivity.h"
#include "app/provider/api_provider.h"
#include "app/provider/public_learning.h"
#include "app/provider/stores.h"
#include "core/files.h"
#include "ui/navigation/navigator.h"

namespace quarn {

class RootWidget;

/// The root of the running application. It owns the backend and the stores, puts the top-level
/// navigator into the window, and keeps theme and language up to date.
class QuarnApp : public QObject {
public:
    /// The application then belongs to `root`, and outlives the pages in it.
    static void run(RootWidget& root, Platform& platform);

private:
    QuarnApp(RootWidget& root, Platform& platform);

    Element build();
    void followTheme();
    /// Makes links to the app open it, and tells the learner if the system's entry for that
    /// could not be written.
    void registerLinks(Platform& platform);
    bool refusesToClose();
    void onSignedOut();
    void onIdle();

    RootWidget& m_root;
    Connectivity m_connectivity;
    Backend m_backend;
    ApiProvider m_api;
    Stores m_stores;
    Navigator m_navigator;
    std::optional<AppLinkNavigationService> m_links;
    std::optional<InactivityWatch> m_inactivity;
    /// Why links do not open the app, until a page has told it.
    std::optional<WriteFailure> m_linkFailure;
};

} // namespace quarn
