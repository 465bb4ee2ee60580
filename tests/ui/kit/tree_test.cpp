/*
 * Puts small element trees on a Stage, feeds them taps, keys, scrolling, theme changes and changed
 * values, and compares what the page shows, how often builders ran and what Qt's accessibility
 * interface reports. The tree tests replace or disturb the page and check that state, focus and
 * inherited values carry over. The accessibility tests query the interface of the stage's window,
 * or of a RootWidget in a plain window, and find elements by name or index. That interface works
 * in screen coordinates, so the window's origin is subtracted or added. Controllers, observables
 * and strings that a tree refers to are declared before the stage so that they outlive it.
 */
#include "tests/support/log_capture.h"
#include "tests/ui/kit/parts.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_field.h"

#include <QAccessible>
#include <QTest>

namespace quarn::test {
namespace {

using testing::ElementsAre;

// A Counter shows its name followed by its own count, so the texts reveal which state went to
// which element.
TEST(Tree, KeepsStateWhileSiblingsComeAndGo) {
    const auto page = [](bool banner, int rows) {
        return Column{when(banner, Counter{"banner"}),
                      times(rows, [](int) { return Counter{"row"}; }), Counter{"last"}};
    };
    Stage stage(page(false, 1));
    // Both counters now stand at 1. After the next page, "row1" before "row0" means that the old
    // row kept its count and the added one started afresh, and "last1" that the siblings inserted
    // before it did not reset it.
    stage.tap("last0").tap("row0");
    stage.show(page(true, 2));
    EXPECT_THAT(stage.texts(), ElementsAre("banner0", "row1", "row0", "last1"));
}

// Without keys, state would have to go by position. Here "c" moves from third to first and brings
// its 2 along, "a" moves from first to last with its 1, "b" disappears and the new "d" starts at
// 0.
TEST(Tree, StateFollowsItsKey) {
    const auto page = [](const QStringList& names) {
        return Column{each(names, [](const QString& name) { return keyed(name, Counter{name}); })};
    };
    Stage stage(page({"a", "b", "c"}));
    // tap() finds its target by the text shown, so the second tap on the same counter has to ask
    // for "c1".
    stage.tap("a0").tap("c0").tap("c1");
    stage.show(page({"c", "d", "a"}));
    EXPECT_THAT(stage.texts(), ElementsAre("c2", "d0", "a1"));
}

TEST(Tree, ANotificationDisturbsNeitherTypingNorScrollingNorAPress) {
    Notifier store;
    int taps = 0;
    Stage stage(Watch{store, [&] {
                          return ScrollView{.child = Column{block("top", {}, 500), field("Name"),
                                                            button("Save", [&] { ++taps; }),
                                                            block("bottom", {}, 900)}};
                      }});
    stage.wheel({100, 100}, 2).enter("Name", "Jür");
    // Taken after scrolling and typing, as the position that the later rebuilds must leave alone.
    const QRectF before = stage.rectOf("Save");
    store.notifyListeners();
    // "gen" is typed without entering the field again, so it arrives only if the first
    // notification left the focus there. The press then starts and is held across a second
    // notification and a theme change, and the release must still count as a single tap.
    stage.type("gen").pointerDown(before.center());
    store.notifyListeners();
    stage.window.setTheme(Theme::dark());
    stage.pointerUp();

    EXPECT_EQ(stage.control("Name").value, "Jürgen");
    // The press has focused the button, and neither notification has moved the focus since.
    EXPECT_EQ(stage.focusedName(), "Save");
    // A block 500 high stands above the button, so a top below 500 proves that the wheel really
    // scrolled. Otherwise the unchanged rectangle would say nothing about keeping the scroll
    // position.
    EXPECT_LT(before.top(), 500);
    EXPECT_EQ(stage.rectOf("Save"), before);
    EXPECT_EQ(taps, 1);
}

// Runs in both directions, from red to no colour and from no colour to red, because either change
// alters the ground that the child inherits while the child itself stays in place.
TEST(Tree, WhatLiesInABoxFollowsTheThemeAndTheGroundWhateverColourTheBoxTakesLater) {
    for (const bool colouredFirst : {true, false}) {
        SCOPED_TRACE(colouredFirst ? "coloured first" : "coloured later");
        Environment seen;
        const auto page = [&](bool coloured) {
            return Box{.color = coloured ? QColor(Qt::red) : QColor(),
                       .child = Builder{[&](Context& context) {
                           // Overwritten at each build, so what remains at the end is the
                           // environment of the last one. If the child missed the colour or the
                           // theme change, the old value would still be here.
                           seen = context.environment();
                           return Text{"inside"};
                       }}};
        };
        Stage stage(page(colouredFirst));
        stage.show(page(!colouredFirst));
        stage.window.setTheme(Theme::dark());
        stage.settle();

        EXPECT_EQ(seen.theme.colors.surface, Theme::dark().colors.surface);
        EXPECT_EQ(seen.ground, colouredFirst ? QColor() : QColor(Qt::red));
    }
}

TEST(Watch, RebuildsOncePerTurnOnlyForAnotherValueAndNotWhileHidden) {
    Observable<int> number;
    int builds = 0;
    // The first function picks the value that decides about a rebuild, the second builds from it.
    // Only the tens count: 5 still gives 0, while 20 gives 2.
    Stage stage(Watch{number, [&] { return number.value() / 10; },
                      [&](int tens) {
                          ++builds;
                          return Text{QString::number(tens)};
                      }});
    number.set(5);
    stage.settle();
    EXPECT_EQ(builds, 1);

    number.set(10);
    // Two changes in the same turn, 10 and then 20, must lead to one build that sees only the
    // last, hence "2" on the page and a count of 2 rather than 3.
    number.set(20);
    EXPECT_THAT(stage.texts(), ElementsAre("2"));
    EXPECT_EQ(builds, 2);

    // The pushed page hides the Watch, so the change to 30 must not build yet. It must not be lost
    // either: after the pop the text has to be "3".
    stage.navigator.push(Text{"above"});
    stage.settle();
    number.set(30);
    stage.settle();
    EXPECT_EQ(builds, 2);
    stage.navigator.pop();
    EXPECT_THAT(stage.texts(), ElementsAre("3"));
}

// Both watches listen to the same value. Once it is empty, the outer one drops the inner one, so
// the outer has to rebuild first; if the inner went first, its builder would run with no value and
// the expectation inside it would fail.
TEST(Watch, DoesNotBuildWhatItsParentIsAboutToRemove) {
    Observable<std::optional<int>> value(1);
    const Watch inner{value, [&] {
                          EXPECT_TRUE(value.value());
                          return Text{"there"};
                      }};
    Stage stage(Watch{value, [&] { return when(value.value(), inner); }});
    value.set({});
    EXPECT_FALSE(stage.sees("there"));
}

TEST(Tree, UnchangedElementsFollowWhatTheyInherit) {
    QString first = "first";
    QString second = "second";
    // The same element is passed to each show(), so nothing in the reader itself ever differs. Its
    // text can change only if it is rebuilt because of the provided string, the theme or the width
    // that it read from the context.
    const Element reader = Builder{[](Context& context) {
        return Text{context.of<QString>() + (context.theme().isDark() ? " dark" : " light") +
                    (context.isALittleWiderScreen() ? " wide" : "")};
    }};
    Stage stage(Provide<QString>{&first, Themed{Theme{}, reader}}, {1000, 600});
    EXPECT_THAT(stage.texts(), ElementsAre("first light"));
    stage.show(Provide<QString>{&second, Themed{Theme{}, reader}});
    EXPECT_THAT(stage.texts(), ElementsAre("second light"));
    // Changes the theme and the width together. One pixel is enough for the width: the text lacks
    // "wide" at 1000 and has it at 1001.
    stage.show(Provide<QString>{&second, Themed{Theme::dark(), reader}}).resize(1001, 600);
    EXPECT_THAT(stage.texts(), ElementsAre("second dark wide"));
}

TEST(Tree, AFailingBuildLeavesTheRestOfThePage) {
    const LogCapture log;
    // Nothing above the Builder provides a QString, so its lookup fails during the build. Only
    // that element may drop out, and its sibling in the Column must still appear.
    Stage stage(Column{Builder{[](Context& context) { return Text{context.of<QString>()}; }},
                       Text{"rest"}});
    EXPECT_THAT(stage.texts(), ElementsAre("rest"));
}

TEST(Accessibility, ListsControlsAndPaintedTextInReadingOrder) {
    bool pressed = false;
    Stage stage(Column{
        Text{"Title"},
        Pressable{.onTap = [&] { pressed = true; },
                  .accessibility = {.role = Role::checkBox, .checked = true},
                  .child = Row{Text{"Two"}, Text{"words"}}},
        field("Name"),
        Pressable{.tooltip = "Close", .child = Icon{Icons::close}},
        Visibility{.visible = false, .child = Text{"hidden"}},
    });
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&stage.window);
    QStringList names;
    for (int index = 0; index < root->childCount(); ++index) {
        names << root->child(index)->text(QAccessible::Name);
        EXPECT_EQ(root->child(index)->parent(), root);
    }
    // An assertion rather than an expectation, because the lines below pick children by index. The
    // four names show that the checkbox joins its two texts, that a tooltip names a control
    // holding only an icon, and that the invisible text is not listed.
    ASSERT_THAT(names, ElementsAre("Title", "Two words", "Name", "Close"));
    EXPECT_EQ(root->child(1)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(root->child(1)->state().checked);
    // The close control was given no onTap, and that alone makes it report as disabled.
    EXPECT_TRUE(root->child(3)->state().disabled);
    root->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(pressed);
}

// The Pressable in these cases has no name of its own and takes it from the texts inside.
TEST(Accessibility, AControlNamedByItsTextsSaysNothingTwiceAndLeavesOutWhatItHolds) {
    const auto slider = [] { return Slider{.name = "Blicktechnik", .onChanged = [](double) {}}; };
    // Each case pairs the content with the names of all the root's children in order. In the
    // first, the slider stays a child of its own, and its name is not added to that of the
    // Pressable around it, which would otherwise read "Blicktechnik Blicktechnik".
    const std::pair<Element, QStringList> cases[] = {
        // A topic's name beside the slider that is named for it.
        {Row{Text{"Blicktechnik"}, Expanded{slider()}}, {"Blicktechnik", "Blicktechnik"}},
        // A language's own name beside its name in German.
        {Row{Text{"AT"}, Text{"Deutsch"}, Text{"Deutsch"}}, {"AT Deutsch"}},
        // Only a text right after itself is left out.
        {Row{Text{"Richtig"}, Text{"3"}, Text{"Falsch"}, Text{"3"}}, {"Richtig 3 Falsch 3"}},
    };
    for (const auto& [content, expected] : cases) {
        Stage stage(Column{Pressable{.onTap = [] {}, .child = content}});
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&stage.window);
        QStringList names;
        for (int index = 0; index < root->childCount(); ++index)
            names << root->child(index)->text(QAccessible::Name);
        EXPECT_EQ(names, expected);
    }
}

TEST(Accessibility, TheRootIsNamedForItsWindowAndLeavesTheFocusToItsElements) {
    ManualClock clock;
    QWidget window;
    window.setWindowTitle("Fahrschule");
    // Placed inside a plain widget, so the root is not itself the window and has to take its name
    // from the title of the window around it. The window owns it as its Qt parent.
    auto* root = new RootWidget(&window);
    window.resize(300, 200);
    root->resize(300, 200);
    root->setContent(Column{button("Eins"), button("Zwei")});
    Driver driver(window, clock);
    driver.press(Qt::Key_Tab);
    // The checks below compare against this button, so they mean something only if the Tab has
    // reached it.
    ASSERT_EQ(driver.focusedName(), "Eins");

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(root);
    EXPECT_EQ(tree->text(QAccessible::Name), "Fahrschule");
    // The root must neither hold the focus nor offer to take it, and instead points to the focused
    // element through focusChild(). Otherwise two objects would claim the focus at once.
    EXPECT_FALSE(tree->state().focusable);
    EXPECT_FALSE(tree->state().focused);
    EXPECT_FALSE(tree->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::setFocusAction()));
    EXPECT_EQ(tree->focusChild(), itemNamed(*tree, "Eins"));
    EXPECT_TRUE(itemNamed(*tree, "Eins")->state().focused);
}

TEST(Accessibility, AClippedElementReportsAndAnswersOnlyForItsVisiblePart) {
    // A card 100 high, at 100 in a list below a header 60 high, in a window 300 high.
    struct Case {
        double scrolled;
        // Relative to the window. It is the visible part if there is one, but the whole, uncut
        // rectangle for an element that is out of view.
        QRect reported;
        bool isOffscreen;
    } const cases[]{
        {0, {0, 160, 400, 100}, false},
        // Half of it lies under the header, and so would the centre of its whole rectangle.
        {170, {0, 60, 400, 30}, false},
        {250, {0, -90, 400, 100}, true},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.scrolled);
        ScrollController scroll;
        QString tapped;
        Stage stage(
            Column{
                Pressable{.onTap = [&] { tapped = "Kopf"; },
                          .child = SizedBox{kInfinite, 60, Text{"Kopf"}}},
                Expanded{ScrollView{
                    .controller = &scroll,
                    .child = Column{SizedBox{{}, 100},
                                    Pressable{.onTap = [&] { tapped = "Karte"; },
                                              .child = SizedBox{kInfinite, 100, Text{"Karte"}}},
                                    SizedBox{{}, 1000}}}},
            },
            {400, 300});
        scroll.jumpTo(tried.scrolled);
        stage.settle();

        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&stage.window);
        QAccessibleInterface* card = itemNamed(*tree, "Karte");
        QAccessibleInterface* header = itemNamed(*tree, "Kopf");
        ASSERT_TRUE(card && header);
        const QPoint origin = stage.window.mapToGlobal(QPoint());
        EXPECT_EQ(card->rect().translated(-origin), tried.reported);
        EXPECT_EQ(card->state().offscreen, tried.isOffscreen);

        // Scrolled by 170, the card also extends beneath this point, at a height of about 30, and
        // the header must still win.
        const QPoint headerCentre = header->rect().center();
        EXPECT_EQ(tree->childAt(headerCentre.x(), headerCentre.y()), header);
        // A card that is out of view has no visible point at which it could be found or tapped.
        if (tried.isOffscreen)
            continue;
        // The centre of the reported part, about 74 down when scrolled by 170. The centre of the
        // whole card would be at 40 and hit the header.
        const QPoint centre = card->rect().center();
        EXPECT_EQ(tree->childAt(centre.x(), centre.y()), card);
        stage.tapAt(centre - origin);
        EXPECT_EQ(tapped, "Karte");
    }
}

TEST(Accessibility, WhatAPinnedHeaderCoversIsCutOffInEveryList) {
    // Rows 50 high in a window 300 high, a header before every tenth; scrolled by 75, the first
    // header is pinned over 0 to 50.
    struct Case {
        QString row;
        QRect reported;
        bool isOffscreen;
    } const cases[]{
        {"Zeile 1", {0, -25, 400, 50}, true},
        {"Zeile 2", {0, 50, 400, 25}, false},
        {"Zeile 3", {0, 75, 400, 50}, false},
    };
    ScrollController scroll;
    Stage stage(LazyList{.count = 40,
                         .builder =
                             [](int index) {
                                 const QString name = index % 10 == 0
                                                          ? QString("Monat %1").arg(index / 10)
                                                          : QString("Zeile %1").arg(index);
                                 return Element(SizedBox{kInfinite, 50, button(name)});
                             },
                         .isHeader = [](int index) { return index % 10 == 0; },
                         .controller = &scroll},
                {400, 300});
    scroll.jumpTo(75);
    stage.settle();

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&stage.window);
    const QPoint origin = stage.window.mapToGlobal(QPoint());
    QAccessibleInterface* header = itemNamed(*tree, "Monat 0");
    ASSERT_TRUE(header);
    // Unpinned, this header would have scrolled away to -75.
    EXPECT_EQ(header->rect().translated(-origin), QRect(0, 0, 400, 50));
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.row.toStdString());
        QAccessibleInterface* row = itemNamed(*tree, tried.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->rect().translated(-origin), tried.reported);
        EXPECT_EQ(row->state().offscreen, tried.isOffscreen);
    }
    // The centre of the row wholly beneath the header, and the top of the one half beneath it.
    for (const QPoint inWindow : {QPoint(200, 0), QPoint(200, 40)})
        EXPECT_EQ(tree->childAt(origin.x() + inWindow.x(), origin.y() + inWindow.y()), header);
}

TEST(Accessibility, WhatAFloatingButtonCoversIsCutOff) {
    // In a window of 400 × 300 the button lies over 284 to 384 and 228 to 284.
    const auto corner = [](Alignment alignment, Element child) {
        return Align{alignment, Padding{{0, 0, 16, 16}, std::move(child)}};
    };
    // "Verdeckt" spans 304 to 384 and 244 to 284, wholly within the floating button. "Breit" runs
    // along the bottom from 270 to 300 and is covered only in part, so it must not count as out of
    // view.
    Stage stage(Stack{{.expand = true},
                      corner(Alignment::bottomRight, SizedBox{80, 40, button("Verdeckt")}),
                      Align{Alignment::bottomCenter, SizedBox{kInfinite, 30, button("Breit")}},
                      Positioned{.right = 16,
                                 .bottom = 16,
                                 .width = 100,
                                 .height = 56,
                                 .child = button("Neu"),
                                 .covers = true}},
                {400, 300});
    stage.settle();

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&stage.window);
    const QPoint origin = stage.window.mapToGlobal(QPoint());
    QAccessibleInterface* hidden = itemNamed(*tree, "Verdeckt");
    QAccessibleInterface* wide = itemNamed(*tree, "Breit");
    QAccessibleInterface* floating = itemNamed(*tree, "Neu");
    ASSERT_TRUE(hidden && wide && floating);
    EXPECT_TRUE(hidden->state().offscreen);
    EXPECT_FALSE(wide->state().offscreen);
    // This point lies in both "Breit" and the floating button, which is on top. The next one lies
    // beside the button and belongs to "Breit" alone.
    EXPECT_EQ(tree->childAt(origin.x() + 340, origin.y() + 275), floating);
    EXPECT_EQ(tree->childAt(origin.x() + 100, origin.y() + 285), wide);
}

// The field keeps the address of the text controller, so both arguments must outlive the returned
// element.
Element fieldBelowHeader(ScrollController& scroll, TextController& text) {
    return belowHeader(scroll, TextField{.controller = &text, .label = "Ort"});
}

TEST(Accessibility, AHostedFieldAnswersOnlyForItsVisiblePartAndIsNotShownOutOfView) {
    // How much of the field lies under the header, in parts of its height.
    for (const double hidden : {0.0, 0.5, 1.5}) {
        SCOPED_TRACE(hidden);
        ScrollController scroll;
        TextController text;
        text.setText("Graz");
        Stage stage(fieldBelowHeader(scroll, text), {400, 300});
        // Taken before any scrolling, to check later that hiding or clipping the field leaves no
        // trace once it is back in view.
        const QImage inView = stage.screenshot();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&stage.window);
        const QPoint origin = stage.window.mapToGlobal(QPoint());
        const QRect whole = itemNamed(*tree, "Ort")->rect().translated(-origin);
        // Subtracting 60 brings the field's top to the lower edge of the header, and the rest
        // pushes the wanted share beneath it. A field at 160 and 40 high, to be half hidden, would
        // need 160 - 60 + 20 = 120, which puts its top at 40.
        scroll.jumpTo(whole.top() - 60 + hidden * whole.height());
        stage.settle();

        QAccessibleInterface* field = itemNamed(*tree, "Ort");
        QAccessibleInterface* header = itemNamed(*tree, "Kopf");
        ASSERT_TRUE(field && header);
        const QAccessible::State state = field->state();
        // Either flag will do for a field that is out of view, but with half of it still visible
        // neither may be set.
        EXPECT_EQ(!state.invisible && !state.offscreen, hidden < 1);
        const QPoint headerCentre = header->rect().center();
        EXPECT_EQ(tree->childAt(headerCentre.x(), headerCentre.y()), header);

        scroll.jumpTo(0);
        EXPECT_EQ(stage.settle().screenshot(), inView);
        if (hidden >= 1)
            continue;
        // Scrolls back to where it was, since the comparison of the pictures needed the offset 0.
        scroll.jumpTo(whole.top() - 60 + hidden * whole.height());
        stage.settle();
        // The strip from the header's lower edge down to the field's bottom: for a field 40 high
        // and half hidden, 60 to 80. Its centre is moved to screen coordinates for childAt().
        const QPoint visibleCentre =
            QRect(QPoint(whole.left(), 60),
                  QPoint(whole.right(), 60 + int(whole.height() * (1 - hidden))))
                .center() +
            origin;
        EXPECT_EQ(tree->childAt(visibleCentre.x(), visibleCentre.y()), field);
    }
}

TEST(Accessibility, AFieldOutOfViewTakesAndKeepsTheKeyboardAndCanStillBeReadAndEdited) {
    ScrollController scroll;
    TextController text;
    Stage stage(fieldBelowHeader(scroll, text), {400, 300});
    scroll.jumpTo(400);
    // Typed at once after the Tab, before a frame brings the field into view.
    stage.settle().press(Qt::Key_Tab);
    QTest::keyClick(stage.window.focusWidget(), Qt::Key_Tab);
    // Asks for the focus widget again, because the Tab just before may have moved the focus to
    // another one.
    QTest::keyClicks(stage.window.focusWidget(), "Gra");
    ASSERT_EQ(stage.focusedName(), "Ort");
    // Moves the field out of view once more, now that it has the focus. The "z" must still reach
    // it and complete "Graz".
    scroll.jumpTo(400);
    stage.settle().type("z");
    EXPECT_EQ(stage.focusedName(), "Ort");
    EXPECT_EQ(text.text(), "Graz");

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&stage.window);
    QAccessibleInterface* field = tree->focusChild();
    ASSERT_TRUE(field && field->editableTextInterface() && field->textInterface());
    EXPECT_EQ(field, itemNamed(*tree, "Ort"));
    // Offset 4 is the end of "Graz". The edit made through the interface must be readable there at
    // once, and in the controller after the stage has settled.
    field->editableTextInterface()->insertText(4, " Mitte");
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()),
              "Graz Mitte");
    stage.settle();
    EXPECT_EQ(text.text(), "Graz Mitte");
}

} // namespace
} // namespace quarn::test
