#include "tests/ui/kit/parts.h"
#include "ui/controls/buttons.h"

#include <QTest>

namespace quarn::test {
namespace {

using testing::ElementsAre;

QString label(int index) {
    return '<' + QString::number(index) + '>';
}

/// Rows of 30 to 120, and ever higher further down, so that no guess of their height is right.
Element unevenRow(int index) {
    return block(label(index), {}, 30 + index % 4 * 30 + std::min(index / 50, 80));
}

TEST(ScrollView, MovesByWheelKeysAndBar) {
    ScrollController scroll;
    Stage stage(ScrollView{.controller = &scroll, .child = block("x", {}, 2600)});
    stage.wheel({100, 100}, 1);
    EXPECT_EQ(scroll.offset(), 96);
    stage.press(Qt::Key_End);
    EXPECT_EQ(stage.rectOf("x").bottom(), 600);
    stage.drag({795, 590}, {0, -900});
    EXPECT_EQ(scroll.offset(), 0);
}

TEST(ScrollView, LeavesRoomToScrollAllOfItClearOfAFloatingButton) {
    // In a window 300 high, the button is 56 high and 16 above the bottom: its top is at 228.
    ScrollController scroll;
    const auto rows = [](int index) { return block(label(index), {}, 50); };
    const struct {
        const char* name;
        Element body;
        int last;
        double lastBottom;
        bool scrolls;
    } cases[]{
        {"a scroll view", ScrollView{.controller = &scroll, .child = Column{times(10, rows)}}, 9,
         220, true},
        {"a list", LazyList{.count = 10, .builder = rows, .controller = &scroll}, 9, 220, true},
        {"a short page", ScrollView{.controller = &scroll, .child = Column{times(2, rows)}}, 1, 100,
         false},
        {"a centred page",
         ScrollView{
             .controller = &scroll, .fillsViewport = true, .child = Center{Column{times(4, rows)}}},
         3, 210, false},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        Stage stage(Scaffold{.body = tried.body, .floatingButton = block("Neu", 100, 56)},
                    {400, 300});
        ASSERT_EQ(stage.rectOf("Neu").top(), 228);
        EXPECT_EQ(scroll.metrics().maxOffset > 0, tried.scrolls);
        scroll.jumpTo(kInfinite);
        stage.settle();
        EXPECT_EQ(stage.rectOf(label(tried.last)).bottom(), tried.lastBottom);
    }
}

TEST(ScrollView, TabBringsEachControlClearOfWhatCoversTheView) {
    // Rows as wide as the page, so that the floating button lies over each of them somewhere.
    const auto rows = [](int index) { return button(QString("Fahrt %1").arg(index)); };
    const auto headed = [&rows](int index) {
        return index % 8 == 0 ? block(label(index), {}, 40) : rows(index);
    };
    const Element fab = button("Erstellen");
    const Element bar = block("Leiste", {}, 64);
    const struct {
        const char* name;
        Element page;
        int controls;
    } cases[]{
        {"a button over a scroll view",
         Scaffold{.body = ScrollView{.child = Column{times(14, rows)}}, .floatingButton = fab}, 15},
        {"a button over a list",
         Scaffold{.body = LazyList{.count = 30, .builder = rows}, .floatingButton = fab}, 31},
        {"a bar over the top of a scroll view",
         Scaffold{.appBar = bar,
                  .body = ScrollView{.padding = {0, 64, 0, 0}, .child = Column{times(14, rows)}},
                  .extendBodyBehindAppBar = true},
         14},
        {"a bar and a button over a list with pinned headers",
         Scaffold{.appBar = bar,
                  .body = LazyList{.count = 33,
                                   .builder = headed,
                                   .isHeader = [](int index) { return index % 8 == 0; },
                                   .padding = {0, 64, 0, 0}},
                  .floatingButton = fab,
                  .extendBodyBehindAppBar = true},
         29},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        Stage stage(tried.page, {400, 350});
        std::vector<QRectF> covers;
        for (const QString& cover : {"Erstellen", "Leiste"})
            if (stage.sees(cover))
                covers.push_back(stage.rectOf(cover));
        QStringList reached;
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Tab), Qt::SHIFT | Qt::Key_Backtab}) {
            for (int step = 0; step < tried.controls; ++step) {
                stage.press(key);
                const Node* focused = stage.root().focus().focused();
                ASSERT_NE(focused, nullptr);
                const QString name = stage.focusedName();
                reached.append(name);
                if (name == "Erstellen")
                    continue;
                const QRectF rect = focused->rectInWindow();
                SCOPED_TRACE(name.toStdString());
                // Nothing clips or covers any of it, a pinned header included.
                EXPECT_EQ(focused->visibleRectInWindow(), rect);
                for (const QRectF& cover : covers)
                    EXPECT_FALSE(rect.intersects(cover)) << rect.bottom() << " " << cover.top();
            }
        }
        reached.removeDuplicates();
        EXPECT_EQ(reached.size(), tried.controls);
    }
}

TEST(ScrollView, TabShowsTheStartOfARowTallerThanTheBandClearOfWhatCovers) {
    // Between the bar and the button lie 350 - 64 - 16 - 56 = 214, less than a row of 260.
    const auto rows = [](int index) {
        return Pressable{.onTap = [] {},
                         .child = SizedBox{kInfinite, 260, Text{QString("Fahrt %1").arg(index)}}};
    };
    const Element fab = Pressable{.onTap = [] {}, .child = SizedBox{100, 56, Text{"Erstellen"}}};
    const Element bar = block("Leiste", {}, 64);
    const struct {
        const char* name;
        Element body;
    } cases[]{
        {"a scroll view", ScrollView{.padding = {0, 64, 0, 0}, .child = Column{times(6, rows)}}},
        {"a list", LazyList{.count = 6, .builder = rows, .padding = {0, 64, 0, 0}}},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        Stage stage(Scaffold{.appBar = bar,
                             .body = tried.body,
                             .floatingButton = fab,
                             .extendBodyBehindAppBar = true},
                    {400, 350});
        const double bandStart = stage.rectOf("Leiste").bottom();
        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Tab), Qt::SHIFT | Qt::Key_Backtab}) {
            for (int step = 0; step < 7; ++step) {
                stage.press(key);
                const QString name = stage.focusedName();
                if (name == "Erstellen")
                    continue;
                SCOPED_TRACE(name.toStdString());
                // Its title shows, just below the bar.
                const double top = stage.root().focus().focused()->rectInWindow().top();
                EXPECT_GE(top, bandStart);
                EXPECT_LE(top, bandStart + 8);
            }
        }
    }
}

TEST(ScrollView, KeepsClearOfACoverAtTheEdgeItKeepsToInAViewTooLowToTellByWhereItLies) {
    // A view 80 high below a header of 270: a button kept 16 above the lower edge lies at 8 to
    // 64 of it, over its upper half. It still covers the end, so a row of 150, longer than any
    // band clear of it, shows its start at the view's top, and not in the strip below the button.
    const auto rows = [](int index) {
        return Pressable{.onTap = [] {}, .child = SizedBox{kInfinite, 150, Text{label(index)}}};
    };
    Stage stage(
        Column{block("Kopf", {}, 270), Expanded{Stack{{.expand = true},
                                                      ScrollView{.child = Column{times(4, rows)}},
                                                      Positioned{.right = 16,
                                                                 .bottom = 16,
                                                                 .width = 100,
                                                                 .height = 56,
                                                                 .child = button("Neu"),
                                                                 .covers = true}}}},
        {400, 350});
    for (int step = 0; step < 4; ++step) {
        stage.press(Qt::Key_Tab);
        SCOPED_TRACE(stage.focusedName().toStdString());
        ASSERT_NE(stage.focusedName(), "Neu");
        const double top = stage.root().focus().focused()->rectInWindow().top();
        EXPECT_GE(top, 270);
        EXPECT_LE(top, 278);
    }
}

TEST(ParkedFloat, WaitsBelowTheEdgeWhileItWouldLieOverAControlNearTheStart) {
    // In a window 300 high the float lies at 236 to 284, over rows 100 high: controls, or not.
    const struct {
        const char* name;
        int rows;
        bool control;
        bool waitsAtStart;
        bool shownAtOnce;
    } cases[]{
        {"over controls", 20, true, false, false},
        {"over nothing", 20, false, false, true},
        {"over nothing, asked to wait", 20, false, true, false},
        {"over controls, in a list too short to be scrolled far", 3, true, false, false},
        {"over nothing, asked to wait in a list too short to be scrolled far", 3, false, true,
         true},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        ScrollController scroll;
        const auto row = [&tried](int index) {
            return tried.control
                       ? Element(Pressable{.onTap = [] {},
                                           .child = SizedBox{kInfinite, 100, Text{label(index)}}})
                       : block(label(index), {}, 100);
        };
        int taps = 0;
        Stage stage(
            ParkedFloat{.page =
                            LazyList{.count = tried.rows, .builder = row, .controller = &scroll},
                        .child = button("Neu", [&taps] { ++taps; }),
                        .scroll = &scroll,
                        .waitsAtStart = tried.waitsAtStart},
            {400, 300});
        EXPECT_EQ(stage.sees("Neu"), tried.shownAtOnce);
        if (tried.control) {
            // While it waits, what it would lie over is there whole, to screen readers too.
            Node& control = stage.find(label(2));
            EXPECT_EQ(control.visibleRectInWindow(), control.rectInWindow());
        }
        if (tried.rows > 3) {
            EXPECT_EQ(stage.wheel({200, 100}, 3).sees("Neu"), tried.shownAtOnce);
            ASSERT_TRUE(stage.wheel({200, 100}, 1).sees("Neu")) << scroll.offset();
        } else {
            // The room left for it at the end brings everything out from under it.
            scroll.jumpTo(kInfinite);
            ASSERT_TRUE(stage.settle().sees("Neu")) << scroll.offset();
            if (tried.control)
                EXPECT_LE(stage.rectOf(label(2)).bottom(), stage.rectOf("Neu").top());
        }
        // Its text, 8 above the button's edge.
        EXPECT_EQ(stage.rectOf("Neu").bottom(), 276);
        stage.tap("Neu");
        EXPECT_EQ(taps, 1);
        // Back at the start, it goes out of the way again.
        scroll.jumpTo(0);
        EXPECT_EQ(stage.settle().sees("Neu"), tried.shownAtOnce);
    }
}

TEST(ParkedFloat, ThePageEndsAboveAFloatThatShowsOverItsControls) {
    // A form of rows 60 high in a window 260 high: past `showAfter` the button shows, and at
    // every offset from there on no row may lie beneath it, nor may a click on a row reach it.
    const struct {
        const char* name;
        bool list;
    } cases[]{{"a scroll view", false}, {"a list", true}};
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        ScrollController scroll;
        std::vector<int> tapped;
        int saves = 0;
        const auto row = [&tapped](int index) {
            return Pressable{.onTap = [&tapped, index] { tapped.push_back(index); },
                             .child = SizedBox{kInfinite, 60, Text{label(index)}}};
        };
        const Element body =
            tried.list
                ? Element(LazyList{.count = 30, .builder = row, .controller = &scroll})
                : Element(ScrollView{.controller = &scroll, .child = Column{times(30, row)}});
        Stage stage(Scaffold{.body = body,
                             .floatingButton = FloatingButton{.icon = Icons::add,
                                                              .label = "Erstellen",
                                                              .onTap = [&saves] { ++saves; }}},
                    {400, 260});
        ASSERT_FALSE(stage.sees("Erstellen"));
        // Row 10 lies at 190 to 250, where the button comes in: it moves up, and stays in view.
        scroll.jumpTo(410);
        stage.settle();
        ASSERT_TRUE(stage.sees("Erstellen"));
        EXPECT_EQ(stage.find(label(10)).visibleRectInWindow(),
                  stage.find(label(10)).rectInWindow());
        for (const double offset : {400.0, 430.0, 475.0, 700.0, 1111.0}) {
            SCOPED_TRACE(offset);
            scroll.jumpTo(offset);
            stage.settle();
            ASSERT_TRUE(stage.sees("Erstellen"));
            const QRectF button = stage.rectOf("Erstellen");
            // The lowest row that shows takes a click at its lowest line, beside the button.
            int lowest = -1;
            QRectF lowestShown;
            for (int index = 0; index < 30; ++index) {
                if (!stage.sees(label(index)))
                    continue;
                const QRectF shown = stage.find(label(index)).visibleRectInWindow();
                if (shown.isEmpty())
                    continue;
                EXPECT_FALSE(shown.intersects(button)) << index << " at " << shown.top();
                lowest = index;
                lowestShown = shown;
            }
            ASSERT_GE(lowest, 0);
            tapped.clear();
            stage.tapAt({button.center().x(), lowestShown.bottom() - 1});
            EXPECT_THAT(tapped, ElementsAre(lowest));
        }
        EXPECT_EQ(saves, 0);
        // All of the end still comes clear, and the button then takes its clicks.
        scroll.jumpTo(kInfinite);
        stage.settle();
        EXPECT_LE(stage.find(label(29)).rectInWindow().bottom(), stage.rectOf("Erstellen").top());
        stage.tap("Erstellen");
        EXPECT_EQ(saves, 1);
        // Back at the start, it goes out of the way again, and the page has all of its room.
        scroll.jumpTo(0);
        stage.settle();
        EXPECT_FALSE(stage.sees("Erstellen"));
        EXPECT_EQ(stage.find(label(3)).visibleRectInWindow().height(), 60);
    }
}

TEST(ParkedFloat, GivesWayOverControlsWhereThePageIsTooLowToMakeRoom) {
    // In a window 200 high a band of 72 would leave the rows hardly 128: past `showAfter` the
    // button still waits while a row lies where it would be, and comes at the end, whose room
    // brings the last row out from under it.
    ScrollController scroll;
    const auto row = [](int index) {
        return Pressable{.onTap = [] {}, .child = SizedBox{kInfinite, 60, Text{label(index)}}};
    };
    Stage stage(Scaffold{.body = LazyList{.count = 30, .builder = row, .controller = &scroll},
                         .floatingButton = FloatingButton{.icon = Icons::add, .label = "Neu"}},
                {400, 200});
    for (const double offset : {0.0, 400.0, 700.0, 1111.0}) {
        SCOPED_TRACE(offset);
        scroll.jumpTo(offset);
        stage.settle();
        EXPECT_FALSE(stage.sees("Neu"));
        // The page keeps all of its height.
        EXPECT_EQ(scroll.metrics().viewport, 200);
    }
    scroll.jumpTo(kInfinite);
    stage.settle();
    ASSERT_TRUE(stage.sees("Neu"));
    EXPECT_LE(stage.find(label(29)).rectInWindow().bottom(), stage.rectOf("Neu").top());
}

TEST(ParkedFloat, GivesWayToASurfaceThatTheKeyboardHasReached) {
    // A map 200 high below a field, in a window 260 high: the button, which shows over the map
    // while nothing else lies beneath it, goes once Tab reaches the map, longer than the band
    // above the button, and comes back when the focus has gone back up.
    const Element map = Pressable{.onTap = [] {},
                                  .accessibility = {.role = Role::link, .name = "Karte"},
                                  .child = Focus{.surface = true, .child = SizedBox{{}, 200}}};
    Stage stage(Scaffold{.body = ScrollView{.child = Column{button("Oben"), map, Gap{400}}},
                         .floatingButton = FloatingButton{.icon = Icons::add, .label = "Neu"}},
                {400, 260});
    ASSERT_TRUE(stage.sees("Neu"));
    stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), "Oben");
    stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), "Karte");
    // Gone below the page's edge: while the keyboard is in use, Tab still reaches it there.
    EXPECT_TRUE(stage.settle().find("Neu").clippedRectInWindow().isEmpty());
    stage.press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_FALSE(stage.settle().find("Neu").clippedRectInWindow().isEmpty());
}

TEST(ParkedFloat, APageWithoutAListEndsAboveAFloatThatWouldLieOverWhatCanBeUsed) {
    // Nothing could scroll what lies beneath out from under it: a drawing pad, where ink would be
    // hidden, or a control. A map may lie beneath it, since all of it acts alike.
    int strokes = 0;
    const struct {
        const char* name;
        Element body;
        bool endsAbove;
    } cases[]{
        {"a drawing pad",
         Semantics{{.role = Role::image, .name = "Blatt"},
                   Gestures{.dragsAtOnce = true,
                            .onDragStart = [&strokes](const PointerEvent&) { ++strokes; },
                            .child = SizedBox{kInfinite, kInfinite}}},
         true},
        {"a control", Align{Alignment::bottomRight, SizedBox{120, 60, button("Blatt")}}, true},
        {"a map",
         Semantics{{.role = Role::image, .name = "Blatt"},
                   Focus{.surface = true,
                         .child = Gestures{.onDragStart = [](const PointerEvent&) {},
                                           .child = SizedBox{kInfinite, kInfinite}}}},
         false},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.name);
        Stage stage(
            Scaffold{.body = tried.body,
                     .floatingButton =
                         FloatingButton{.icon = Icons::done, .label = "Fertig", .onTap = [] {}}},
            {400, 300});
        ASSERT_TRUE(stage.sees("Fertig"));
        const QRectF button = stage.rectOf("Fertig");
        const QRectF below = stage.find("Blatt").visibleRectInWindow();
        EXPECT_EQ(below.bottom() <= button.top(), tried.endsAbove) << below.bottom();
    }
    // What is drawn beside the button still reaches the pad.
    Stage stage(
        Scaffold{.body = cases[0].body,
                 .floatingButton =
                     FloatingButton{.icon = Icons::done, .label = "Fertig", .onTap = [] {}}},
        {400, 300});
    const QRectF button = stage.rectOf("Fertig");
    stage.drag({button.left() - 40, button.top() - 20}, {-40, -20});
    EXPECT_EQ(strokes, 1);
}

TEST(ParkedFloat, APageTooLowForItsBandEndsAboveAFloatWhileTabHoldsIt) {
    // In a window 200 high, where the float gives way: Tab after the last control, one longer
    // than the band above the float, brings the float in. Meanwhile the page ends above it, and
    // nothing of that control lies beneath it; back on the control, the page has its room again.
    const auto row = [](int index) {
        return Pressable{.onTap = [] {},
                         .child =
                             SizedBox{kInfinite, index == 3 ? 180.0 : 60.0, Text{label(index)}}};
    };
    Stage stage(Scaffold{.body = ScrollView{.child = Column{times(4, row)}},
                         .floatingButton =
                             FloatingButton{.icon = Icons::add, .label = "Neu", .onTap = [] {}}},
                {400, 200});
    for (int step = 0; step < 4; ++step)
        stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), label(3));
    // On its way in it swings no higher than where it comes to rest, right below the page's end.
    double highest = kInfinite;
    const QObject frames;
    stage.root().frames().frameDone().listen(&frames, [&] {
        if (const Node* focused = stage.root().focus().focused(); focused && focused->isReachable())
            highest = std::min(highest, focused->rectInWindow().top());
    });
    stage.press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), "Neu");
    stage.settle();
    stage.root().frames().frameDone().unlisten(&frames);
    const QRectF button = stage.rectOf("Neu");
    EXPECT_GE(highest, stage.root().focus().focused()->rectInWindow().top() - 0.5);
    ASSERT_FALSE(stage.find("Neu").clippedRectInWindow().isEmpty());
    const QRectF last = stage.find(label(3)).visibleRectInWindow();
    EXPECT_FALSE(last.intersects(button)) << last.bottom() << " over " << button.top();
    stage.press(Qt::SHIFT | Qt::Key_Backtab);
    ASSERT_EQ(stage.focusedName(), label(3));
    stage.settle();
    EXPECT_EQ(stage.find(label(3)).visibleRectInWindow().bottom(), 200);
}

TEST(ScrollView, AFingerScrollsAndFlingsWithoutPressingWhatItStartsOn) {
    ScrollController scroll;
    int taps = 0;
    const Pressable content{.onTap = [&] { ++taps; }, .child = block("x", {}, 9000)};
    Stage stage(ScrollView{.controller = &scroll, .child = content});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto finger = [&] {
        return QTest::touchEvent(stage.window.windowHandle(), screen.get());
    };

    finger().press(0, {100, 500});
    for (const int y : {450, 400, 350}) {
        stage.advance(16ms);
        finger().move(0, {100, y});
    }
    stage.advance(0ms);
    EXPECT_EQ(scroll.offset(), 150);
    finger().release(0, {100, 350});
    stage.settle();
    EXPECT_GT(scroll.offset(), 600);
    EXPECT_EQ(taps, 0);
}

TEST(ScrollView, HandsTheWheelOutwardsAtItsEnd) {
    ScrollController outer;
    const SizedBox inner{.height = 300, .child = ScrollView{.child = block("x", {}, 350)}};
    Stage stage(ScrollView{.controller = &outer, .child = Column{inner, Gap{900}}});
    stage.wheel({100, 100}, 1);
    EXPECT_EQ(outer.offset(), 0);
    stage.wheel({100, 100}, 1);
    EXPECT_EQ(outer.offset(), 96);
}

TEST(LazyList, BuildsOnlyWhatIsNearAndReachesBothEnds) {
    int built = 0;
    int endsReached = 0;
    Stage stage(LazyList{.count = 100'000,
                         .builder = [&](int index) { return ++built, unevenRow(index); },
                         .padding = 10,
                         .onEndReached = [&] { ++endsReached; }});
    EXPECT_LT(built, 20);
    EXPECT_EQ(stage.rectOf(label(0)), QRectF(10, 10, 780, 30));
    EXPECT_EQ(endsReached, 0);

    EXPECT_EQ(stage.press(Qt::Key_End).rectOf(label(99'999)).bottom(), 590);
    EXPECT_LT(stage.texts().size(), 20);
    EXPECT_EQ(stage.press(Qt::Key_Home).rectOf(label(0)).top(), 10);
    stage.press(Qt::Key_End);
    EXPECT_EQ(endsReached, 1);
}

TEST(LazyList, TabFollowsTheRowsWhereverTheListIsScrolledAndBringsThemIntoView) {
    // Every fifth row is a heading without a control, and the rows are of uneven height.
    const auto row = [](int index) {
        return index % 5 == 0 ? unevenRow(index) : Element(button(QString("Fahrt %1").arg(index)));
    };
    Stage stage(Column{button("Aktualisieren"), Expanded{LazyList{.count = 60, .builder = row}}},
                {400, 350});
    const auto inView = [&](const QString& name) {
        const QRectF rect = stage.rectOf(name);
        return rect.top() >= 0 && rect.bottom() <= 350;
    };
    // The controls that show whole, in their order.
    const auto shownWhole = [&] {
        std::vector<int> shown;
        for (int index = 1; index < 60; ++index) {
            const QString name = QString("Fahrt %1").arg(index);
            if (index % 5 != 0 && stage.sees(name) && stage.rectOf(name).top() >= 48 &&
                stage.rectOf(name).bottom() <= 350)
                shown.push_back(index);
        }
        return shown;
    };
    const auto fahrt = [](int index) { return QString("Fahrt %1").arg(index); };
    // Into the list where it is in view, at the first row that shows whole, as in a calendar of
    // years, whose start is far from where the person is; within it, Tab follows the rows.
    stage.wheel({200, 200}, 20).tap("Aktualisieren");
    const std::vector<int> shown = shownWhole();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), fahrt(shown.front()));
    const int before = shown.front() - (shown.front() % 5 == 1 ? 2 : 1);
    EXPECT_EQ(stage.press(Qt::SHIFT | Qt::Key_Backtab).focusedName(), fahrt(before));
    EXPECT_TRUE(inView(fahrt(before)));

    // From a row, wherever the wheel has taken the list since, and past a heading.
    stage.wheel({200, 200}, -40).tap("Aktualisieren");
    stage.press(Qt::Key_Tab).press(Qt::Key_Tab).press(Qt::Key_Tab).press(Qt::Key_Tab);
    ASSERT_EQ(stage.focusedName(), "Fahrt 4");
    EXPECT_EQ(stage.wheel({200, 200}, 30).press(Qt::Key_Tab).focusedName(), "Fahrt 6");
    EXPECT_TRUE(inView("Fahrt 6"));
    EXPECT_EQ(stage.wheel({200, 200}, -30).press(Qt::SHIFT | Qt::Key_Backtab).focusedName(),
              "Fahrt 4");

    // Round the end: backwards from the first control into the list, at its last row in view.
    stage.tap("Aktualisieren");
    const std::vector<int> atStart = shownWhole();
    ASSERT_FALSE(atStart.empty());
    EXPECT_EQ(stage.press(Qt::SHIFT | Qt::Key_Backtab).focusedName(), fahrt(atStart.back()));
    EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(),
              fahrt(atStart.back() + (atStart.back() % 5 == 4 ? 2 : 1)));
}

TEST(LazyList, TabFindsTheFewControlsAmongManyRowsWithout) {
    // Like a chat: messages of text, and far from the end one with an attachment.
    const auto row = [](int index) { return index == 57 ? button("Anhang") : unevenRow(index); };
    const struct {
        const char* what;
        bool reverse;
        int wheel;
    } cases[]{
        {"at its start", false, 0},
        {"scrolled on", false, 25},
        {"reversed", true, 0},
        {"reversed, scrolled on", true, -25},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Stage stage(Column{button("Vorher"),
                           Expanded{LazyList{.count = 80, .builder = row, .reverse = each.reverse}},
                           button("Nachher")},
                    {400, 350});
        stage.wheel({200, 175}, each.wheel).tap("Vorher");
        ASSERT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Anhang");
        const QRectF rect = stage.rectOf("Anhang");
        EXPECT_TRUE(rect.top() >= 0 && rect.bottom() <= 350) << rect.top();
        EXPECT_EQ(stage.press(Qt::Key_Tab).focusedName(), "Nachher");
        EXPECT_EQ(stage.press(Qt::SHIFT | Qt::Key_Backtab).focusedName(), "Anhang");
        EXPECT_EQ(stage.press(Qt::SHIFT | Qt::Key_Backtab).focusedName(), "Vorher");
    }
}

TEST(LazyList, JumpsToARowAndScrollsBackWithoutAJolt) {
    ScrollController scroll;
    scroll.jumpToIndex(700);
    Stage stage(LazyList{.count = 1000, .builder = unevenRow, .controller = &scroll});
    EXPECT_EQ(stage.rectOf(label(700)).top(), 0);
    EXPECT_EQ(scroll.metrics().firstVisible, 700);
    EXPECT_NEAR(stage.wheel({100, 100}, -5).rectOf(label(700)).top(), 480, 1);

    for (const int index : {100, 900}) {
        scroll.animateToIndex(index, 1);
        EXPECT_NEAR(stage.settle().rectOf(label(index)).bottom(), 600, 1);
    }
    scroll.jumpToIndex(999);
    EXPECT_NEAR(stage.settle().rectOf(label(999)).bottom(), 600, 1);
}

TEST(LazyList, AHeaderSticksUntilTheNextPushesItOut) {
    ScrollController scroll;
    Stage stage(LazyList{.count = 200,
                         .builder = [](int index) { return block(label(index), {}, 50); },
                         .isHeader = [](int index) { return index % 20 == 0; },
                         .controller = &scroll});
    scroll.jumpTo(700);
    EXPECT_EQ(stage.rectOf(label(0)).top(), 0);
    scroll.jumpTo(980);
    EXPECT_EQ(stage.rectOf(label(0)).top(), -30);
    scroll.jumpToIndex(45);
    EXPECT_EQ(stage.rectOf(label(40)).top(), 0);
    EXPECT_EQ(stage.rectOf(label(45)).top(), 50);
}

TEST(LazyList, AHeaderPinsOnlyWhereItLeavesItsRowsTheRoom) {
    // Months of 50 over drives of 16 + 50 + 8, as a school's calendar has them, below 262 of
    // other things: a window 350 high leaves the list 88, of which a pinned month would take 50
    // and leave a drive only 38.
    const auto rows = [](int index) -> Element {
        if (index % 10 == 0)
            return block(QString("Monat %1").arg(index / 10), {}, 50);
        return Padding{
            {0, 16, 0, 8},
            Pressable{.onTap = [] {},
                      .child = SizedBox{kInfinite, 50, Text{QString("Fahrt %1").arg(index)}}}};
    };
    const struct {
        int height;
        bool pins;
    } cases[]{{350, false}, {700, true}};
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.height);
        ScrollController scroll;
        Stage stage(Column{block("Oben", {}, 262),
                           Expanded{LazyList{.count = 40,
                                             .builder = rows,
                                             .isHeader = [](int index) { return index % 10 == 0; },
                                             .controller = &scroll}}},
                    {400, tried.height});
        const double top = 262;
        // A jump to a drive puts it below the month only where the month stays.
        scroll.jumpToIndex(15);
        stage.settle();
        EXPECT_EQ(stage.rectOf("Fahrt 15").top() - 16, top + (tried.pins ? 50 : 0));
        EXPECT_EQ(stage.sees("Monat 1"), tried.pins);
        if (tried.pins)
            EXPECT_EQ(stage.rectOf("Monat 1").top(), top);
        // Every drive that Tab reaches shows whole, clear of the month.
        scroll.jumpTo(0);
        stage.settle();
        for (int step = 0; step < 14; ++step) {
            stage.press(Qt::Key_Tab);
            const Node* focused = stage.root().focus().focused();
            ASSERT_NE(focused, nullptr);
            SCOPED_TRACE(stage.focusedName().toStdString());
            EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
        }
        // And where the window comes to be of the other height, as when a bar comes or goes,
        // the focus still shows whole.
        const Node* focused = stage.root().focus().focused();
        ASSERT_NE(focused, nullptr);
        stage.window.resize(400, tried.pins ? 350 : 700);
        stage.settle();
        EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow()) << "resized";
    }
}

TEST(LazyList, AKeyBringsAFocusedRowFromFarAwayBackWholeAndClearOfItsHeader) {
    // Rows of 60 under headers of 40, every tenth row; the window 400 × 600 leaves the header a
    // small part of the view. The wheel takes the focused row far away, beyond rows whose lengths
    // the list has only guessed, and the first key brings it back whole, below the header that
    // sticks once it is there.
    ScrollController scroll;
    const auto row = [](int index) {
        return index % 10 == 0
                   ? block(label(index), {}, 40)
                   : Element(Pressable{.onTap = [] {},
                                       .child = SizedBox{kInfinite, 60, Text{label(index)}}});
    };
    Stage stage(LazyList{.count = 60,
                         .builder = row,
                         .isHeader = [](int index) { return index % 10 == 0; },
                         .controller = &scroll},
                {400, 600});
    for (const double away : {0.0, 3000.0}) {
        SCOPED_TRACE(away);
        scroll.jumpToIndex(25);
        stage.settle();
        Node& focused = stage.find(label(25));
        stage.root().focus().setShowsFocus(true);
        stage.root().focus().setFocus(&focused);
        scroll.jumpTo(away);
        stage.settle();
        stage.press(Qt::Key_Return);
        stage.settle();
        const QRectF shown = stage.find(label(25)).visibleRectInWindow();
        EXPECT_EQ(shown, stage.rectOf(label(25)));
        EXPECT_GE(stage.rectOf(label(25)).top(), stage.rectOf(label(20)).bottom());
    }
}

TEST(LazyList, AChatFollowsNewMessagesOnlyWhileAtItsBottom) {
    const auto chat = [](int count) {
        return LazyList{.count = count,
                        .builder = [count](int index) { return unevenRow(count - index); },
                        .keyOf = [count](int index) { return label(count - index); },
                        .reverse = true};
    };
    Stage stage(chat(40));
    EXPECT_EQ(stage.show(chat(41)).rectOf(label(41)).bottom(), 600);

    const QRectF read = stage.wheel({100, 100}, -4).rectOf(label(33));
    EXPECT_EQ(stage.show(chat(44)).rectOf(label(33)), read);
}

TEST(LazyList, SurvivesShrinkingWhileScrolled) {
    const auto list = [](int count) { return LazyList{.count = count, .builder = unevenRow}; };
    Stage stage(list(500));
    stage.press(Qt::Key_End);
    EXPECT_THAT(stage.show(list(2)).texts(), ElementsAre(label(0), label(1)));
    EXPECT_EQ(stage.rectOf(label(0)).top(), 0);
    EXPECT_THAT(stage.show(list(0)).texts(), testing::IsEmpty());
    EXPECT_EQ(stage.show(list(500)).rectOf(label(0)).top(), 0);
}

TEST(LazyList, AScrollBetweenTwoBuildsNeverAsksForARowThatIsGone) {
    Observable<int> count(100);
    Stage stage(Watch{count, [&] {
                          return LazyList{.count = count.value(), .builder = [&](int index) {
                                              EXPECT_LT(index, count.value());
                                              return unevenRow(index);
                                          }};
                      }});
    stage.press(Qt::Key_PageDown);
    count.set(1);
    stage.window.rebuildAll();
    EXPECT_THAT(stage.wheel({100, 100}, 3).texts(), ElementsAre(label(0)));
}

TEST(PageView, TurnsBySwipeAndControllerAndBuildsNoPageInBetween) {
    PageController pages;
    QSet<int> built;
    QList<int> changes;
    int taps = 0;
    Stage stage(PageView{.count = 10,
                         .builder =
                             [&](int index) {
                                 built << index;
                                 return button(label(index), [&] { ++taps; });
                             },
                         .controller = &pages,
                         .onPageChanged = [&](int index) { changes << index; }});
    EXPECT_THAT(stage.drag({200, 300}, {400, 0}).texts(), ElementsAre(label(0)));
    EXPECT_THAT(stage.drag({600, 300}, {-60, 0}).texts(), ElementsAre(label(0)));
    EXPECT_THAT(stage.drag({600, 300}, {-400, 0}).texts(), ElementsAre(label(1)));
    pages.animateToPage(7);
    EXPECT_EQ(stage.rectOf(label(7)).left(), 8);
    EXPECT_THAT(changes, ElementsAre(1, 7));
    EXPECT_THAT(built, testing::UnorderedElementsAre(0, 1, 7));
    EXPECT_EQ(taps, 0);
}

} // namespace
} // namespace quarn::test
