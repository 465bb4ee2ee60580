/*
 * Turns a caught exception into something the user sees, and waits out writes whose fate is
 * unknown. handle passes a failure to apiErrorDialog, which tries three ways in turn: the dialog
 * for a write in doubt, a handler for the HTTP status, then the general banner. For a write in
 * doubt, the coroutine follow and the open dialog share one Doubt: follow records the outcome
 * there and notifies, and the dialog marks in it when it goes away. saving and reporting wrap a
 * task around handle, so that their callers need not catch its failures themselves.
 */
#include "app/widgets/dialogs/error_dialog.h"

#include "app/navigator/app_navigator.h"
#include "app/network/http_failure.h"
#include "app/network/unanswered_write.h"
#include "app/network/unreadable_answer.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_report.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/notifier.h"
#include "intl_extractor/intl.h"
#include "ui/animation/animated.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

/// The technical cause, folded away until someone asks for it.
struct DebugTile {
    QString heading;
    QString body;

    StatePtr createState() const;
};

// Folding only changes m_expanded; the text stays in the tree, and the fold and the fade run over
// the same 300 ms.
class DebugTileState : public State<DebugTile> {
    Element build() override {
        const Element label = Row{{.spacing = 4},
                                  Icon{.icon = Icons::errorOutline, .size = 10},
                                  Text{.text = intl("Details") + " (" + props().heading + ")",
                                       .style = {.size = 10},
                                       .maxLines = 1}};
        const Element body = Text{.text = props().body,
                                  .style = {.size = 9},
                                  .align = TextAlign::center,
                                  .selectable = true};
        return Padding{{16, 0},
                       Column{{.cross = Cross::center},
                              TextButton{.label = label,
                                         .onTap = [this] { setState(m_expanded, !m_expanded); },
                                         .height = 32},
                              Collapsible{m_expanded, 300ms,
                                          AnimatedOpacity{m_expanded ? 1.0 : 0.0, 300ms, body}}}};
    }

    bool m_expanded = false;
};

StatePtr DebugTile::createState() const {
    return std::make_unique<DebugTileState>();
}

struct ErrorBannerDialog {
    ErrorReport report;
    Callback confirm;

    Element build(Context&) const {
        return BannerDialog{.kind = MessageKind::failure,
                            .title = report.title,
                            .text = report.text,
                            .image = report.image,
                            .body = DebugTile{report.heading, report.details},
                            .button = BannerDialogButton{intl("Weiter"), confirm}};
    }
};

/// A write in doubt: what its dialog shows, until and after its outcome is known.
struct Doubt {
    Notifier settled;
    // Set before `settled` fires, since the listener reads it to choose between the two endings.
    bool saved = false;
    /// Whether its dialog is still open to show the outcome.
    bool shown = true;
};

/// Says that a write may have arrived, and once its outcome is known says that it was saved, or
/// closes for the failure's own dialog.
struct DoubtDialog {
    // Shared with follow, because either may outlast the other: the user can close the dialog
    // early, or leave it open after the outcome is in.
    std::shared_ptr<Doubt> doubt;
    UnansweredWrite::Known known;
    /// Of the failure that left it in doubt.
    ErrorReport cause;

    StatePtr createState() const;
};

class DoubtDialogState : public State<DoubtDialog> {
    void init() override {
        // Runs once follow has the outcome. Closing on anything but success makes room for the
        // failure's own dialog, which follow opens next; a cancelled write closes without a
        // successor.
        props().doubt->settled.listen(this, [this] {
            if (props().doubt->saved)
                setState(m_saved, true);
            else
                route().close();
        });
    }

    // From here on follow has to tell of a success by snack bar, as no dialog is left to change.
    void dispose() override { props().doubt->shown = false; }

    Element build() override {
        if (m_saved) {
            // No button is given, and none is needed: as there is no body either, BannerDialog
            // adds its own.
            return BannerDialog{
                .kind = MessageKind::notice,
                .title = intl("Gespeichert"),
                .text = intl("Der Server hat bestätigt, dass es angekommen ist."),
                .image = "assets/banner/banner_8_rocket.svg",
            };
        }
        const ErrorReport& cause = props().cause;
        // The debug tile is a body, which rules out the default button, so "Weiter" is named
        // explicitly. Closing the dialog does not end the wait in follow.
        return BannerDialog{
            .kind = MessageKind::failure,
            .title = cause.title,
            .text = props().known == UnansweredWrite::Known::byReplay
                        ? intl("Es wurde vielleicht schon gespeichert und wird noch einmal "
                               "gesendet, sobald der Server erreichbar ist. Hier siehst du dann, "
                               "ob es geklappt hat.")
                        : intl("Es wurde vielleicht schon gespeichert. Sobald der Server "
                               "erreichbar ist, siehst du hier, ob es geklappt hat."),
            .image = cause.image,
            .body = DebugTile{cause.heading, cause.details},
            .button = BannerDialogButton{intl("Weiter")}};
    }

    bool m_saved = false;
};

StatePtr DoubtDialog::createState() const {
    return std::make_unique<DoubtDialogState>();
}

void showServerError(Context& context, const JsonValue& body) {
    const JsonValue error = body["error"];
    // Only an object whose "error" is a string or null fits. Throwing on the rest makes runHandler
    // report the failure as unhandled, and the general dialog appears instead.
    if (!body.isObject() || !(error.isString() || error.isNull()))
        throw Failure("The answer is not the backend's usual error");
    showBannerDialog(context, MessageKind::failure, kAccidentBanner, serverErrorText(body),
                     intl("Server Fehler"));
}

std::vector<ErrorHandler> defaultErrorHandlers() {
    const auto banner = [](const QString& title, const QString& text) {
        return [=](Context& context, const JsonValue&) {
            showBannerDialog(context, MessageKind::failure, kAccidentBanner, text, title);
        };
    };
    return {{403,
             banner(intl("Aktion nicht erlaubt"), intl("Diese Aktion kannst du nicht ausführen."))},
            {400, banner(intl("Ungültige Eingabe"), intl("Deine Eingabe ist ungültig."))},
            {500, showServerError}};
}

/// Returns whether a handler has dealt with the failure. One that fails itself has not.
bool runHandler(Context& context, const HttpFailure& failure, std::vector<ErrorHandler> handlers) {
    if (failure.kind() != HttpFailure::Kind::badResponse)
        return false;
    // Appended last, as the first match wins: a caller's handler for 403 hides the default one,
    // but if its filter turns the body down, the default still gets its turn.
    std::ranges::move(defaultErrorHandlers(), std::back_inserter(handlers));
    const JsonValue body = responseBodyOf(failure);
    // The try spans filters as well as handlers, so an exception from either only costs the
    // special treatment, not the report.
    try {
        const auto match = std::ranges::find_if(handlers, [&](const ErrorHandler& handler) {
            return handler.statusCode == failure.status() &&
                   (!handler.filter || handler.filter(body));
        });
        if (match != handlers.end())
            match->handler(context, body);
        return match != handlers.end();
    } catch (const std::exception& handlerFailure) {
        logDebug(QString::fromUtf8(handlerFailure.what()));
        return false;
    }
}

/// Waits for the outcome of a write in doubt and shows it: in its dialog while that is open, else
/// as a snack bar or the failure's dialog. A write that nothing will send again was given up by
/// the learner, who needs no word of it.
Task<> follow(UnansweredWrite write, std::shared_ptr<Doubt> doubt, ErrorDialogOptions options) {
    // The parameters are taken by value because this coroutine goes on after apiErrorDialog has
    // returned.
    const Task<HttpResponse> outcome = write.outcome();
    co_await outcome.settled();
    // Kept until the listeners have run, so that the dialog of the doubt is told to close before
    // the failure's own opens.
    std::exception_ptr failure;
    try {
        outcome.result();
        doubt->saved = true;
    } catch (const HttpFailure& refused) {
        // A cancelled write leaves `failure` empty and `saved` false, so neither branch at the end
        // applies.
        if (refused.kind() != HttpFailure::Kind::cancelled)
            failure = std::current_exception();
    }
    // Copied before notifying, because a dialog that closes in response clears the flag.
    const bool shown = doubt->shown;
    doubt->settled.notifyListeners();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& refused) {
            DialogExtension::handle(refused, options);
        }
    } else if (doubt->saved && !shown && AppNavigator::isAttached()) {
        showQuarnSnackbar(AppNavigator::context(), MessageKind::notice, "Gespeichert");
    }
}

void apiErrorDialog(Context& context, const std::exception& failure,
                    const ErrorDialogOptions& options) {
    // This check comes first and returns: the caller's handlers are not asked yet, but travel with
    // `options` and get their turn when follow reports a refusal.
    if (const auto* write = dynamic_cast<const UnansweredWrite*>(&failure)) {
        auto doubt = std::make_shared<Doubt>();
        showDialog(context, DoubtDialog{doubt, write->known(), ErrorReport::of(failure)});
        launch(follow(*write, doubt, options));
        return;
    }
    if (const auto* http = dynamic_cast<const HttpFailure*>(&failure)) {
        logDebug(QString("%1 resulted in %2: %3 ")
                     .arg(http->path(), QString::number(http->status()), http->cause().text));
        if (runHandler(context, *http, options.handlers))
            return;
    }
    // Like an error status that a handler took, an answer that could not be read gets no
    // `confirm`: a second try would only meet the same answer, and the same dialog.
    const bool unreadable = dynamic_cast<const UnreadableAnswer*>(&failure) != nullptr;
    showDialog(context, ErrorBannerDialog{ErrorReport::of(failure),
                                          unreadable ? Callback() : options.confirm});
}

} // namespace

Task<bool> DialogExtension::saving(Task<> write, Callback inDoubt, ErrorDialogOptions options) {
    // Carries the exception out of the catch block, since C++ allows no co_await inside a handler.
    std::optional<UnansweredWrite> doubt;
    try {
        co_await write;
        co_return true;
    } catch (const UnansweredWrite& unanswered) {
        doubt = unanswered;
        handle(unanswered, options);
    } catch (const std::exception& failure) {
        handle(failure, options);
        co_return false;
    }
    // Called after the dialog has been requested but before the wait, which has no time limit
    // here.
    if (inDoubt)
        inDoubt();
    // follow waits for the same outcome in order to show it; this second wait only serves the
    // return value, so a refusal must not be reported again here.
    const Task<HttpResponse> outcome = doubt->outcome();
    co_await outcome.settled();
    try {
        outcome.result();
        co_return true;
    } catch (const std::exception&) {
        // The dialog of the doubt has told of it.
        co_return false;
    }
}

Task<> DialogExtension::reporting(Task<> work) {
    try {
        co_await work;
    } catch (const std::exception& failure) {
        handle(failure);
    }
}

void DialogExtension::handle(const std::exception& failure, const ErrorDialogOptions& options) {
    // Without a navigator there is nowhere to put a dialog: the failure is only logged, and
    // neither handlers nor `confirm` run.
    if (AppNavigator::isAttached())
        apiErrorDialog(AppNavigator::context(), failure, options);
    else
        logError("A failure could not be shown", failure);
}

} // namespace quarn
