/*
 * Builds pages on a stage and checks the app bar's buttons and layout, its hold on the window, and
 * what happens as pages are pushed and left. A helper makes pages with a title, a search button
 * and content to scroll. Window actions end in a fake frame, which the tests read afterwards.
 */
#include "app/provider/exam.h"
#include "app/widgets/page/basic_layout.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/navigation_focus_wrapper.h"
#include "app/widgets/page/simple_app_bar.h"
#include "tests/support/widget_stage/widget_stage.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

// The body is 3000 high so that there is something to scroll under the bar. Without onClose the
// back button leaves the page; with it the button only calls the action and the page stays.
Element page(const QString& title, Callback onClose = {}) {
    return Scaffold{.appBar = SimpleAppBar{.title = Text{title},
                                           .actions = {IconButton{Icons::search, "Suchen", [] {}}},
                                           .centerTitle = true,
                                           .onClose = std::move(onClose)},
                    .body = ScrollView{.child = SizedBox{.height = 3000}}};
}

TEST(AppBar, LeadsBackOnlyFromAPageAboveAnother) {
    WidgetStage app(page("Start"));
    EXPECT_FALSE(app.sees("Zurück"));
    app.push(page("Zweite")).tap("Zurück").waitFor("Start");

    int asked = 0;
    app.push(page("Prüfung", [&] { ++asked; })).tap("Zurück");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app.sees("Prüfung"));
}

TEST(AppBar, DrivesTheWindow) {
    WidgetStage app(page("Start"));
    const FakeWindowFrame& frame = app.system.windowFrame;
    app.drag(app.rectOf("Start").center(), {40, 10}).tap("Maximieren");
    EXPECT_EQ(frame.drags, 1);
    EXPECT_EQ(frame.state().value(), WindowState::maximized);
    // "Wiederherstellen" can be found only because the window has just been maximised. Closing
    // does not touch the state, so minimized is still what is read after it.
    app.tap("Wiederherstellen").tap("Minimieren").tap("Schließen");
    EXPECT_EQ(frame.state().value(), WindowState::minimized);
    EXPECT_TRUE(frame.closed);
}

TEST(AppBar, GivesNoHoldOnTheWindowOfAnExamComputer) {
    Exam::activated = true;
    // The flag is static and would reach the tests after this one. The guard is made before the
    // stage, so the reset comes only once the stage is gone.
    const auto reset = qScopeGuard([] { Exam::activated = false; });
    WidgetStage app(page("Start"));
    app.drag(app.rectOf("Start").center(), {40, 10});
    EXPECT_EQ(app.system.windowFrame.drags, 0);
    // The whole list of texts is compared, so a window button left in the bar would show up here.
    EXPECT_EQ(app.texts(), (QStringList{"Start", "Suchen"}));
}

TEST(AppBar, CentresItsTitleAndKeepsALongOneClearOfTheButtons) {
    WidgetStage app(page("Start"));
    EXPECT_NEAR(app.rectOf("Start").center().x(), 500, 1);
    app.push(page("Ein sehr langer Titel, der nirgends Platz hat")).resize(400, 350);
    EXPECT_GE(app.rectOf("Titel").left(), app.rectOf("Zurück").right());
    EXPECT_LE(app.rectOf("Titel").right(), app.rectOf("Suchen").left());
}

TEST(AppBar, IsTintedWhileContentLiesUnderIt) {
    WidgetStage app(page("Start"));
    // Each call takes a new screenshot, so the same point can be compared before and after
    // scrolling.
    const auto tint = [&] { return app.screenshot().pixel(100, 5); };
    const QRgb resting = tint();
    app.wheel({500, 300}, 2);
    EXPECT_NE(tint(), resting);
    app.wheel({500, 300}, -2);
    EXPECT_EQ(tint(), resting);
}

TEST(Pages, BasicLayoutKeepsItsPageLightInADarkApplication) {
    // The left half asks for light. The right half names no brightness and must follow the theme,
    // which turns dark only after both are built.
    WidgetStage app(Row{Expanded{BasicLayout{Brightness::light, Scaffold{}}},
                        Expanded{BasicLayout{.child = Scaffold{}}}});
    app.window.setTheme(Theme::dark());
    const QImage picture = app.settle().screenshot();
    EXPECT_FALSE(isDarkColor(picture.pixelColor(100, 100)));
    EXPECT_TRUE(isDarkColor(picture.pixelColor(900, 100)));
}

TEST(Pages, TheFocusActionRunsOnceOnEachReturn) {
    int returns = 0;
    WidgetStage app(NavigationFocusWrapper{[&] { ++returns; }, page("Start")});
    // Two pages lie above the wrapped one. The first return only reaches "Zweite", so the count
    // stays 0 until the second.
    app.push(page("Zweite")).push(page("Dritte")).tap("Zurück");
    EXPECT_EQ(returns, 0);
    app.tap("Zurück");
    EXPECT_EQ(returns, 1);
}

TEST(Pages, ReloadingFromTheErrorScreenLeavesNoPageBehind) {
    WidgetStage app(page("Start"));
    app.push(ErrorScreen{"student is null"}).waitFor("Fehler: student is null").waitFor("Build: ");
    app.tap("Neuladen").waitFor("NavigationRoute.fetcher");
    // A missing back button means that the reload replaced the pages instead of adding one on top.
    EXPECT_FALSE(app.sees("Zurück"));
}

} // namespace
} // namespace quarn::test
