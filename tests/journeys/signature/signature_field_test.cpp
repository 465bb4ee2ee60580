/*
 * Tests drawing a signature, from the form field that opens the page to the cropped image it hands
 * back. WithField puts such a field on a page over either test base, and its two members record
 * what the form and the callback saw. Other cases check the undo history of Drawing by itself and
 * where the tools lie on both signature pages in low and wide windows.
 */
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/signature/drawing.h"
#include "app/widgets/signature/signature_form_field.h"
#include "app/widgets/signature/signature_screen.h"
#include "tests/support/journey/walk.h"
#include "ui/controls/form.h"
#include "ui/kit.h"

namespace quarn {
namespace {

template <class Base>
class WithField : public Base {
protected:
    void openField() {
        const SignatureFormField field{
            .title = "Begleitperson",
            .onChanged = [this](const QByteArray& png) { saved.append(QImage::fromData(png)); },
            .validator = [](const auto& drawn) { return drawn ? "" : "Fehlt"; }};
        this->app.signIn().open(Scaffold{.body = Center{SizedBox{160, {}, Form{&form, field}}}});
    }
    void draw() { this->app.drag({100, 150}, {120, 40}); }

    FormController form;
    // Gets one entry per call of onChanged, so its size counts how often a drawing was handed
    // over.
    QList<QImage> saved;
};

using SignatureField = WithField<test::Journey>;

TEST_F(SignatureField, HandsOverTheCroppedInkOnce) {
    openField();
    EXPECT_FALSE(form.validate());
    app.waitFor("Fehlt").tap("Begleitperson");
    EXPECT_FALSE(app.control("Fertig").enabled);
    draw();
    // The second stroke must be undone before finishing: left in, it would stretch the crop from
    // about (100, 150) to (450, 450), some 350 pixels wide.
    app.drag({400, 400}, {50, 50}).tap("Rückgänig machen").tap("Fertig").waitUntilGone("Fehlt");

    ASSERT_EQ(saved.size(), 1);
    // The stroke spans 120 by 40, and the line's own thickness may add 2 to 6 pixels each way.
    EXPECT_NEAR(saved[0].width(), 124, 2);
    EXPECT_NEAR(saved[0].height(), 44, 2);
    EXPECT_EQ(saved[0].pixelColor(saved[0].rect().center()).blue(), 255);
    // The stroke falls from top left to bottom right, so the lower left corner has no ink and must
    // stay transparent.
    EXPECT_EQ(saved[0].pixelColor(5, saved[0].height() - 1).alpha(), 0);
}

TEST_F(SignatureField, AsksBeforeADrawingIsLostAndKeepsNoneWithoutInk) {
    openField();
    // Without ink, Escape leaves at once; the next tap would not reach the field if a question
    // were in the way.
    app.tap("Begleitperson").press(Qt::Key_Escape).tap("Begleitperson");
    draw();
    // Abbrechen keeps the page open, so Zurück asks a second time, and Verwerfen then leaves
    // without handing anything over.
    app.press(Qt::Key_Escape).tap("Abbrechen").tap("Zurück").tap("Verwerfen").tap("Begleitperson");
    draw();
    // Cleared, the paper is as blank as it opened: nothing to finish, nothing to ask about.
    app.tap("Löschen");
    EXPECT_FALSE(app.control("Fertig").enabled);
    app.tap("Begleitperson");
    draw();
    app.tap("Zurück").tap("Speichern").waitUntil([&] { return form.isValid(); });
    EXPECT_EQ(saved.size(), 1);
}

TEST(Drawing, RemembersThirtySteps) {
    Drawing drawing(Qt::black, 2);
    for (int i = 0; i < 40; ++i)
        drawing.beginStroke(QPointF(i, i));
    int undone = 0;
    // Forty strokes are begun and thirty can be taken back, so the ten oldest have dropped out of
    // the history.
    for (; drawing.canUndo(); drawing.undo())
        ++undone;
    EXPECT_EQ(undone, 30);
    drawing.clear();
    EXPECT_FALSE(drawing.canRedo());
}

TEST_F(SignatureField, KeepsItsToolsBelowTheBarAndClearOfTheButtonInEveryWindow) {
    app.signIn();
    const struct {
        QSize window;
        bool legacy;
    } cases[] = {{{400, 260}, false}, {{400, 260}, true},   {{400, 350}, false},
                 {{400, 350}, true},  {{1280, 720}, false}, {{1280, 720}, true}};
    for (const auto& tried : cases) {
        SCOPED_TRACE(QString("%1 × %2%3")
                         .arg(tried.window.width())
                         .arg(tried.window.height())
                         .arg(tried.legacy ? ", staff" : "")
                         .toStdString());
        app.resize(tried.window.width(), tried.window.height());
        if (tried.legacy)
            app.open(SignatureScreenLegacy{.title = "Unterschrift"});
        else
            app.open(SignatureScreen{.title = "Unterschrift"});
        const QString finish = tried.legacy ? "Speichern" : "Fertig";
        const QString undo = tried.legacy ? "Rückgängig machen" : "Rückgänig machen";
        const QRectF button = app.rectOf(finish);
        const double barBottom = SimpleAppBar::kHeight;
        for (const QString& tool : {undo, QString("Wiederholen"), QString("Löschen")}) {
            const QRectF rect = app.rectOf(tool);
            // A tool that is cut off shows less than its full rectangle, so equality means it is
            // wholly in view.
            EXPECT_EQ(app.find(tool).visibleRectInWindow(), rect) << tool.toStdString();
            EXPECT_GT(rect.top(), barBottom) << tool.toStdString();
            EXPECT_FALSE(rect.intersects(button)) << tool.toStdString();
        }
        // What is drawn beside the tools still reaches the button.
        app.drag({button.left() - 80, button.top() - 30}, {40, 20});
        EXPECT_TRUE(app.control(finish).enabled);
        // With the ink gone, Escape closes the page without asking, and the next case opens its
        // own page.
        app.tap("Löschen");
        app.press(Qt::Key_Escape);
    }
}

using SignatureWalk = WithField<test::Walk>;

TEST_F(SignatureWalk, Page) {
    openField();
    app.tap("Begleitperson");
    draw();
    shot("drawing");
}

TEST_F(SignatureWalk, StaffPage) {
    app.signIn().open(SignatureScreenLegacy{.title = "Unterschrift von Lena Moser"});
    draw();
    shot("drawing_staff");
}

} // namespace
} // namespace quarn
