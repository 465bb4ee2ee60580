/*
 * Asks for a companion's first name and surname in a dialog and saves them. The fields write into
 * one request body that starts from the given companion, so a rename sends the rest of that body
 * along as it was. Saving goes through saveCompanion, with the RecordCreation kept here so that
 * repeated tries share it, and the result is handed to onSaved.
 */
#include "app/screens/homepage/logbook_tab/manage/companion_persist_dialog.h"

#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/companion_request.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "intl_extractor/intl.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class CompanionDialogState : public State<CompanionPersistDialog> {
    // Has to come before the first build, as the fields take their initial texts from m_put.
    void init() override { m_put = unchangedCompanion(props().companion); }

    Element build() override {
        return PersistDialog{.title = props().companion ? intl("Begleiter bearbeiten")
                                                        : intl("Begleiter hinzufügen"),
                             .save =
                                 [this] {
                                     return handOver(saveCompanion(of<ApiProvider>(),
                                                                   props().companion, m_creation,
                                                                   m_put),
                                                     props().onSaved);
                                 },
                             .fields = [this](const Callback& save) { return fields(save); }};
    }

    Element fields(const Callback& save) {
        TextField first =
            nameField(m_put.firstname, intl("Vorname*"), intl("Gib einen Vornamen ein"));
        first.autofocus = true;
        first.onSubmitted = [this](const QString&) { m_surnameFocus.requestFocus(); };
        TextField last =
            nameField(m_put.surname, intl("Nachname*"), intl("Gib einen Nachnamen ein"));
        last.focus = &m_surnameFocus;
        last.onSubmitted = [save](const QString&) { save(); };
        return Column{{.spacing = 16}, first, last};
    }

    // `name` has to be a member of m_put, because onChanged writes through the reference for as
    // long as the field lives. `missing` is copied into the validator, since the text passed in is
    // gone after the call. Typing asks for no rebuild: nothing else in the dialog shows the names.
    static TextField nameField(QString& name, const QString& label, const QString& missing) {
        return {.initialText = name,
                .label = label,
                .look = kFilledField,
                .validator =
                    [missing](const QString& text) { return text.isEmpty() ? missing : QString(); },
                .onChanged = [&name](const QString& text) { name = text; }};
    }

    V2LogbookCompanionPut m_put;
    RecordCreation<V2LogbookCompanion> m_creation;
    FocusHandle m_surnameFocus;
};

} // namespace

StatePtr CompanionPersistDialog::createState() const {
    return std::make_unique<CompanionDialogState>();
}

} // namespace quarn
