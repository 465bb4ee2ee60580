/*
 * Chooses between two messages for a learner without an active module, by comparing the
 * calculator's list of exam models with its full list. If they differ in length, the learner is
 * congratulated and offered the learning resources; if not, the page points to the driving school.
 * Both messages also offer a reload, which goes through the fetcher route.
 */
#include "app/screens/homepage/learning_tab/no_module_screen.h"

#include "app/learning/question_calculator.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/screens/homepage/learning_tab/resources/learning_resource_card.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/home/celebration.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Shared by both messages. It replaces the route instead of pushing on top of it.
BannerDialogButton reloadButton() {
    return {intl("App neuladen"),
            [] { AppNavigator::replaceRouteNamed(NavigationRoute::fetcher); }};
}

// With resources, the main button opens them and reloading is the second one. Without any,
// reloading moves up to the main button and there is no second.
Element congratulation(Context& context, const List<V2LearningResource>& resources) {
    // The button keeps its own `resources`, because it is pressed long after this function has
    // returned.
    const BannerDialogButton openResources{
        intl("Unterlagen ansehen"),
        [&context, resources] { context.navigator().push(LearningResourcesScreen{resources}); }};
    return BannerDialog{
        .kind = MessageKind::notice,
        .title = intl("Theorie bestanden 🎉"),
        .text = intl("Herzlichen Glückwunsch! Du hast den Theorie-Teil erfolgreich gemeistert. "
                     "Viel Erfolg und gute Fahrt bei deiner praktischen Prüfung!"),
        .image = "assets/banner/banner_30_birthday.svg",
        .backgroundColor = context.theme().cardColor(),
        .button = resources.isEmpty() ? reloadButton() : openResources,
        .secondaryButton = resources.isEmpty() ? std::nullopt : std::optional(reloadButton()),
    };
}

// Here the learner can do little alone, so the main button leads to the contact page of the
// school.
Element nothingUnlocked(Context& context) {
    return BannerDialog{
        .kind = MessageKind::failure,
        .title = intl("Keine Module"),
        .text = intl("Deine Lernmodule sind momentan noch nicht freigeschaltet. Kontaktiere bitte "
                     "deine Fahrschule, damit wir sie dir rasch aktivieren können."),
        .image = "assets/banner/banner_28_update_required.svg",
        .button =
            BannerDialogButton{intl("Kontakt zur Fahrschule"),
                               [&context] { context.navigator().push(DrivingSchoolInfoScreen{}); }},
        .secondaryButton = reloadButton(),
    };
}

} // namespace

Element NoModuleScreen::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (!api.student())
        return ErrorScreen{"student is null"};

    const QuestionCalculator& calculator = api.questionCalculator();
    // Two lists of equal length, as when both are empty, count as nothing unlocked. With 0 models
    // in the first and 3 in the full one, the learner has finished.
    const bool finished = calculator.examModels().size() != calculator.allExamModels().size();
    return Celebration{
        .active = finished,
        .child =
            Scaffold{
                .appBar = SimpleAppBar{.title = DynamicWhitelabelAppBar{}},
                .body = finished ? congratulation(context, api.learningResources())
                                 : nothingUnlocked(context),
            },
    };
}

} // namespace quarn
