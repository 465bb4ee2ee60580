/*
 * Loads a learner's details and shows their calendar once they have come. The state starts the
 * request in `init`, builds the page around whatever `m_body` holds, and rebuilds when the request
 * has ended. Progress, calendar and failure thus share one field, while the bar is there from the
 * start.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_student_appointment_view.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/calendar_data_source.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_simple_day_calendar.h"
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_appointment_view.h"
#include "app/widgets/page/error_screen.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element problem(const QString& message) {
    return ScrollView{.padding = 16, .child = MaxWidth{ErrorCard{message}}};
}

class TeacherStudentAppointmentState : public State<TeacherStudentAppointmentView> {
    void init() override { launch(load()); }

    Task<> load() {
        try {
            const auto details =
                co_await of<ApiProvider>().getEmployeeStudentDetails(props().student->id);
            // An empty result is not an exception, so it needs a message of its own.
            if (details)
                m_body =
                    QuarnSimpleDayCalendar{std::make_shared<StudentCalendarDataSource>(*details)};
            else
                m_body = problem("No student");
        } catch (const std::exception& failure) {
            m_body = problem(QString("Error: ") + failure.what());
        }
        // Runs after success and failure alike, as assigning `m_body` does not by itself replace
        // the spinner.
        rebuild();
    }

    // `props()` is the page itself, so a refresh puts up a new one, whose state loads again.
    Element build() override {
        return Scaffold{.appBar =
                            personCalendarBar(*this, StudentName::name(*props().student), props()),
                        .body = m_body};
    }

    Element m_body = Center{CircularProgress{}};
};

} // namespace

StatePtr TeacherStudentAppointmentView::createState() const {
    return std::make_unique<TeacherStudentAppointmentState>();
}

} // namespace quarn
