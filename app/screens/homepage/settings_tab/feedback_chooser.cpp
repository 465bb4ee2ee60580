#include "app/screens/homepage/settings_tab/feedback_chooser.h"

#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/models/records/feedback.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/provider/api_provider_base.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_dialog.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_blocks.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using Send = Task<> (*)(ApiProvider&, FeedbackDialogResult);

struct Subject {
    QString label;
    QString title;
    Send send = nullptr;
    bool isPossible = true;
};

template <class Post, Task<> (ApiProviderBase::*endpoint)(const Post&)>
Task<> sendAs(ApiProvider& api, FeedbackDialogResult result) {
    co_await (api.*endpoint)({.rating = result.rating, .note = result.note});
}

Task<> sendAppFeedback(ApiProvider& api, FeedbackDialogResult result) {
    co_await api.postAppFeedback({.rating = result.rating, .userNote = result.note});
}

std::vector<Subject> subjectsFor(const ApiProvider& api) {
    const Ref<V2StudentEducation>& education = api.education();
    std::vector<Subject> subjects;
    if (api.isFeatureEnabled(Features::drivingSchoolFeedback)) {
        subjects.push_back({intl("Zur Fahrschule allgemein"),
                            intl("Wie gefällt dir die Fahrschule?"),
                            sendAs<V2FeedbackDrivingSchoolPost,
                                   &ApiProviderBase::postV2StudentFeedbackDrivingSchool>});
    }
    if (api.isFeatureEnabled(Features::drivingLessonFeedback)) {
        subjects.push_back({intl("Zur letzten Fahrstunde"), intl("Feedback zur letzten Fahrstunde"),
                            sendAs<V2FeedbackDrivingLessonPost,
                                   &ApiProviderBase::postV2StudentFeedbackLastDrivingLesson>,
                            education && !education->drivingLessons.isEmpty()});
    }
    if (api.isFeatureEnabled(Features::courseLessonFeedback)) {
        subjects.push_back({intl("Zur letzten Kursstunde"), intl("Feedback zur letzten Kursstunde"),
                            sendAs<V2FeedbackCourseLessonPost,
                                   &ApiProviderBase::postV2StudentFeedbackLastCourseLesson>,
                            education && !education->courseLessons.isEmpty()});
    }
    subjects.push_back({intl("Zu unserer App"), intl("Wie gefällt dir die App?"), sendAppFeedback});
    return subjects;
}

void askForRating(Context& context, const Subject& subject) {
    const auto submit = [&api = context.of<ApiProvider>(),
                         send = subject.send](const FeedbackDialogResult& result) {
        launch(DialogExtension::reporting(send(api, result)));
    };
    showDialog(context, FeedbackDialog{subject.title, submit});
}

} // namespace

void startFeedback(Context& context) {
    const std::vector<Subject> subjects = subjectsFor(context.of<ApiProvider>());
    if (subjects.size() == 1)
        return askForRating(context, subjects[0]);

    showDialog(
        context, Builder{[subjects](Context& dialog) -> Element {
            const auto button = [&](const Subject& subject, int index) {
                const Callback choose = closeThen(
                    dialog, [subject] { askForRating(AppNavigator::context(), subject); });
                return SimpleTonalButton{subject.label, subject.isPossible ? choose : nullptr,
                                         tonalButtonTypeAt(index, std::ssize(subjects))};
            };
            return BannerDialog{
                .kind = MessageKind::question,
                .title = intl("Feedback geben"),
                .text =
                    intl("Deine Meinung ist uns wichtig, wozu genau möchtest du Feedback geben?"),
                .image = "assets/banner/banner_11_contact_support.svg",
                .body = Column{{.spacing = 4}, each(subjects, button)}};
        }});
}

} // namespace quarn
