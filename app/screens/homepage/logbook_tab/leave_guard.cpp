#include "app/screens/homepage/logbook_tab/leave_guard.h"

#include "app/navigator/desktop_navigator.h"
#include "app/navigator/store_access.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// Belongs to nobody: the form that saves closes on success, and the leave goes on after it.
Task<> saveThenLeave(std::function<Task<bool>()> save, Callback leave) {
    if (co_await save() && leave)
        leave();
}

class LeaveGuardState : public State<LeaveGuard> {
    void init() override {
        storeOf<DesktopNavigatorProvider>(*this).refusesToLeave =
            [self = QPointer(this)](Callback leave) {
                const bool refuses = self && self->props().changes.any() && self->route().isOpen();
                if (refuses)
                    self->ask(std::move(leave));
                return refuses;
            };
    }

    Element build() override {
        // Going back, the form's closing is the whole of the leave.
        return PopScope{.canPop = !props().changes.any(),
                        .onBlocked = [this] { ask({}); },
                        .child = props().child};
    }

    void ask(Callback leave) {
        const LeaveGuard& guard = props();
        const auto save = [self = QPointer(this), leave] {
            if (self && self->props().onSave)
                launch(saveThenLeave(self->props().onSave, leave));
        };
        // The leave goes on after the form has gone, so it is not held back by it again.
        const auto discard = [self = QPointer(this), leave] {
            if (self && self->props().onDiscard)
                self->props().onDiscard();
            if (leave)
                leave();
        };
        showNativeDialog(
            *this,
            {.kind = MessageKind::question,
             .icon = Icons::edit,
             .title = guard.newQuestion.isEmpty() ? intl("Möchtest du deine Änderungen speichern?")
                                                  : guard.newQuestion,
             .message = guard.message ? guard.message() : QString(),
             .options = {{intl("Speichern"), save}, {intl("Verwerfen"), discard, true}}});
    }
};

} // namespace

StatePtr LeaveGuard::createState() const {
    return std::make_unique<LeaveGuardState>();
}

} // namespace quarn
