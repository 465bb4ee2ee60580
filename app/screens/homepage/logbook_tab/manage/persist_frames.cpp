#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"

#include "app/screens/homepage/logbook_tab/leave_guard.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/controls/form.h"
#include "ui/controls/loadable.h"
#include "ui/kit.h"

#include <QPointer>

namespace quarn {
namespace {

/// One request at a time, after which the page or dialog closes.
template <class Props>
class PersistState : public State<Props> {
protected:
    Element form() { return Form{&m_form, this->props().fields(saveAction())}; }

    Callback saveAction() {
        return [this] { launch(trySave()); };
    }

    /// Yields whether the record was saved, and so the page or dialog closed.
    Task<bool> trySave() {
        if (m_loading || !m_form.validate())
            co_return false;
        co_return co_await send(this->props().save());
    }

    Task<bool> send(Task<> request) {
        this->setState(m_loading, true);
        // While the backend has not told whether it has the record, the form stays usable; it
        // closes as saved as soon as it does.
        const QPointer<QObject> alive(this);
        const auto inDoubt = [this, alive] {
            if (alive)
                this->setState(m_loading, false);
        };
        const int number = ++m_requests;
        const bool saved = co_await runReportingFailure(request, inDoubt);
        // A request in doubt that turns out saved after the learner has saved again tells
        // nothing of what the form holds now: the later request does.
        if (!alive || number != m_requests)
            co_return false;
        if (saved) {
            this->route().close();
            co_return true;
        }
        this->setState(m_loading, false);
        co_return false;
    }

    FormController m_form;
    bool m_loading = false;
    /// The requests begun, of which only the latest may close the page or dialog.
    int m_requests = 0;
};

class PersistPageState : public PersistState<PersistPage> {
    Element build() override {
        const Scaffold page{.appBar =
                                SimpleAppBar{.title = Text{props().title}, .actions = {action()}},
                            .body = ScrollView{.padding = 16, .child = MaxWidth{form()}}};
        return LeaveGuard{.changes = props().changes,
                          .newQuestion = props().newQuestion,
                          .message = props().discardMessage,
                          .onSave = [this] { return trySave(); },
                          .onDiscard =
                              [this] {
                                  if (props().onDiscard)
                                      props().onDiscard();
                                  route().close();
                              },
                          .child = Loadable{m_loading, page}};
    }

    Element action() {
        if (props().changes.any() || !props().newQuestion.isEmpty())
            return Padding{{8, 0}, FilledButton{.label = intl("Speichern"), .onTap = saveAction()}};
        return IconButton{
            .icon = Icons::delete_, .tooltip = intl("Löschen"), .onTap = [this] { askToDelete(); }};
    }

    void askToDelete() {
        if (props().usedByDrives) {
            infoDialog(*this, MessageKind::failure,
                       intl("Du kannst nicht mehr löschen, da schon ein paar Fahrten "
                            "eingetragen wurden."));
            return;
        }
        showNativeDialog(
            *this,
            {.kind = MessageKind::question,
             .title = intl("Willst du es wirklich löschen?"),
             .message = intl("Diese Aktion kann nicht rückgängig gemacht werden"),
             .options = {{intl("Löschen"), [this] { launch(send(props().remove())); }, true}}});
    }
};

class PersistDialogState : public PersistState<PersistDialog> {
    Element build() override {
        return AlertDialog{.kind = MessageKind::question,
                           .title = props().title,
                           .content = form(),
                           .actions = {TextButton{.label = intl("Abbrechen"),
                                                  .onTap = [this] { route().close(); }},
                                       FilledButton{.label = intl("Bestätigen"),
                                                    .onTap = saveAction(),
                                                    .enabled = !m_loading}},
                           .width = 448};
    }
};

} // namespace

Task<bool> runReportingFailure(Task<> request, Callback inDoubt) {
    Task<bool> outcome = DialogExtension::saving(std::move(request), std::move(inDoubt));
    launch(outcome);
    return outcome;
}

StatePtr PersistPage::createState() const {
    return std::make_unique<PersistPageState>();
}

StatePtr PersistDialog::createState() const {
    return std::make_unique<PersistDialogState>();
}

} // namespace quarn
