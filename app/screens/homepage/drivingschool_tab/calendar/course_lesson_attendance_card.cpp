/*
 * Builds the attendance list of a course lesson and the page that its scan button opens. A tick
 * launches a request; the answer is recorded in the shared lesson and the store's listeners are
 * told, which rebuilds the card because it watches the store. The rows hold no value of their own
 * here, but take it from the participation at each build.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/course_lesson_attendance_card.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/attendance.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr char kScanTitle[] = "Anwesenheit scannen";

// Takes the lesson and the id by value, since the coroutine goes on after the tap handler has
// returned. The store is a reference and has to outlive the request.
Task<> updateStudentPresence(ApiProvider& api, Ref<entity::CourseLesson> lesson, QString studentId,
                             bool isPresent) {
    try {
        // A change by hand sends checkedViaQrCode as false, also when it withdraws the presence of
        // a learner who was scanned.
        const auto answer = co_await api.putEmployeeCourseLessonStudent(
            lesson->id, studentId, {.present = isPresent, .checkedViaQrCode = false});
        // Reached only with an answer: a request that throws skips this and the notification, so
        // the record, and with it the box, stays as it was.
        recordPresence(*lesson, answer);
        api.notifyListeners();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

Element avatarOf(const Ref<entity::Student>& student) {
    return AvatarCircle{student ? StudentName::name(*student) : "???",
                        student ? pictureUrl(student->edges.profilePicture) : QString(), 2.0 / 3};
}

} // namespace

Element CourseLessonAttendanceCard::build(Context& context) const {
    ApiProvider& api = context.watch<ApiProvider>();
    const auto row = [&](const Ref<entity::CourseLessonStudent>& participation) {
        // Both flags are needed, so a learner who is marked absent shows no note about the scan
        // even if the other flag is set.
        const bool wasScanned = participation->present && participation->checkedViaQrCode;
        return CheckboxListTile{
            .leading = avatarOf(participation->edges.student),
            .title = attendeeTitle(*participation, DateTime::now().localDate()),
            .subtitle = wasScanned ? "Mittels QR-Code eingetragen" : "",
            .value = participation->present,
            .onChanged = [&api, lesson = lesson, id = participation->studentID](bool isPresent) {
                // The handler runs long after this build, so it works on its own copies of the
                // lesson and the id; the participation is only a reference here.
                launch(updateStudentPresence(api, lesson, id, isPresent));
            }};
    };
    const FilledButton scan{.label = kScanTitle, .icon = Icons::qrCode, .onTap = [&context] {
                                context.navigator().push(CourseLessonAttendanceScanner{});
                            }};
    return SimpleCard{.title = intl("Anwesenheit"),
                      .radii = 8,
                      .padding = Insets(0, 0, 0, 16),
                      .child = Column{each(participationsBySurname(*lesson), row), Gap{4},
                                      Padding{{16, 0}, Row{{.main = Main::end}, scan}}}};
}

Element CourseLessonAttendanceScanner::build(Context& context) const {
    // The shade over a light page is grey, on which the text is black.
    const QColor shade = argb(0x73000000);
    // Alpha 0x73 is 115 of 255, about 45 %, so the page shows through and has to be blended in
    // before the text colour is chosen.
    const Text help{"Bitte deine Schüler in die Quarn Einstellungen zu gehen und "
                    "\"Kursanwesenheit\" anzudrücken",
                    {.color = readableOn(alphaBlend(shade, context.theme().scaffoldColor()))},
                    TextAlign::center};
    return Scaffold{
        .appBar = SimpleAppBar{.title = Text{kScanTitle}},
        .body =
            Padding{16, MaxWidth{Box{.color = shade, .radii = 8, .padding = 8, .child = help}}}};
}

} // namespace quarn
