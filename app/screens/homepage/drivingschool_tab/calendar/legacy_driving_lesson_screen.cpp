/*
 * Builds the page of a driving lesson: vehicles and start location as details and pictures and,
 * for employees, the note and the signatures. The state makes a LessonPage and lets its add
 * methods append to it, so the order of their calls puts vehicles before the location. Instructors
 * and learners are separate components, but work on the one signer selection that the state owns.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/legacy_driving_lesson_screen.h"

#include "app/models/features.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/driving_lesson_student_block.h"
#include "app/screens/homepage/drivingschool_tab/calendar/lesson_page.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/signature/signature_card_wrapper.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// One instructor's signature.
struct DrivingLessonEmployeeScreen {
    Ref<entity::DrivingLesson> lesson;
    Ref<entity::DrivingLessonEmployee> participation;
    // Not owned: it points to the selection in the page's state, which the learners' blocks use
    // too.
    SignerSelection* signers = nullptr;

    Element build(Context& context) const {
        ApiProvider& api = context.watch<ApiProvider>();
        // Copies the lesson id and the participation, so that saving later does not depend on this
        // component still being there.
        const auto link = [&api, id = lesson->id,
                           participation = participation](Ref<entity::Image> image) -> Task<> {
            co_await api.patchEmployeeDrivingLessonEmployeeSignature(id, participation->employeeID,
                                                                     {image->id});
            // Reached only when the request has succeeded, so a failure keeps the former
            // signature.
            participation->edges.signatureEmployee = image;
        };
        // May be null; the names then become empty strings, while the signer's key comes from the
        // participation itself.
        const auto& employee = participation->edges.employee;
        return SignatureCardWrapperLegacy{.imageUrl =
                                              pictureUrl(participation->edges.signatureEmployee),
                                          .firstname = employee ? employee->firstname : QString(),
                                          .surname = employee ? employee->surname : QString(),
                                          .signerKey = participation->employeeID,
                                          .selection = signers,
                                          .onSave = savingSignature(api, link)};
    }
};

class LegacyDrivingLessonState : public State<LegacyDrivingLessonScreen> {
    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        // The methods below dereference the lesson without a check, so this has to stay ahead of
        // them.
        if (!lesson())
            return ErrorScreen{"Lesson is null"};
        LessonPage page{.heading = intl("Fahrstunde"),
                        .appointment = props().appointment,
                        .participants = when(api.isEmployee(), [this] { return participants(); })};
        if (isShownToUser(api, Features::drivingLessonVehicles))
            addVehicles(page);
        if (isShownToUser(api, Features::drivingLessonLocation))
            addLocation(page);
        return page;
    }

    // Gathers the plates into one row and adds a picture for each vehicle that has a preview.
    // Plates "A 1" and "B 2" give the row "A 1, B 2"; if only the second has a preview, there is
    // one picture, with "B 2".
    void addVehicles(LessonPage& page) const {
        QStringList plates;
        for (const auto& vehicle : lesson()->edges.vehicles) {
            plates.append(vehicle->licensePlate.value_or(QString()));
            // plates.last() is the plate appended just above, so the picture gets its own
            // vehicle's plate even when earlier vehicles had no picture.
            if (const QString url = pictureUrl(vehicle->edges.appPreview); !url.isEmpty())
                page.pictures.push_back({plates.last(), url});
        }
        if (!plates.isEmpty())
            page.details.push_back(lessonDetail(Icons::directionsCar, plates.join(", ")));
    }

    void addLocation(LessonPage& page) {
        const auto& location = lesson()->edges.startLocation;
        // The maps button has precedence. Only when there is none does the location's name take
        // its place, and a missing location or an empty name adds no row.
        if (const Element button = mapsButton(*this, location))
            page.details.push_back(button);
        else if (location && !location->name.isEmpty())
            page.details.push_back(lessonDetail(Icons::map, location->name));
        // Stands outside the branches, so the picture does not depend on whether a button, a name
        // or nothing was added.
        addLocationPicture(page.pictures, location);
    }

    Element participants() {
        // A function rather than a finished element, because employeeInfo may be dereferenced only
        // when it is set.
        const auto note = [this] {
            return Padding{{0, 8, 0, 0},
                           SimpleCard{.title = intl("Fahrstunden Notiz"),
                                      .radii = 8,
                                      .child = Text{*lesson()->employeeInfo}}};
        };
        const Column instructors{
            {.spacing = 8, .cross = Cross::start},
            Text{intl("Fahrlehrer"), TextStyle::headlineSmall},
            each(lesson()->edges.drivingLessonEmployees, [this](const auto& participation) {
                // Hands on the address of m_signers, as the learners' blocks do, so that all
                // signers of the lesson share one selection.
                return DrivingLessonEmployeeScreen{lesson(), participation, &m_signers};
            })};
        const auto learner = [this](const auto& participation) {
            return DrivingLessonStudentBlock{lesson(), participation, &m_signers};
        };
        return Column{
            when(lesson()->employeeInfo, note),
            Gap{16},
            // Narrower than the cards above, but on their left edge rather than off it.
            Align{Alignment::topLeft,
                  SizedBox{.width = optimalMaxScreenWidth,
                           .child = Column{{.spacing = 16},
                                           instructors,
                                           each(lesson()->edges.drivingLessonStudents, learner)}}},
        };
    }

    // Refers into the props without a copy and may be null, which build rules out first.
    const Ref<entity::DrivingLesson>& lesson() const { return props().appointment.drivingLesson; }

    // Lives in the state so that its address stays the same over rebuilds, as the components hold
    // a plain pointer to it.
    SignerSelection m_signers;
};

} // namespace

StatePtr LegacyDrivingLessonScreen::createState() const {
    return std::make_unique<LegacyDrivingLessonState>();
}

} // namespace quarn
