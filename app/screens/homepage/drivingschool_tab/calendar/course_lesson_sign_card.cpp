/*
 * Lays out a signature card for each participation of a course lesson. Saving goes through
 * savingSignature, which is given the step special to this lesson: linking an image by its id to
 * the participation. The cards share one signer selection, which the state owns.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/course_lesson_sign_card.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/attendance.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/signature/signature_card_wrapper.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class CourseLessonSignState : public State<CourseLessonSignCard> {
    // Sorted once at the start, so rebuilds show the same cards in the same order.
    void init() override { m_participations = participationsBySurname(*props().lesson); }

    Element build() override {
        return SimpleCard{
            .radii = 8,
            .child = Wrap{{.spacing = 12, .runSpacing = 12, .cross = Cross::start},
                          each(m_participations, [this](const auto& one) { return signer(one); })}};
    }

    Element signer(const Ref<entity::CourseLessonStudent>& participation) {
        ApiProvider& api = watch<ApiProvider>();
        // Holds the store by reference but the lesson id and the participation as copies, so that
        // saving does not reach back into this state.
        const auto link = [&api, id = props().lesson->id,
                           participation](Ref<entity::Image> image) -> Task<> {
            co_await api.patchEmployeeCourseLessonStudentSignature(id, participation->studentID,
                                                                   {image->id});
            // Set only after the request has succeeded; if it throws, the participation keeps its
            // former signature.
            participation->edges.signatureStudent = image;
        };
        const auto& student = participation->edges.student;
        return SignatureCardWrapperLegacy{.imageUrl =
                                              pictureUrl(participation->edges.signatureStudent),
                                          .firstname = student ? student->firstname : QString(),
                                          .surname = student ? student->surname : QString(),
                                          .signerKey = participation->studentID,
                                          .selection = &m_signers,
                                          .onSave = savingSignature(api, link)};
    }

    List<entity::CourseLessonStudent> m_participations;
    // The cards get a pointer to it, so it has to live in the state and not in a local of build.
    SignerSelection m_signers;
};

} // namespace

StatePtr CourseLessonSignCard::createState() const {
    return std::make_unique<CourseLessonSignState>();
}

} // namespace quarn
