#include "app/widgets/dialogs/error_dialog.h"

#include "app/navigator/app_navigator.h"
#include "app/network/http_failure.h"
#include "app/network/unreadable_answer.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/dialogs/error_report.h"
#include "core/failure.h"
#include "core/log.h"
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

void showServerError(Context& context, const JsonValue& body) {
    const JsonValue error = body["error"];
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
    std::ranges::move(defaultErrorHandlers(), std::back_inserter(handlers));
    const JsonValue body = responseBodyOf(failure);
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

void apiErrorDialog(Context& context, const std::exception& failure,
                    const ErrorDialogOptions& options) {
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

Task<> DialogExtension::reporting(Task<> work) {
    try {
        co_await work;
    } catch (const std::exception& failure) {
        handle(failure);
    }
}

void DialogExtension::handle(const std::exception& failure, const ErrorDialogOptions& options) {
    if (AppNavigator::isAttached())
        apiErrorDialog(AppNavigator::context(), failure, options);
    else
        logError("A failure could not be shown", failure);
}

} // namespace quarn
