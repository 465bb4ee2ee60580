/*
 * Checks the pure calculations behind the question screen: which layout a window gets, the sizes
 * inside it, the page dots, the option labels and the exam caption. Each takes plain values and
 * returns plain values, so no widget or clock is needed. Many inputs sit on either side of a
 * limit, so changing a threshold should show up here first.
 */
#include "app/models/records/catalog.h"
#include "app/models/records/learning_sessions.h"
#include "app/models/records/profile.h"
#include "app/screens/question/options/option_controls.h"
#include "app/screens/question/page/exam_caption.h"
#include "app/screens/question/page/page_layout.h"
#include "app/screens/question/page_dots.h"

namespace quarn {
namespace {

TEST(PageLayout, FollowsTheWindow) {
    using enum PageLayout;
    // Widths 1000 and 1001 part the sliding panel from the desktop, and heights 599 and 600 part
    // the phone from it. 1400 by 800 is exactly 1.75 times as wide as high and still stacks; one
    // pixel wider or lower goes side by side.
    const std::pair<QSizeF, PageLayout> cases[] = {
        {{900, 1200}, slidingPanel},
        {{1000, 1000}, slidingPanel},
        {{1001, 1200}, desktopStacked},
        {{1200, 599}, phone},
        {{400, 350}, phone},
        {{1200, 600}, desktopSideBySide},
        {{1400, 800}, desktopStacked},
        {{1401, 800}, desktopSideBySide},
        {{1400, 799}, desktopSideBySide},
    };
    for (const auto& [window, layout] : cases)
        EXPECT_EQ(choosePageLayout(window, false), layout)
            << window.width() << "x" << window.height();
    // The flag overrides the window, which gave the sliding panel in the first case.
    EXPECT_EQ(choosePageLayout({900, 1200}, true), officialExam);
}

TEST(PageLayout, TheSlidingPanelStartsJustUnderThePicture) {
    const QSizeF page(800, 1144);
    // Fitted to the page width of 800, the picture is 533.33 high, which leaves 1144 - 533.33 =
    // 610.67 for the panel.
    const QSizeF picture(945, 630);
    // A content height of 500 is less than the room under the picture, so the panel starts fully
    // open and needs no stop in between.
    const auto roomy = SlidingPanelMetrics::of(page, picture, 500);
    EXPECT_EQ(roomy.collapsed, 100);
    EXPECT_NEAR(roomy.open, 610.67, 0.01);
    EXPECT_EQ(roomy.start, 1);
    EXPECT_FALSE(roomy.snapPoint);

    // With 900 the content outgrows that room, so the start becomes a middle stop. Without speed
    // the panel settles at the nearest stop; a speed of 900 carries it to the next one up.
    const auto full = SlidingPanelMetrics::of(page, picture, 900);
    EXPECT_EQ(full.open, 900);
    EXPECT_NEAR(full.heightAt(full.start), 610.67, 0.01);
    EXPECT_EQ(full.restingPosition(0.2, 0), 0);
    EXPECT_EQ(full.restingPosition(0.7, 0), full.start);
    EXPECT_EQ(full.restingPosition(0.2, 900), full.start);
    EXPECT_EQ(full.restingPosition(0.7, 900), 1);

    // Content higher than the page is capped at 1144. Without a picture the panel starts at the
    // same height, but a released panel stays where it is.
    const auto bare = SlidingPanelMetrics::of(page, std::nullopt, 2000);
    EXPECT_EQ(bare.open, 1144);
    EXPECT_NEAR(bare.heightAt(bare.start), 610.67, 0.01);
    EXPECT_EQ(bare.restingPosition(0.2, 900), 0.2);
}

TEST(PageLayout, TheOfficialScreenScalesWithTheHeight) {
    const OfficialLayoutMetrics full({1920, 1080});
    EXPECT_DOUBLE_EQ(full.topHeight, 298.2);
    EXPECT_EQ(full.answers, QSizeF(1824, 621.25));
    // The margins do not simply halve with the window: they take 96 of the width at full size and
    // 56 at half, which fits a fixed 16 plus a scaled 80.
    EXPECT_EQ(OfficialLayoutMetrics({960, 540}).answers, QSizeF(904, 274.75));
}

TEST(PageDots, KeepTheCurrentPageInTheMiddle) {
    // Whole offsets are resting states and halves lie midway between two of them. At 2.5 the two
    // middle dots share the emphasis, (1 + 1.3) / 2 = 1.15, and the row has moved 9 to the left.
    // The sixth dot is the page about to enter, absent at offset 9 because no page follows.
    const struct {
        int count;
        double offset;
        int first;
        double firstX;
        std::vector<double> scales;
    } cases[] = {
        {3, 1, 0, 9, {1, 1.3, 1}},
        {10, 0, 0, 9, {1.3, 1, 1, 1, 0.66, 0}},
        {10, 2.5, 0, 0, {0.5, 0.83, 1.15, 1.15, 0.83, 0.33}},
        {10, 4, 2, 9, {0.66, 1, 1.3, 1, 0.66, 0}},
        {10, 6.5, 4, 0, {0.33, 0.83, 1.15, 1.15, 0.83, 0.5}},
        {10, 9, 5, 9, {0.66, 1, 1, 1, 1.3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offset);
        const auto dots = CustomScrollingDotsEffect::dots(each.count, each.offset);
        std::vector<double> scales;
        for (const auto& dot : dots)
            scales.push_back(dot.scale);
        // Pointwise also requires equal lengths, so the number of dots is checked too.
        EXPECT_THAT(scales, testing::Pointwise(testing::DoubleNear(1e-9), each.scales));
        EXPECT_EQ(dots.front().page, each.first);
        EXPECT_EQ(dots.front().centerX, each.firstX);
    }
}

TEST(OptionLabels, UseACommaAndNameTheStandard) {
    EXPECT_EQ(speedLabel(1), "1,0x (Standard)");
    EXPECT_EQ(speedLabel(1.25), "1,25x");
    EXPECT_EQ(speedLabel(2), "2,0x");
    // 0.6 + 0.8 / 6 is about 0.733, which a font size shows with one decimal, while the speed
    // above keeps both of 1.25.
    EXPECT_EQ(fontSizeLabel(0.6 + 0.8 / 6), "0,7x");
    EXPECT_EQ(fontSizeLabel(0.6 + 3 * (1.4 - 0.6) / 6), "1,0x (Standard)");
}

TEST(ExamCaption, NamesCandidateModulesAndCatalogue) {
    const auto version = [](int year, bool selected) {
        return makeRef(V2QuestionCatalogVersion{.validFrom = DateTime::vienna(QDate(year, 3, 1)),
                                                .selected = selected});
    };
    const auto model = [](qint64 id, const char* abbreviation) {
        return makeRef(V2ExamModel{.id = id, .abbreviations = {{"de", abbreviation}}});
    };
    const List<V2QuestionCatalog> catalogs{
        V2QuestionCatalog{.versions = {version(2020, false)}, .examModels = {model(1, "AM")}},
        V2QuestionCatalog{.versions = {version(2023, false), version(2024, true)},
                          .examModels = {model(2, "GW"), model(3, "B")}}};
    const Ref<V2Student> learner = V2Student{.firstname = "Lena", .surname = "Moser"};
    const auto line = [](const ExamCaption& caption) {
        return QStringList{caption.name, caption.modules, caption.catalogDate}.join('|');
    };

    const Ref<V2LearningSession> session = V2LearningSession{
        .student = V2ExamComputerLearningSessionStudent{.firstname = "Jan", .surname = "Huber"},
        .examModelIDs = {3, 2}};
    // The session's own student takes precedence over the learner. The modules follow the order of
    // examModelIDs, and the date is that of the selected version in the catalogue holding them.
    EXPECT_EQ(line(ExamCaption::of(session, learner, catalogs)), "Jan Huber|B, GW|01.03.2024");
    // Without a session the date comes from the first catalogue, even though its version is not
    // selected.
    EXPECT_EQ(line(ExamCaption::of({}, learner, catalogs)), "Lena Moser||01.03.2020");
    EXPECT_EQ(line(ExamCaption::of(V2LearningSession{.examModelIDs = {1}}, {}, catalogs)), "|AM|");
    EXPECT_EQ(line(ExamCaption::of({}, {}, {})), "||");
}

} // namespace
} // namespace quarn
