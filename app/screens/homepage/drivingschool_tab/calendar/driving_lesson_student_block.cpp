/*
 * Shows one learner's name and signature card at once and loads the learner's details in the
 * background; from these come the student card and the topics of the training cards. A change on a
 * training card passes through that card's debouncer to the backend, and the answer goes into the
 * topic's history before the store's listeners are told. Closing the block flushes the debouncers,
 * so that a value still waiting is not lost.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/driving_lesson_student_block.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/calendar/training_card.h"
#include "app/screens/homepage/drivingschool_tab/calendar/training_topics.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/screens/homepage/drivingschool_tab/teacher/student_view.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/signature/signature_card_wrapper.h"
#include "core/debouncer.h"
#include "core/log.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using Participation = Ref<entity::DrivingLessonStudent>;
using TopicLink = Ref<entity::EducationPathStepTrainingCardTopic>;

/// Belongs to the store, so that a value sent while the page closes still arrives.
Task<> saveTrainingValue(ApiProvider& api, Participation participation, TopicLink link,
                         qint64 amount) {
    try {
        const auto answer = co_await api.putEmployeeStudentTrainingCard(
            participation->studentID, participation->drivingLessonID, link->trainingCardTopicID,
            {.amount = amount});
        // Comes before the notification, so that the rebuild it sets off already finds the new
        // entry. A failed request skips both and shows a dialog instead.
        addToHistory(*link->edges.trainingCardTopic, answer);
        api.notifyListeners();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

class DrivingLessonStudentState : public State<DrivingLessonStudentBlock> {
    void init() override { launch(loadData()); }

    // Sends what is still waiting rather than dropping it. This works at so late a point because
    // the waiting calls use nothing of this state.
    void dispose() override {
        for (auto& [link, debouncer] : m_debouncers)
            debouncer.flush();
    }

    Task<> loadData() {
        try {
            setState(m_details,
                     co_await api().getEmployeeStudentDetails(participation()->studentID));
        } catch (const std::exception& failure) {
            // A failure is only logged: m_details stays null, the signature card remains, and the
            // student card and training cards do not appear.
            logDebug(QString("Could not load a learner's details: ") + failure.what());
        }
        const std::optional<QString>& pathId = participation()->educationPathID;
        // Without details or an education path there is nothing to look topics up in, so the list
        // stays empty.
        if (!m_details || !pathId)
            co_return;
        // No definition for this path and the lesson's start also leaves m_topics empty, so no
        // training cards are built.
        if (const auto definition =
                getDrivingLessonEducationPathDefinition(*m_details, *pathId, props().lesson->start))
            m_topics =
                TrainingCardTopicsOfEducationPathDefinition::mappedEducationPath(*definition);
    }

    Element build() override {
        // The result is not used, but the call subscribes the block, so that the notification
        // after a saved value redraws the training cards.
        watch(api());
        const auto& own = participation()->edges.student;
        // An empty record takes the place of a missing student, so that the dereferences below
        // hold and the names are simply blank.
        const auto student = own ? own : makeRef<entity::Student>();
        const auto card = [&] {
            return AnimatedHeroContainer{.page = StudentView{m_details, participation()},
                                         .child = StudentCard{student}};
        };
        return Column{
            {.spacing = 8},
            Text{StudentName::name(*student), TextStyle::headlineSmall},
            Align{Alignment::topLeft, signer(*student)},
            when(m_details, card),
            each(m_topics,
                 [this](const TopicLink& link) {
                     return TrainingCard{link,
                                         [this, link](qint64 amount) { change(link, amount); }};
                 }),
        };
    }

    Element signer(const entity::Student& student) const {
        const auto link = [&api = api(), id = props().lesson->id,
                           participation = participation()](Ref<entity::Image> image) -> Task<> {
            co_await api.patchEmployeeDrivingLessonStudentSignature(id, participation->studentID,
                                                                    {image->id});
            // Assigned after the request, so one that throws leaves the former signature in place.
            participation->edges.signatureStudent = image;
        };
        // The selection comes from the lesson's page, so this card shares it with those of the
        // instructors and the other learners.
        return SignatureCardWrapperLegacy{.imageUrl =
                                              pictureUrl(participation()->edges.signatureStudent),
                                          .firstname = student.firstname,
                                          .surname = student.surname,
                                          .signerKey = participation()->studentID,
                                          .selection = props().signers,
                                          .onSave = savingSignature(api(), link)};
    }

    // The debouncer belongs to the topic link's record: try_emplace makes it at the first change,
    // with a wait of 100 ms, and finds it again later. Changes to 1, 2 and 3 within that wait end
    // in one request with 3.
    void change(const TopicLink& link, qint64 amount) {
        Debouncer& debouncer = m_debouncers.try_emplace(link.get(), 100ms).first->second;
        // Captures the store, the participation and the link instead of this, as the call may
        // outlast the block. The link is held as a Ref, while the map's key is a bare pointer.
        debouncer.run([&api = api(), participation = participation(), link, amount] {
            launch(saveTrainingValue(api, participation, link, amount));
        });
    }

    ApiProvider& api() const { return of<ApiProvider>(); }
    const Participation& participation() const { return props().participation; }

    // Null until loadData has its answer, and still null after a failure; build and loadData both
    // check it.
    Ref<entity::Student> m_details;
    List<entity::EducationPathStepTrainingCardTopic> m_topics;
    /// One for each card, so that no card's change drops another's.
    std::map<const TopicLink::Record*, Debouncer> m_debouncers;
};

} // namespace

StatePtr DrivingLessonStudentBlock::createState() const {
    return std::make_unique<DrivingLessonStudentState>();
}

} // namespace quarn
