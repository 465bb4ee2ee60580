/*
 * Builds two icon buttons for a question: one opens its hint in a dialog, the other switches its
 * bookmark. The bookmark button watches the API provider, reads the mark from the catalogue's
 * question and, when tapped, launches a request for the opposite state.
 */
#include "app/widgets/questions/question_buttons.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/progress.h"
#include "app/models/records/questions.h"
#include "app/provider/api_provider.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "core/log.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// The store has changed the mark by the time this waits, and keeps it whatever the backend says.
Task<> setMarked(ApiProvider& api, qint64 questionId, bool marked) {
    // The task is launched without anyone waiting for its result, so a failure has to end here, in
    // the log.
    try {
        co_await (marked ? api.putV2StudentQuestionSave(questionId, {Clock::current().now()})
                         : api.deleteV2StudentQuestionSave(questionId));
    } catch (const std::exception& failure) {
        logWarning("A question's mark did not reach the backend", failure);
    }
}

} // namespace

Element HintIconButton::build(Context& context) const {
    // The callback keeps its own copy of the dialog and does not refer back to this element.
    const BannerDialog dialog{.kind = MessageKind::notice,
                              .title = intl("Hinweis"),
                              .text = hint,
                              .image = "assets/banner/banner_22_learning_algorithm.svg",
                              .button = BannerDialogButton{intl("Verstanden")}};
    return IconButton{.icon = Icons::lightbulb,
                      .tooltip = intl("Hinweis"),
                      .onTap = [&context, dialog] { showDialog(context, dialog); },
                      .color = context.colors().primary};
}

Element SavedQuestionIconButton::build(Context& context) const {
    auto& api = context.watch<ApiProvider>();
    // A question drawn for an exam is a copy; the mark is on the catalogue's own.
    const Ref<V2Question> known = api.questionCalculator().questionByID(question->id);
    // A question the catalogue does not know falls back on its own mark.
    const bool marked = (known ? known : question)->savedAt.has_value();
    // The tap asks for the opposite of the mark seen at this build: a marked question sends the
    // delete request, an unmarked one the put request with the current time.
    return IconButton{
        .icon = marked ? Icons::bookmark : Icons::bookmarkBorder,
        .tooltip = marked ? intl("Frage nicht mehr markieren") : intl("Frage markieren"),
        .onTap = [&api, id = question->id, marked] { launch(setMarked(api, id, !marked)); },
        .color = context.colors().primary};
}

} // namespace quarn
