/*
 * Pins down who shares what: holders of one List see each other's changes, a copy has its own
 * order and length, and lessons can reach their course without a cycle that keeps both alive. The
 * records are changed after being handed out, and the checks then look through the other holders.
 */
#include "app/models/codec.h"
#include "app/models/extensions/course_lessons.h"
#include "app/models/records/courses.h"
#include "app/models/records/logbook.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

static_assert(std::ranges::contiguous_range<List<V2LogbookCar>>);

QString idsOf(const List<V2LogbookCar>& cars) {
    QString ids;
    for (const auto& car : cars)
        ids += car->id;
    return ids;
}

TEST(List, EveryHolderSeesAChangeButACopyDoesNot) {
    V2Logbook logbook;
    const List<V2LogbookCar> holder = logbook.cars;
    for (const char* id : {"c", "a", "x", "b"})
        logbook.cars.append(V2LogbookCar{.id = id});
    // Copies the list but not the cars in it, so renaming a to A shows here too.
    const List<V2LogbookCar> copy = logbook.cars.copy();

    EXPECT_EQ(logbook.cars.removeIf([](const auto& car) { return car->id == "x"; }), 1);
    std::ranges::sort(logbook.cars, {}, &V2LogbookCar::id);
    logbook.cars.insert(1, V2LogbookCar{.id = "n"});
    logbook.cars[0]->id = "A";

    // c a x b loses x, is sorted to a b c, takes n at place 1 and has its first car renamed.
    EXPECT_EQ(idsOf(holder), "Anbc");
    EXPECT_EQ(idsOf(copy), "cAxb");
}

TEST(List, AnAbsentRelationReadsAsEmptyAndCanBeFilled) {
    const auto course = decodeRecord<entity::Course>(R"({"edges":{}})");
    // This refers to the course's own list, so the append below shows in its JSON.
    auto& lessons = course->edges.courseLessons;
    ASSERT_TRUE(lessons.isAbsent());
    EXPECT_EQ(lessons.begin(), lessons.end());
    EXPECT_FALSE(lessons.value(0));

    lessons.append(entity::CourseLesson{.id = "new"});
    EXPECT_EQ(toJson(course)["edges"]["course_lessons"][0]["id"].toString(), "new");
}

TEST(CourseLessons, KnowTheirCourseWithoutLeakingOrRecursing) {
    auto courses = decodeList<entity::Course>(
        R"([{"name":"May","edges":{"course_lessons":[{"id":"1"},{"id":"2"}]}},{"edges":{}}])");
    // Watches the first course without keeping it alive, to tell at the end whether a cycle still
    // holds it.
    const std::weak_ptr<void> course = courses[0].storage();

    auto lessons = getCourseLessonsWithCoursePopulated(courses);
    ASSERT_EQ(lessons.size(), 2);
    EXPECT_EQ(lessons[1]->edges.course.lock(), courses[0]);
    EXPECT_TRUE(toJson(courses)[0]["edges"]["course_lessons"][0]["edges"]["course"].isNull());

    courses.clear();
    // Only the lessons keep the course alive now, so it must go when they do.
    EXPECT_EQ(lessons[1]->edges.course->name, "May");
    lessons.clear();
    EXPECT_TRUE(course.expired());
}

} // namespace
} // namespace quarn
