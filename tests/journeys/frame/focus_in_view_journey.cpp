#include "app/geo/austrian_border.h"
#include "tests/support/journey/journey.h"
#include "tests/support/waiting.h"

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
    if (shown != focused->rectInWindow())
        return name + " shows only up to " + QString::number(shown.bottom()) + " of " +
               QString::number(focused->rectInWindow().bottom());
    return name;
}

TEST_F(FocusJourney, TheConfirmationOfATicketShowsItsFocusedButtonInASmallWindow) {
    app.resize(400, 350);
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
        app.resize(1280, 720).tap(field);
        app.resize(400, 350);
        EXPECT_EQ(focusedInView(app), field);
        app.resize(1280, 720);
        EXPECT_EQ(focusedInView(app), field);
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
    EXPECT_EQ(app.control("Ticketcode").value, "DEMO");
}

} // namespace
} // namespace quarn
