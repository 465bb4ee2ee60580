#include "tests/support/journey/journey.h"

#include <QWebEngineView>

/// The web engine frees little of what it takes before the process ends.
extern "C" int __lsan_is_turned_off() { // NOLINT
    return 1;
}

/// It also deletes objects of its own through a smaller type.
extern "C" const char* __asan_default_options() { // NOLINT
    return "new_delete_type_mismatch=0";
}

namespace quarn {
namespace {

using WebViewJourney = test::Journey;

TEST_F(WebViewJourney, ShowsThePartnerAppInsideTheWindow) {
    // Its sandbox refuses to start for root, as whom build machines often run.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    app.edition = Flavor::orrish;
    app.signIn().waitUntil([&] {
        const auto* const view = app.root().findChild<QWebEngineView*>();
        return view && view->isVisible() && view->title() == "Partner";
    });
    EXPECT_TRUE(platform.opener.opened.isEmpty());
}

} // namespace
} // namespace quarn
