#include "core/paths.h"
#include "tests/support/journey/journey.h"
#include "ui/input/focus_manager.h"
#include "ui/tree/root_widget.h"

#include <QDir>
#include <QFile>

namespace quarn {
namespace {

using CloseQuestionJourney = test::Journey;

/// While the storage bar shows in the smallest window, the close question that the system's
/// close button asks lies over the bar's band with the whole window, dims it, and opens on a
/// marked button, as it came by itself.
TEST_F(CloseQuestionJourney, LiesOverTheStorageBarWithTheWholeSmallestWindow) {
    const QString unwritten = "Deine Einstellungen können auf diesem Computer gerade nicht";
    const QString question = "Möchtest du die App wirklich schließen?";
    app.resize(400, 350);
    app.signIn();
    const QString file = applicationSupportPath("preferences.json");
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    app.tap("Einstellungen").tap("Design").tap("Dunkel").tap("Zurück");
    app.waitFor(unwritten).settle();
    // The bar takes no more than its share, and the pages keep the rest.
    const double band = app.find(unwritten).rectInWindow().top() - 16 - 16;
    EXPECT_GE(band, 350 * 0.7 - 0.5);
    const QPoint inBand(200, 350 - 8);
    const int undimmed = qGray(app.screenshot().pixel(inBand));

    // As Alt+F4 or the title bar's button of the system: no click of ours.
    platform.windowFrame.requestClose();
    app.waitFor(question).settle();
    for (const QString& part : {question, QString("Abbrechen"), QString("App schließen")}) {
        SCOPED_TRACE(part.toStdString());
        const Node& node = app.find(part);
        EXPECT_EQ(node.visibleRectInWindow(), node.rectInWindow());
    }
    // Centred in the whole window, not in the room that the bar leaves.
    QRectF dialog;
    app.root().topNode().visitReachable([&dialog](Node& node) {
        if (const auto described = node.accessibility();
            described && described->role == Role::dialog)
            dialog = node.rectInWindow();
        return dialog.isEmpty();
    });
    EXPECT_NEAR(dialog.center().y(), 350 / 2.0, 1) << dialog.top() << " to " << dialog.bottom();
    const Node* focused = app.root().focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
    EXPECT_TRUE(app.root().focus().showsFocus()) << app.focusedName().toStdString();
    EXPECT_LT(qGray(app.screenshot().pixel(inBand)), undimmed) << "the band is dimmed";
    EXPECT_FALSE(app.sees("Verstanden")) << "out of reach beneath the dialog";

    app.press(Qt::Key_Escape).waitUntilGone(question);
    EXPECT_FALSE(platform.windowFrame.closed);
    EXPECT_EQ(qGray(app.settle().screenshot().pixel(inBand)), undimmed);
    app.tap("Verstanden");
}

} // namespace
} // namespace quarn
