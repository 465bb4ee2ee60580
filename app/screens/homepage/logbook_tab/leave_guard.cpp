#include "app/screens/homepage/logbook_tab/leave_guard.h"

#include "app/navigator/desktop_navigator.h"
#include "app/navigator/store_access.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class LeaveGuardState : public State<LeaveGuard> {
    void init() override {
        storeOf<DesktopNavigatorProvider>(*this).refusesToLeave = [self = QPointer(this)] {
            const bool refuses = self && self->props().changed && self->route().isOpen();
            if (refuses)
                self->ask();
            return refuses;
        };
    }

    Element build() override {
        return PopScope{
            .canPop = !props().changed, .onBlocked = [this] { ask(); }, .child = props().child};
    }

    void ask() {
        const LeaveGuard& guard = props();
        const auto whileHere = [self = QPointer(this)](Callback LeaveGuard::* action) {
            return [self, action] {
                if (self && self->props().*action)
                    (self->props().*action)();
            };
        };
        showNativeDialog(
            *this,
            {.kind = MessageKind::question,
             .icon = Icons::edit,
             .title = guard.newQuestion.isEmpty() ? intl("Möchtest du deine Änderungen speichern?")
                                                  : guard.newQuestion,
             .message = guard.message,
             .options = {{intl("Speichern"), whileHere(&LeaveGuard::onSave)},
                         {intl("Verwerfen"), whileHere(&LeaveGuard::onDiscard), true}}});
    }
};

} // namespace

StatePtr LeaveGuard::createState() const {
    return std::make_unique<LeaveGuardState>();
}

} // namespace quarn
