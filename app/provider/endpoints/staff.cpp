/*
 * Builds the provider's requests about the signed-in user and the employee's colleagues, students
 * and lessons. Each method starts a `Call` with a verb and a relative path, adds a query, a file
 * or a JSON body where there is one, and returns it. The `Call` is given no result type, so the
 * method's return type alone says which record the answer becomes. The methods keep no state and
 * need no order among themselves.
 */
#include "app/models/records/entities.h"
#include "app/models/records/transfer.h"
#include "app/provider/api_provider_base.h"
#include "app/provider/endpoints/call.h"

namespace quarn {

Task<Ref<entity::User>> ApiProviderBase::getUser() {
    return Call(parser(), "GET", "user");
}

Task<List<entity::Course>> ApiProviderBase::getUserCourses() {
    return Call(parser(), "GET", "user/courses");
}

Task<List<entity::DrivingLesson>> ApiProviderBase::getUserDrivingLessons() {
    return Call(parser(), "GET", "user/driving-lessons");
}

Task<Ref<entity::File>> ApiProviderBase::postUserImage(const MultipartFile& file) {
    // The part must be named "file", whatever the picture itself is called.
    return Call(parser(), "POST", "user/image").file("file", file);
}

Task<List<entity::Employee>> ApiProviderBase::getEmployeeColleagues() {
    return Call(parser(), "GET", "employee/colleagues");
}

Task<Ref<EmployeeAppointments>>
ApiProviderBase::getEmployeeColleagueAppointments(const QString& employeeId, const QString& start,
                                                  const QString& end) {
    // `start` and `end` go out as the caller wrote them; neither their format nor their order is
    // checked here.
    return Call(parser(), "GET", ApiPath("employee/colleague") / employeeId / "appointments")
        .query({{"start", start}, {"end", end}});
}

Task<List<entity::Student>> ApiProviderBase::getEmployeeStudents(qint64 offset,
                                                                 const QString& query) {
    // The page size is fixed at 50, so a caller that pages through the students has to advance
    // `offset` to match. Sorting by `created_at` with `sortAsc` off asks for the newest students
    // first. `query` is sent even when it is empty.
    return Call(parser(), "GET", "employee/students")
        .query({{"offset", QString::number(offset)},
                {"pageSize", "50"},
                {"sortAsc", "false"},
                {"sort", "created_at"},
                {"query", query},
                {"idsOnly", "false"},
                {"operation", "read"}});
}

Task<Ref<entity::Student>> ApiProviderBase::getEmployeeStudentDetails(const QString& studentId) {
    return Call(parser(), "GET", ApiPath("employee/student") / studentId / "details");
}

Task<>
ApiProviderBase::patchEmployeeStudentProfilePicture(const QString& studentId,
                                                    const EmployeeStudentPicturePatch& patch) {
    return Call(parser(), "PATCH", ApiPath("employee/student") / studentId / "profile-picture")
        .json(patch);
}

Task<Ref<entity::TrainingCardTopicStudent>> ApiProviderBase::putEmployeeStudentTrainingCard(
    const QString& studentId, const QString& drivingLessonId, const QString& topicId,
    const EmployeeStudentTrainingCardPost& post) {
    // The lesson comes before the fixed segment and the topic after it: "s1", "d2" and "t3" give
    // "employee/student/s1/d2/training-card/t3". All three ids are plain strings, so the compiler
    // does not notice when two are swapped.
    return Call(parser(), "PUT",
                ApiPath("employee/student") / studentId / drivingLessonId / "training-card" /
                    topicId)
        .json(post);
}

Task<Ref<entity::CourseLessonStudent>> ApiProviderBase::putEmployeeCourseLessonStudent(
    const QString& courseLessonId, const QString& studentId, const CourseLessonPatch& patch) {
    // Here the lesson leads and the student follows, the reverse of the training card's path.
    return Call(parser(), "PUT",
                ApiPath("employee/course-lesson") / courseLessonId / "student" / studentId)
        .json(patch);
}

Task<> ApiProviderBase::patchEmployeeCourseLessonStudentSignature(const QString& courseLessonId,
                                                                  const QString& studentId,
                                                                  const SignaturePatch& patch) {
    // One segment below the path that `putEmployeeCourseLessonStudent` writes to; no record comes
    // back.
    return Call(parser(), "PATCH",
                ApiPath("employee/course-lesson") / courseLessonId / "student" / studentId /
                    "signature")
        .json(patch);
}

Task<> ApiProviderBase::patchEmployeeDrivingLessonEmployeeSignature(const QString& drivingLessonId,
                                                                    const QString& employeeId,
                                                                    const SignaturePatch& patch) {
    // The id names the signer. This path and the student's differ only in the word before it, so
    // an id passed to the wrong method still forms a valid path.
    return Call(parser(), "PATCH",
                ApiPath("employee/driving-lesson") / drivingLessonId / "employee" / employeeId /
                    "signature")
        .json(patch);
}

Task<> ApiProviderBase::patchEmployeeDrivingLessonStudentSignature(const QString& drivingLessonId,
                                                                   const QString& studentId,
                                                                   const SignaturePatch& patch) {
    return Call(parser(), "PATCH",
                ApiPath("employee/driving-lesson") / drivingLessonId / "student" / studentId /
                    "signature")
        .json(patch);
}

} // namespace quarn
