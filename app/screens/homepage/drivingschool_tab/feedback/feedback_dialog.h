#pragma once

#include "ui/controls/content.h"
#include "ui/tree/component.h"

namespace quarn {

class ApiProvider;

struct FeedbackDialogResult {
    /// From 1 to 5.
    int rating = 5;
    QString note;
};

/// Asks for stars and a note. Sending them is up to `onSubmit`, which runs once it has closed.
struct FeedbackDialog {
    Content title;
    std::function<void(FeedbackDialogResult)> onSubmit;

    StatePtr createState() const;
};

/// Tells the backend that the learner was asked, so that no result page asks again.
void postFeedbackAppeared(ApiProvider& api);

} // namespace quarn
