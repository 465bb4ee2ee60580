/*
 * Checks the pure rules behind the chat, the opening hours, map coordinates and rating colours,
 * with no window or server. Each test builds its input in place and shares nothing with the
 * others. Several go through a table of cases around the exact border where an answer changes, so
 * a moved border shows up as a failing row.
 */
#include "app/geo/coordinate_text.h"
#include "app/models/extensions/compartments.h"
#include "app/models/records/chat.h"
#include "app/models/records/learning_algorithm.h"
#include "app/screens/homepage/drivingschool_tab/chat/chat_timeline.h"
#include "app/screens/homepage/drivingschool_tab/contact/opening_hours.h"
#include "app/screens/homepage/drivingschool_tab/tabs/practical_tab.h"
#include "app/widgets/map/clickable_dynamic_map.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using namespace std::chrono_literals;

// 359 seconds keep two messages together and 360 part them. Office and teacher differ as senders
// but share a group, because neither is "me". From 23:58 to 00:01 the day changes: the newer
// message shows its name again, yet the older one does not end its group.
TEST(ChatTimeline, AGroupEndsWithAnotherSideOrAPause) {
    const DateTime ten = DateTime::local({2025, 3, 12}, {10, 0});
    const DateTime late = DateTime::local({2025, 3, 12}, {23, 58});
    const struct {
        const char *olderSender, *newerSender;
        DateTime older, newer;
        bool olderEndsGroup, newerShowsName, newerStartsDay;
    } cases[] = {
        {"me", "me", ten, ten + 359s, false, false, false},
        {"me", "me", ten, ten + 360s, true, true, false},
        {"office", "teacher", ten, ten + 1min, false, false, false},
        {"office", "me", ten, ten + 1min, true, true, false},
        {"office", "office", late, late + 3min, false, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Messages stand newest first, so index 0 is the newer row and index 1 the older.
        const ChatTimeline chat{
            {V2ChatMessage{.senderID = row.newerSender, .createdAt = row.newer},
             V2ChatMessage{.senderID = row.olderSender, .createdAt = row.older}},
            "me"};
        EXPECT_EQ(chat.endsGroup(1), row.olderEndsGroup);
        EXPECT_EQ(chat.showsName(0), row.newerShowsName);
        EXPECT_EQ(chat.startsDay(0), row.newerStartsDay);
        EXPECT_TRUE(chat.endsGroup(0) && chat.showsName(1) && chat.startsDay(1));
    }
}

TEST(ChatTimeline, FindsTheOldestUnreadMessageAndNumbersThePictures) {
    const auto picture = [](const char* url) {
        return V2ChatMessage{.type = MessageType::image, .image = V2Image{.url = url}};
    };
    // Index 1 is an image message without an image, so it is not counted: message 2 is picture 1.
    // Counting from the old end, 4 is the learner's own and 3 is read, which makes 2 the oldest
    // unread. Picture 5 does not exist and leads to message 0.
    const ChatTimeline chat{{picture("new"), V2ChatMessage{.type = MessageType::image},
                             picture("old"), V2ChatMessage{.status = MessageStatus::read},
                             V2ChatMessage{.senderID = "me"}},
                            "me"};
    EXPECT_EQ(chat.firstUnread(), 2);
    EXPECT_EQ(ChatTimeline{}.firstUnread(), -1);
    EXPECT_THAT(chat.pictures(), testing::ElementsAre("new", "old"));
    EXPECT_EQ(chat.indexToImageIndex(2), 1);
    EXPECT_EQ(chat.imageIndexToMessageIndex(1), 2);
    EXPECT_EQ(chat.imageIndexToMessageIndex(5), 0);
}

TEST(OpeningHours, BothEndsAreOpenAndWhatCannotBeReadIsClosed) {
    const auto table = parseOpeningHours(
        "Mo, Di|12|09:30 - 12:00;Mi|3|geschlossen;Do|4|9 - 12;Fr|5|18:00 - 08:00");
    const struct {
        int weekday;
        QTime time;
        bool isOpen;
    } cases[] = {
        {1, {9, 29}, false}, {1, {9, 30}, true},  {2, {12, 0}, true},  {2, {12, 1}, false},
        {3, {10, 0}, false}, {4, {10, 0}, false}, {5, {19, 0}, false}, {6, {10, 0}, false},
    };
    // 9 March 2025 is a Sunday, so adding weekday 1 gives Monday the 10th.
    for (const auto& row : cases)
        EXPECT_EQ(isCurrentlyOpen(table, {QDate(2025, 3, 9 + row.weekday), row.time}), row.isOpen)
            << &row - cases;
}

TEST(Coordinates, AreTwoNumbersOnEarth) {
    EXPECT_EQ(parseLatLng("47.07, 15.44"), (LatLng{47.07, 15.44}));
    for (const char* text : {"47,07,15,44", "47.07", "Graz, 8010", "nan,1", "1,inf", "8010,12", ""})
        EXPECT_FALSE(parseLatLng(text)) << text;
    // A whole number keeps one decimal: 47 becomes 47.0.
    EXPECT_TRUE(buildUniversalMapsUrl({47, 15.5}).endsWith("/maps/search/?api=1&query=47.0,15.5"));
}

TEST(RatingColor, RunsFromTheLowestLevelToTheHighest) {
    V2LearningAlgorithm algorithm;
    EXPECT_EQ(ratingColor(algorithm, 3, {}).name(), "#9e9e9e");
    for (const char* color : {"#ff0000", "#ff8800", "#00ff00"})
        algorithm.compartments.append(
            V2LearningAlgorithmCompartment{.type = "compartment", .colorLight = color});
    const QList<QColor> highestFirst =
        DrivingSchoolColors::regularCompartmentsColors(algorithm, {});
    // The list is highest first, so index 2 is the lowest level. A rating of 5 stays at the
    // highest.
    const std::pair<double, int> cases[] = {{0, 2}, {1.9, 2}, {2, 1}, {3.5, 0}, {5, 0}};
    for (const auto& [rating, level] : cases)
        EXPECT_EQ(ratingColor(algorithm, rating, {}), highestFirst[level]) << rating;
}

} // namespace
} // namespace quarn
