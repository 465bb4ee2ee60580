/*
 * Provides a refresh button that runs a task, and a wrapper that floats it over a list. Tap and F5
 * share one callback, which checks m_busy and launches run(). That coroutine sets the flag, awaits
 * the task and clears the flag again, and each change swaps the icon.
 */
#include "ui/controls/refresh.h"

#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/layout/stack.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

#include <QScopeGuard>

namespace quarn {
namespace {

class RefreshButtonState : public State<RefreshButton> {
    Element build() override {
        const Callback refresh = [this] {
            if (!m_busy && props().onRefresh)
                launch(run(props().onRefresh));
        };
        const Content icon =
            m_busy ? Content(CircularProgress{.size = 20, .strokeWidth = 2.5}) : Icons::refresh;
        return Shortcuts{
            {{Qt::Key_F5, refresh}},
            IconButton{.icon = icon, .tooltip = intl("Aktualisieren"), .onTap = refresh}};
    }

    /// Holds its own copy of the function, whose captures the task may still need after a rebuild.
    Task<> run(std::function<Task<>()> refresh) {
        setState(m_busy, true);
        // The guard clears the flag when the task throws as well as when it returns. The task may
        // outlive the button, hence the QPointer, which is null once the state is gone.
        const auto idleAgain = qScopeGuard([self = QPointer(this)] {
            if (self)
                self->setState(self->m_busy, false);
        });
        co_await refresh();
    }

    // True from the start of run() until its guard fires; refresh does nothing meanwhile.
    bool m_busy = false;
};

} // namespace

StatePtr RefreshButton::createState() const {
    return std::make_unique<RefreshButtonState>();
}

// The button comes after the child in the stack and so lies on top of it.
Element Refreshable::build(Context& context) const {
    const Element button = Box{.color = withOpacity(context.colors().surfaceContainerHigh, 0.9),
                               .radii = kPill,
                               .child = RefreshButton{onRefresh}};
    return Stack{{.expand = true}, child, Positioned{.top = 8, .right = 16, .child = button}};
}

} // namespace quarn
