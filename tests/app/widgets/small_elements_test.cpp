/*
 * Checks small widgets, partly through plain functions and partly on a WidgetStage, which shows a
 * widget tree, takes taps and gives back texts, rectangles and screenshots. A test that needs a
 * stage builds its own, so no widget state passes from one test to the next. After a change of
 * theme or data the tests call settle() before they read the screen. Legibility is measured as a
 * contrast ratio, which leaves the palette free to change.
 */
#include "app/platform/qr_reader.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/pictures/qr_code.h"
#include "app/widgets/pulsating_widget.h"
#include "app/widgets/questions/answer_colors.h"
#include "app/widgets/questions/question_answer_box.h"
#include "app/widgets/selectable_card.h"
#include "app/widgets/streamable_badge.h"
#include "tests/support/waiting.h"
#include "tests/support/widget_stage/widget_stage.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

TEST(Avatar, TakesInitialsAndColourFromTheName) {
    // Two words give the first letter of each, and a third is ignored. One word gives up to two
    // letters of its own, blanks alone give "?", and a double space makes "abc  def" read like the
    // single word "abc".
    const std::pair<QString, QString> rows[] = {{"abc def", "AD"},  {" abc", "AB"},
                                                {"a", "A"},         {"  ", "?"},
                                                {"abc  def", "AB"}, {"özge ünal x", "ÖÜ"}};
    for (const auto& [name, initials] : rows)
        EXPECT_EQ(getInitials(name), initials);
    // Pins exact ARGB values, alpha first, so a change in how a name is turned into a colour shows
    // up here.
    EXPECT_EQ(nameToColor("abc").rgba(), 0xFFFF6E40);
    EXPECT_EQ(nameToColor("abc def").rgba(), 0xFFFF3B30);
}

TEST(Avatar, FallsBackOnInitialsWithoutAUsablePicture) {
    WidgetStage app(Row{AvatarCircle{"Lena Maier", "https://example.org/null"},
                        AvatarCircle{"Tom Berg", "broken"}});
    app.waitFor("LM").waitFor("TB");
}

TEST(VerdictColor, ReadsOnEveryBackgroundAndCarriesReadableText) {
    // The last two set only their colours and keep the defaults for the rest of the theme.
    const Theme themes[] = {Theme{},
                            Theme::dark(),
                            {.colors = Theme::dark().colors.toOled()},
                            {.colors = ColorScheme::fromSeed(Colors::teal, Brightness::light)}};
    for (const Theme& theme : themes) {
        for (const bool highContrast : {false, true}) {
            for (const bool correct : {false, true}) {
                const QColor verdict = verdictColor(theme, highContrast, correct);
                const auto where = QString("%1 %2 %3")
                                       .arg(theme.colors.surface.name())
                                       .arg(highContrast)
                                       .arg(correct)
                                       .toStdString();
                // 4.5 is the WCAG AA minimum for normal text. The verdict colour must reach it as
                // the ground under onVerdictColor() and also as the foreground on cards and on the
                // page, in each of the 16 combinations.
                EXPECT_GE(contrastRatio(verdict, onVerdictColor(theme)), 4.5) << where;
                EXPECT_GE(contrastRatio(verdict, theme.cardColor()), 4.5) << where;
                EXPECT_GE(contrastRatio(verdict, theme.scaffoldColor()), 4.5) << where;
            }
        }
    }
}

TEST(StreamableBadge, CountsTheNotificationsOfItsTopics) {
    const StreamableBadge badge{.topics = {ParsedRemoteMessageTopic::chat},
                                .child = Icon{Icons::chat}};
    WidgetStage app(Center{badge});
    EXPECT_TRUE(app.texts().isEmpty());
    // Id 0 gets the topic learn_reminder and ids 1 to 12 get chat, so a badge that ignored the
    // topic would show 13.
    for (int id = 0; id < 13; ++id)
        app.api.addNotification(makeRef(V2Notification{
            .id = QString::number(id), .notificationTopic = id ? "chat" : "learn_reminder"}));
    EXPECT_EQ(app.settle().texts(), QStringList{"12"});

    // The same topics and child with the first member false: the number goes although the twelve
    // chat notifications were never removed.
    app.show(Center{StreamableBadge{false, badge.topics, badge.child}});
    EXPECT_TRUE(app.texts().isEmpty());
}

TEST(SelectableIconCard, ReportsTheOppositeOfItsState) {
    std::optional<bool> reported;
    WidgetStage app(SelectableIconCard{
        .icon = Icons::star, .text = "Auto", .selected = true, .onChanged = [&](bool selected) {
            reported = selected;
        }});
    // The card does not flip itself. The tap only reports false through onChanged, and the control
    // stays selected because nobody shows a card with the new value.
    EXPECT_EQ(app.tap("Auto").control("Auto").selected, true);
    EXPECT_EQ(reported, false);
}

TEST(PulsatingWidget, PulsesThreeTimesAfterItsDelay) {
    Anchor box;
    WidgetStage app(
        Center{PulsatingWidget{.child = Anchored{&box, Box{.width = 100, .height = 100}}}});
    // Moves the clock first and measures afterwards. The times add up, so the four checks look at
    // 1499, 1850, 3250 and 3950 ms.
    const auto widthAfter = [&](Milliseconds time) {
        return app.advance(time), box->rectInWindow().width();
    };
    EXPECT_EQ(widthAfter(1499ms), 100);
    // The figures fit pulses of 700 ms that start at 1500 ms: the first peaks at 1850, the third
    // at 3250 and ends at 3600. At 3950 a fourth would peak, so a width of 100 there shows that it
    // stopped.
    EXPECT_NEAR(widthAfter(351ms), 120, 2);
    EXPECT_NEAR(widthAfter(1400ms), 120, 4);
    EXPECT_EQ(widthAfter(700ms), 100);
    EXPECT_FALSE(app.window.frames().isAnimating());
}

TEST(QrCode, CanBeReadFromTheScreenInADarkTheme) {
    const QString text = "QUARN_Übung-01_HANDOFF";
    // The odd width leaves 221 px beside an item of 180, so its centred left edge falls on 110.5,
    // between two pixels.
    WidgetStage app(Scaffold{.body = Center{QrCode{text, 180}}}, {401, 350});
    app.window.setTheme(Theme::dark());
    EXPECT_EQ(await(readQrCode(app.settle().screenshot())), text);
    // The counter-check: an empty page must give no reading, so the text above did come from the
    // picture.
    EXPECT_FALSE(await(readQrCode(app.show(Scaffold{}).screenshot())));
}

TEST(QuestionAnswerBox, ItsEdgeAndItsSelectionStandOutInEveryTheme) {
    const std::pair<const char*, Theme> themes[] = {
        {"light", Theme{}},
        {"dark", Theme::dark()},
        {"OLED", {.colors = Theme::dark().colors.toOled()}},
    };
    for (const auto& [name, theme] : themes) {
        SCOPED_TRACE(name);
        const Callback use = [] {};
        WidgetStage app(
            Scaffold{.body =
                         Padding{16, Column{{.spacing = 16},
                                            QuestionAnswerBox{.text = "Aus", .onTap = use},
                                            QuestionAnswerBox{
                                                .text = "An", .selected = true, .onTap = use}}}},
            {400, 350});
        app.window.setTheme(theme);
        const QImage shot = app.settle().screenshot();
        const QRectF off = app.rectOf("Aus");
        // The box begins 8 px before its text, and the page 4 px before that.
        const int y = int(off.center().y());
        const QColor page = shot.pixelColor(int(off.left()) - 12, y);
        const QColor inside = shot.pixelColor(int(off.left()) - 4, y);
        // 1 is the lowest contrast ratio there is, that of two equal colours.
        double edge = 1;
        // Looks at the four pixels around the expected edge. The smaller of the two ratios counts,
        // so a pixel must stand out from the page and from the inside alike: 5 against one and 1.2
        // against the other counts as 1.2. One good pixel is enough, which allows for a thin line.
        for (int x = int(off.left()) - 10; x <= int(off.left()) - 7; ++x)
            edge = std::max(edge, std::min(contrastRatio(shot.pixelColor(x, y), page),
                                           contrastRatio(shot.pixelColor(x, y), inside)));
        EXPECT_GE(edge, kEdgeContrast);
        const QRectF on = app.rectOf("An");
        // Compares the fill of the selected box with that of the unselected one, at the same
        // distance from their texts.
        EXPECT_GE(contrastRatio(shot.pixelColor(int(on.left()) - 4, int(on.center().y())), inside),
                  kEdgeContrast);
    }
}

} // namespace
} // namespace quarn::test
