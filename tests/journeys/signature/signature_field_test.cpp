#include "app/widgets/signature/drawing.h"
#include "app/widgets/signature/signature_form_field.h"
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
    QList<QImage> saved;
};

using SignatureField = WithField<test::Journey>;

TEST_F(SignatureField, HandsOverTheCroppedInkOnce) {
    openField();
    EXPECT_FALSE(form.validate());
    app.waitFor("Fehlt").tap("Begleitperson");
    EXPECT_FALSE(app.control("Fertig").enabled);
    draw();
    app.drag({400, 400}, {50, 50}).tap("Rückgänig machen").tap("Fertig").waitUntilGone("Fehlt");

    ASSERT_EQ(saved.size(), 1);
    EXPECT_NEAR(saved[0].width(), 124, 2);
    EXPECT_NEAR(saved[0].height(), 44, 2);
    EXPECT_EQ(saved[0].pixelColor(saved[0].rect().center()).blue(), 255);
    EXPECT_EQ(saved[0].pixelColor(5, saved[0].height() - 1).alpha(), 0);
}

TEST_F(SignatureField, AsksBeforeADrawingIsLostAndKeepsNoneWithoutInk) {
    openField();
    app.tap("Begleitperson").press(Qt::Key_Escape).tap("Begleitperson");
    draw();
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
    for (; drawing.canUndo(); drawing.undo())
        ++undone;
    EXPECT_EQ(undone, 30);
    drawing.clear();
    EXPECT_FALSE(drawing.canRedo());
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
