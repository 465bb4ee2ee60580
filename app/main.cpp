/*
 * Starts the application in two stages. The entry creates the root widget and launches the start
 * as a coroutine, which sizes the window, loads preferences, edition and settings in turn, and
 * then runs the application in that widget. A standard exception in the loading steps ends in an
 * error page instead.
 */
#include "app/main.h"

#include "app/initialization_error_app.h"
#include "app/intl/intl_config.h"
#include "app/platform/heap.h"
#include "app/platform/platform.h"
#include "app/platform/toolkit.h"
#include "app/provider/exam.h"
#include "app/provider/flavors.h"
#include "app/provider/public_learning.h"
#include "app/provider/settings.h"
#include "app/quarn_app.h"
#include "app/widgets/page/window_resize_edges.h"
#include "core/log.h"
#include "core/preferences/migrations.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/pictures/image_cache.h"
#include "ui/tree/component.h"
#include "ui/tree/root_widget.h"

namespace quarn {

// The coroutine keeps references to the root and the platform while it is suspended, so both must
// live until it has finished.
Task<> runApplication(RootWidget& root, Platform& platform, Flavor flavor) {
    heap::configure();
    platform.windowFrame.setMinimumSize({400, 350});
    platform.windowFrame.setSize({1280, 720});
    platform.windowFrame.center();
    root.setTheme(platform.darkMode.value() ? Theme::dark() : Theme{});
    try {
        // First, so that even the error page can name its window buttons.
        IntlLocalizations::init(std::make_unique<IntlConfig>());
        co_await Preference::init(localStorageMigrations());
        loadWhitelabel(flavor);
        PublicLearning::initialize();
        if (PublicLearning::isActive())
            ImageCacheManager::instance().switchToRamOnly();
        Exam::initialize();
        Settings::load();
        // This overrides the size set above, and has to wait until the exam state has been
        // initialized.
        if (Exam::activated)
            platform.windowFrame.maximize();
        QuarnApp::run(root, platform);
    } catch (const std::exception& failure) {
        logError("The application could not start", failure);
        root.setContent(Provide<Platform>{
            &platform, WindowResizeEdges{InitializationErrorApp{failure.what()}}});
    }
}

void prepareApplication() {
    claimToolkitThread();
    IntlConfig::prepare();
}

std::unique_ptr<QWidget> createApplication(Platform& platform, const QStringList&) {
    // Logging is set up before the launch, so that a failure during the start is logged at the
    // chosen level.
    configureLogging(LogLevel::info);
    auto root = std::make_unique<RootWidget>();
    // The task is not awaited here, so the widget may be returned before the start is complete.
    // Returning the pointer does not move the widget itself, and the reference stays valid.
    launch(runApplication(*root, platform, Flavor::QUARN_EDITION));
    return root;
}

} // namespace quarn
