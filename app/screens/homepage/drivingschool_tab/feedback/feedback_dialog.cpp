/*
 * Shows a modal question with a star rating and a free note, and hands both to the `onSubmit`
 * callback it was given. Creating the state reports the appearance to the backend. The rating and
 * the text controller live in the state, so they survive rebuilds until the dialog is sent or
 * cancelled.
 */
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_dialog.h"

#include "app/models/records/event_log.h"
#include "app/provider/api_provider.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/star_rating.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class FeedbackDialogState : public State<FeedbackDialog> {
    // Reported on appearing and not on sending, so a learner who cancels also counts as asked.
    void init() override { postFeedbackAppeared(of<ApiProvider>()); }

    Element build() override {
        return AlertDialog{
            .kind = MessageKind::question,
            .title = props().title,
            .content =
                Column{
                    {.spacing = 16},
                    Center{StarRating{
                        .size = 40,
                        .rating = m_rating,
                        .onChanged = [this](int rating) { setState(m_rating, rating); }}},
                    TextField{.controller = &m_note,
                              .hint = intl("Was können wir verbessern? Hast du ein Anliegen?"),
                              .look = {.kind = FieldKind::filled},
                              .minLines = 3,
                              .maxLines = 3},
                    Text{
                        intl(
                            "Dein Feedback wird von uns intern gelesen und niemals veröffentlicht"),
                        TextStyle::bodySmall.withColor(theme().legible(Colors::grey)),
                        TextAlign::center},
                },
            .actions = {TextButton{.label = intl("Abbrechen"), .onTap = closeThen(*this)},
                        FilledButton{.label = intl("Absenden"),
                                     .onTap = [this] { submitFeedback(); },
                                     .commits = true}},
            .width = 480,
        };
    }

    // Closes before calling `onSubmit`, so the dialog goes away whether or not the callback
    // throws. Only what `onSubmit` throws directly is caught here; a task that it merely launches
    // has to handle its own failure.
    void submitFeedback() {
        route().close();
        try {
            props().onSubmit({m_rating, m_note.text()});
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
    }

    // Sent as it is if the learner never touches the stars.
    int m_rating = 5;
    TextController m_note;
};

} // namespace

StatePtr FeedbackDialog::createState() const {
    return std::make_unique<FeedbackDialogState>();
}

// Launched without waiting, so callers such as `init` go on at once and don't learn the outcome.
void postFeedbackAppeared(ApiProvider& api) {
    launch(api.postV2StudentEventLogEntry({.type = "feedback_dialog_appeared"}));
}

} // namespace quarn
