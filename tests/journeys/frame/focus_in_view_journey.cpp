/*
 * Checks that the keyboard focus stays in sight and usable when a small window, a resize, a dialog
 * or the wheel could take it away. The tests open a screen, bring the focus to a control, change
 * what shows, and compare the control's visible rectangle with its whole one. focusedInView() asks
 * for all of the control, focusShows() only for its beginning. Two suites run with parameters:
 * controls paired with window sizes, and the two ways to dismiss a refused ticket. Tests that open
 * the logbook load the border before they sign in.
 */
#include "app/geo/austrian_border.h"
#include "tests/support/journey/journey.h"
#include "tests/support/waiting.h"
#include "ui/scroll/scroll_node.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarn {
namespace {

using FocusJourney = test::Journey;

/// The focused control's name, after checking that all of it shows in the window.
QString focusedInView(test::App& app) {
    const QString name = app.focusedName();
    const Node* focused = app.root().focus().focused();
    if (!focused)
        return "nothing";
    const QRectF shown = focused->visibleRectInWindow();
    // The shortfall is returned in place of the bare name, so the caller's comparison fails and
    // prints it, as in "Strecke shows only up to 340 of 362".
    if (shown != focused->rectInWindow())
        return name + " shows only up to " + QString::number(shown.bottom()) + " of " +
               QString::number(focused->rectInWindow().bottom());
    return name;
}

TEST_F(FocusJourney, TheConfirmationOfATicketShowsItsFocusedButtonInASmallWindow) {
    app.resize(400, 350);
    // Nothing is tapped before the typing: the code field has to hold the focus from the start.
    app.start().waitFor("Willkommen!").type("demodemodemodemo");
    EXPECT_EQ(focusedInView(app), "Ticketcode");
    app.press(Qt::Key_Return).waitFor("Hallo Lena!").settle();
    EXPECT_EQ(focusedInView(app), "Mit diesem Ticket fortfahren");
    EXPECT_TRUE(app.root().focus().showsFocus()) << "the next Enter goes there";
}

TEST_F(FocusJourney, AResizeKeepsTheFocusOfTheDriveFormAndShowsIt) {
    test::await(AustrianBorder::load());
    app.resize(1280, 720);
    app.signIn().tap("Fahrtenbuch").tap("Neue Fahrt");
    for (const QString field : {"Startkilometer", "Endkilometer", "Strecke"}) {
        SCOPED_TRACE(field.toStdString());
        // Every round begins wide, taps the field there, and then looks at it after shrinking and
        // after growing again.
        app.resize(1280, 720).tap(field);
        app.resize(400, 350);
        EXPECT_EQ(focusedInView(app), field);
        app.resize(1280, 720);
        EXPECT_EQ(focusedInView(app), field);
        // Ends small on purpose: after the last round the typing below meets "Strecke" in the
        // small window, right after a resize.
        app.resize(400, 350);
    }
    // The next key is not lost.
    app.type("Graz");
    EXPECT_EQ(app.control("Strecke").value, "Graz");
}

TEST_F(FocusJourney, AResizeShowsTheFocusedFieldOfTheSignIn) {
    app.resize(1280, 720);
    app.start().waitFor("Willkommen!").tap("Ticketcode");
    app.resize(400, 350);
    EXPECT_EQ(focusedInView(app), "Ticketcode");
    app.type("demo");
    // The field turns its input into capitals, so "demo" arrives as "DEMO".
    EXPECT_EQ(app.control("Ticketcode").value, "DEMO");
}

/// Whether the start of the focused control shows.
bool focusShows(test::App& app) {
    const Node* focused = app.root().focus().focused();
    if (!focused)
        return false;
    const QRectF shown = focused->visibleRectInWindow();
    // Half a pixel is allowed for rounding. A control 60 high passes with its top edge and 15.5
    // pixels in view; one only 10 high needs 9.5, as it cannot show 16.
    return !shown.isEmpty() && shown.top() <= focused->rectInWindow().top() + 0.5 &&
           shown.height() >= std::min(focused->rectInWindow().height(), 16.0) - 0.5;
}

/// Tabs to the control whose name holds `part`.
void tabTo(test::App& app, const QString& part) {
    // The name is looked at before each Tab, so a control that already has the focus is not left.
    // The limit of 40 ends the search on a page without such a control.
    for (int step = 0; step < 40 && !app.focusedName().contains(part); ++step)
        app.press(Qt::Key_Tab);
    ASSERT_THAT(app.focusedName().toStdString(), testing::HasSubstr(part.toStdString()));
}

/// Turns the wheel over the middle of the window until the focus is wholly out of view.
void wheelAway(test::App& app, int direction) {
    const QPointF middle = app.root().rect().center() + QPointF(40, 0);
    // Something must have the focus already, as tabTo() sees to; the loop asks for its rectangle
    // without a check for null.
    for (int notch = 0;
         notch < 40 && !app.root().focus().focused()->visibleRectInWindow().isEmpty(); ++notch)
        app.wheel(middle, direction);
    ASSERT_TRUE(app.root().focus().focused()->visibleRectInWindow().isEmpty());
}

/// A control reached by Tab, which the wheel then scrolls away: its name holds `control`, and
/// `acted` tells whether Enter has done what it does.
struct UnseenControl {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    std::function<void(test::App&)> open;
    QString control;
    /// Down past it, or up.
    int direction;
    // Asked after the first Enter and again after the second, so it must be false until the
    // control has really acted.
    std::function<bool(test::App&)> acted;
    /// Whether a wide window leaves anything to scroll; the calendar's address dialog fits it
    /// whole.
    bool scrollsWhenWide = true;
};

const UnseenControl kUnseenControls[]{
    {"Question", [](test::App& app) { app.signIn().tap("Frage suchen"); }, "1002", 1,
     [](test::App& app) { return app.sees("An der Haltelinie"); }},
    {"Drive", [](test::App& app) { app.signIn().tap("Fahrtenbuch"); }, "Graz - Gleisdorf - Weiz", 1,
     [](test::App& app) { return app.sees("Löschen"); }},
    {"CalendarAddress",
     [](test::App& app) { app.signIn().tap("Ausbildung").tap("Kalender exportieren"); }, "Kopieren",
     -1, [](test::App&) { return QGuiApplication::clipboard()->text().contains("calendar"); },
     false},
};

// Pairs each control with the small window, and with the wide one too if that still scrolls: two
// controls with two sizes and one with a single size make five tries.
std::vector<std::tuple<UnseenControl, QSize>> unseenTries() {
    std::vector<std::tuple<UnseenControl, QSize>> tries;
    for (const UnseenControl& control : kUnseenControls) {
        tries.emplace_back(control, QSize(400, 350));
        if (control.scrollsWhenWide)
            tries.emplace_back(control, QSize(1280, 720));
    }
    return tries;
}

class UnseenFocusJourney : public test::Journey,
                           public testing::WithParamInterface<std::tuple<UnseenControl, QSize>> {};

TEST_P(UnseenFocusJourney, EnterOnlyBringsBackTheFocusThatTheWheelScrolledAway) {
    const auto& [tried, size] = GetParam();
    test::await(AustrianBorder::load());
    app.resize(size.width(), size.height());
    // What an earlier test copied would make the address count as copied before Enter was pressed.
    QGuiApplication::clipboard()->clear();
    tried.open(app);
    tabTo(app, tried.control);
    const auto* view = app.root().focus().focused()->ancestor<ScrollNode>();
    // The view must be able to scroll by at least the control's height. With less, some of the
    // control would stay in sight and the test would prove nothing.
    ASSERT_TRUE(view && view->metrics().maxOffset >= app.root().focus().focused()->size().height())
        << "Nothing scrolls it away in this window";
    // The sign carries the direction, positive for down: 8 steps at a time, or -8 for a control
    // that is left by scrolling up.
    wheelAway(app, 8 * tried.direction);
    // The first Enter meets a control that nobody can see, so it may only scroll it back. The same
    // key acts the second time, when the learner sees what it will do.
    app.press(Qt::Key_Return);
    EXPECT_FALSE(tried.acted(app));
    EXPECT_THAT(app.focusedName().toStdString(), testing::HasSubstr(tried.control.toStdString()));
    EXPECT_TRUE(focusShows(app));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(tried.acted(app));
}

INSTANTIATE_TEST_SUITE_P(, UnseenFocusJourney, testing::ValuesIn(unseenTries()),
                         [](const auto& info) {
                             // The width keeps the names apart when a control is tried in both
                             // windows: "Question400" and "Question1280".
                             return std::get<0>(info.param).name +
                                    std::to_string(std::get<1>(info.param).width());
                         });

class TicketRefusalJourney : public test::Journey, public testing::WithParamInterface<bool> {};

TEST_P(TicketRefusalJourney, LeavesTheFocusOnItsButtonWhenDismissed) {
    app.resize(400, 350);
    app.start().waitFor("Willkommen!").type("usedusedusedused").press(Qt::Key_Return);
    app.waitFor("Mit diesem Ticket fortfahren").settle().advance(500ms);
    app.press(Qt::Key_Return).waitFor("Ticket bereits aktiviert").settle().advance(500ms);
    // Enter goes to the button that has the focus in the dialog, while the click uses the pointer.
    // Either way the focus must return to the button that led to the refusal.
    if (GetParam())
        app.press(Qt::Key_Return);
    else
        app.tap("Weiter");
    app.waitUntilGone("Ticket bereits aktiviert");
    EXPECT_EQ(focusedInView(app), "Mit diesem Ticket fortfahren");
    // Tab goes on from that button, which shows that the focus really works there and is not just
    // reported.
    EXPECT_EQ(app.press(Qt::Key_Tab).focusedName(), "Das ist nicht mein Name");
}

INSTANTIATE_TEST_SUITE_P(, TicketRefusalJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByEnter" : "ByClick"; });

TEST_F(FocusJourney, ADeletedDriveHandsTheFocusToTheNextAndTabGoesIntoAPageThatAClickOpened) {
    test::await(AustrianBorder::load());
    app.resize(400, 350);
    app.signIn().tap("Fahrtenbuch");
    tabTo(app, "Graz - Gleisdorf - Weiz");
    app.press(Qt::Key_Return).waitFor("Löschen").tap("Löschen").tap("Eintrag löschen");
    // Both the question and the page of the deleted drive must be gone before the focus on the
    // list is looked at.
    app.waitUntilGone("Diesen Eintrag löschen?").waitUntilGone("Löschen");
    EXPECT_THAT(focusedInView(app).toStdString(), testing::HasSubstr("Graz - Wildon - Leibnitz"));

    // Opened by a click, a page focuses nothing; Tab begins on it, not in the rail beside it.
    app.tap("Fahrtenbuch Einstellungen").tap("Sabine Moser");
    EXPECT_EQ(app.focusedName(), "");
    EXPECT_EQ(app.press(Qt::Key_Tab).focusedName(), "Zurück");
    // A left edge below 72 would put the focus in the rail.
    EXPECT_FALSE(app.root().focus().focused()->rectInWindow().left() < 72);
}

} // namespace
} // namespace quarn
