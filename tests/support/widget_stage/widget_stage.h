#pragma once

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "core/preferences/preference.h"
#include "tests/support/driver/driver.h"
#include "tests/support/platform/fake_platform.h"
#include "ui/navigation/navigator.h"

namespace quarn::test {

/// What a WidgetStage is made of; a base of its own, so that it exists before the Driver.
struct WidgetStageParts {
    explicit WidgetStageParts(QSize size);

    ManualClock clock;
    Task<> preferencesOpened = Preference::init();
    FakePlatform system;
    /// Nothing listens at its address.
    Backend backend{{.baseUrls = "http://127.0.0.1:1/"}};
    ApiProvider api{backend};
    Stores stores{system.platform, api};
    Navigator navigator;
    RootWidget window;
};

/// A Stage for elements that need the platform, the stores or `AppNavigator`. The page of a named
/// route shows just that name.
class WidgetStage : public WidgetStageParts, public Driver {
public:
    explicit WidgetStage(Element page = {}, QSize size = {1000, 700});

    WidgetStage& show(Element page);
    WidgetStage& push(Element page);
    /// Waits until every picture has loaded or failed, and has faded in.
    WidgetStage& waitForPictures();
    /// A context on the first page.
    Context& context() const { return *m_page; }

private:
    Anchor m_page;
};

} // namespace quarn::test
