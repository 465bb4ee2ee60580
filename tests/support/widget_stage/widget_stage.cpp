/*
 * Surrounds the page under test with what it finds in the application: a navigator, and providers
 * of the platform, the API and the stores. The parts are a base class listed before `Driver`,
 * because the driver is constructed from their window and clock.
 */
#include "tests/support/widget_stage/widget_stage.h"

#include "app/navigator/app_navigator.h"
#include "app/widgets/page/simple_app_bar.h"
#include "ui/basic/text.h"
#include "ui/layout/scaffold.h"
#include "ui/pictures/picture_loader.h"

namespace quarn::test {

WidgetStageParts::WidgetStageParts(QSize size) {
    window.resize(size);
}

WidgetStage::WidgetStage(Element page, QSize size) : WidgetStageParts(size), Driver(window, clock) {
    show(std::move(page));
    // Comes after `show`, because `context()` dereferences the anchor that is filled by showing
    // the page.
    AppNavigator::attach(context(), [](const QString& name, const std::any&) {
        return Route{Scaffold{.appBar = SimpleAppBar{.title = Text{name}}}, name};
    });
}

WidgetStage& WidgetStage::show(Element page) {
    const Element host = NavigatorHost{Anchored{&m_page, std::move(page)}, &navigator};
    window.setContent(Provide<Platform>{
        &system.platform, Provide<ApiProvider>{&api, Provide<Stores>{&stores, host}}});
    // Handles the new content with the clock standing still, so the page is seen at the start of
    // its animations; `push` settles instead.
    advance(0ms);
    return *this;
}

WidgetStage& WidgetStage::push(Element page) {
    navigator.push(std::move(page));
    settle();
    return *this;
}

WidgetStage& WidgetStage::waitForPictures() {
    waitUntil([] { return !PictureLoader::instance().isBusy(); }, "the pictures");
    return *this;
}

} // namespace quarn::test
