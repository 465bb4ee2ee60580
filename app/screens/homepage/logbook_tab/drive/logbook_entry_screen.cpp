/*
 * Shows the form for one drive, new or stored, and saves, deletes or leaves it. The outer screen
 * waits for a logbook and a student, then hands over to a state object that owns the draft the
 * child widgets edit. A new drive takes its waypoints from the tracking provider and is created; a
 * stored one loads its points first and is patched with them. Saving runs as a coroutine that can
 * outlast the form, so after each wait it checks that the form still exists and that no later save
 * has begun.
 */
#include "app/screens/homepage/logbook_tab/drive/logbook_entry_screen.h"

#include "app/models/codec.h"
#include "app/models/extensions/logbook.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/logbook_tracking_provider.h"
#include "app/screens/homepage/logbook_tab/drive/drive_dialogs.h"
#include "app/screens/homepage/logbook_tab/drive/drive_draft.h"
#include "app/screens/homepage/logbook_tab/drive/drive_fields.h"
#include "app/screens/homepage/logbook_tab/drive/recording_box.h"
#include "app/screens/homepage/logbook_tab/leave_guard.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "app/screens/homepage/logbook_tab/map/map_screen.h"
#include "app/screens/homepage/logbook_tab/record_creation.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/form.h"
#include "ui/controls/loadable.h"
#include "ui/kit.h"

#include <QPointer>

namespace quarn {
namespace {

/// The screen once the store has a learner and a logbook.
struct DriveForm {
    // Null for a new drive, which is how the state tells creating from editing throughout.
    Ref<V2LogbookEntry> entry;
    Ref<V2Logbook> logbook;

    StatePtr createState() const;
};

class DriveFormState : public State<DriveForm> {
    void init() override {
        // The draft is built once and stays in place, since the recording box and the fields hold
        // plain pointers to it.
        m_draft.emplace(*props().logbook, entry());
        if (!entry())
            return;
        // Loading starts right away and the task is kept, so that `update` can wait for this same
        // request.
        m_loadingPoints = runReportingFailure(loadPoints());
        m_tripLocked = isTripLocked(*props().logbook, *entry());
        // The short timer lets `init` return before the banner appears, and the lock is evaluated
        // when it fires.
        if (m_tripLocked)
            m_lockBanner =
                Clock::current().after(10ms, [this] { showLockBanner(*this, !isLocked()); });
    }

    const Ref<V2LogbookEntry>& entry() const { return props().entry; }
    ApiProvider& api() const { return of<ApiProvider>(); }
    bool isLocked() const {
        // The trip check is fixed at `init`, but the release is compared with the clock on each
        // call, so a release that runs out locks the form at the next build.
        return m_tripLocked && !isReleased(*props().logbook->editLockedEntries, DateTime::now());
    }

    Element build() override {
        const Changes changes = watch(*m_draft).changes();
        const bool changed = changes.any();
        const Element content = Column{
            {.spacing = 16},
            entry() ? storedTrack() : RecordingBox{&*m_draft},
            Form{&m_form, DriveFields{&*m_draft, props().logbook, !isLocked()}},
        };
        // A stored drive offers either deletion, while it is unchanged, or saving, once it has
        // changes. A new drive can be saved from the start.
        const Scaffold page{
            .appBar = SimpleAppBar{.title = Text{entry() ? intl("Bearbeiten") : intl("Neue Fahrt")},
                                   .actions = {when(entry() && !changed, deleteButton())}},
            .body = ScrollView{.padding = {16, 8, 16, 88}, .child = MaxWidth{content}},
            .floatingButton = when(!entry() || changed, saveButton())};
        return LeaveGuard{.changes = changes,
                          .newQuestion =
                              entry() ? QString() : intl("Möchtest du diese Fahrt speichern?"),
                          // The form is not queued: a drive that may have arrived cannot be
                          // taken back, and shows once the logbook loads again.
                          .message =
                              [this] {
                                  // Evaluated when the guard asks, so it reflects the latest state
                                  // of the creation rather than that of the last build.
                                  return m_creation.mayHaveArrived()
                                             ? intl("Die Fahrt wurde vielleicht schon gespeichert")
                                             : QString();
                              },
                          .onSave = [this] { return save(); },
                          .onDiscard = [this] { popScreen(); },
                          .child = Loadable{m_saving, page}};
    }

    Element storedTrack() const {
        const bool hasTrack = !m_track.isEmpty();
        // An empty track has two meanings: the drive has points that are not here yet, which shows
        // as loading, or there are none to draw.
        const MissingTrackOverlay overlay{.loading = entry()->hasDataPoints && !m_storedPoints};
        return Clip{.radii = 12,
                    .child =
                        Stack{MapScreen{routeLines(m_track, colors().primary), hasTrack, hasTrack},
                              when(!hasTrack, overlay)}};
    }

    Element deleteButton() {
        return IconButton{.icon = Icons::delete_,
                          .tooltip = intl("Löschen"),
                          .onTap = [this] { askToDelete(); },
                          .enabled = !isLocked()};
    }

    Element saveButton() {
        return FloatingButton{.icon = entry() ? Icons::edit : Icons::add,
                              .label = entry() ? intl("Speichern") : intl("Erstellen"),
                              .onTap = [this] { launch(save()); },
                              .enabled = !isLocked()};
    }

    Task<> loadPoints() {
        m_storedPoints = co_await api().getV2StudentLogbookEntryDataPoints(entry()->id);
        // The points are stored before `setState`, so the rebuild it causes finds both the points
        // and the track.
        setState(m_track, toWaypoints(*m_storedPoints));
    }

    /// Yields whether the drive was saved, and so the form closed.
    Task<bool> save() {
        m_form.validate();
        // The draft's errors decide, not the outcome of the form's validation. A save that is
        // still running also stops here, which keeps two from overlapping unless the first is in
        // doubt.
        if (const QStringList errors = m_draft->errors(); !errors.isEmpty() || m_saving) {
            showInvalidInputBanner(*this, errors);
            co_return false;
        }
        if (m_draft->exceedsKilometerLimit()) {
            showKilometerLimitBanner(*this);
            co_return false;
        }
        // Set only after all checks have passed, so a rejected save never covers the form with the
        // loading state.
        setState(m_saving, true);
        // While the backend has not told whether it has the drive, the form stays usable; it
        // closes as saved as soon as it does.
        const QPointer<QObject> alive(this);
        const auto inDoubt = [this, alive] {
            if (alive)
                setState(m_saving, false);
        };
        // What is sent is captured now, because the form can be edited again while the save is in
        // doubt, and `closeAsSaved` has to look for the drive as it was sent.
        const V2LogbookEntryPut sent = entry() ? V2LogbookEntryPut() : newDrive();
        // If save 1 is in doubt and the learner starts save 2, `m_saves` is 2 when save 1 returns,
        // so save 1 yields false and leaves the form alone.
        const int number = ++m_saves;
        const bool saved = co_await DialogExtension::saving(entry() ? update() : create(), inDoubt,
                                                            saveFailureOptions());
        // A save in doubt that turns out saved after the learner has saved again tells nothing
        // of what the form holds now: the later save does.
        if (!alive || number != m_saves)
            co_return false;
        // Cleared after a failure too, so that the learner can correct the form and try again.
        setState(m_saving, false);
        if (saved)
            closeAsSaved(sent);
        co_return saved;
    }

    /// As after any save; for a new drive, with the milestone it has reached.
    void closeAsSaved(const V2LogbookEntryPut& sent) {
        Ref<V2LogbookEntry> created = m_created;
        // Taken from the provider and not from the props, as the logbook may have been loaded
        // again since this form was built.
        const Ref<V2Logbook> book = api().logbook();
        // Without a record or a match the form still closes as saved; only the milestone is left
        // out.
        if (!entry() && !created && book) {
            // The backend told no record, but the reload shows it.
            created = book->entries.firstWhere([&](const Ref<V2LogbookEntry>& drive) {
                return LogbookEntryPutExtension::isShownBy(*drive, sent);
            });
        }
        popScreen();
        if (!entry() && created && book)
            showMilestone(*this, milestoneOfNewDrive(*book, created));
    }

    V2LogbookEntryPut newDrive() {
        return m_draft->toPut(
            toDataPoints(storeOf<LogbookTrackingProvider>(*this).result().waypoints));
    }

    Task<> create() {
        const V2LogbookEntryPut put = newDrive();
        const ApiProvider::Signature companion = m_draft->companionSignature.drawn;
        const ApiProvider::Signature student = m_draft->studentSignature.drawn;
        // The first argument joins the encoded drive and both signatures, so a redrawn signature
        // changes it even if no field did. The callbacks may capture by reference because `put`
        // and the signatures live in this coroutine's frame until the awaited save ends.
        m_created = co_await m_creation.save(
            encodeJson(put) + companion.value_or("") + student.value_or(""),
            [&](QByteArray requestId) {
                return api().postV2StudentLogbookEntryWithSignatures(put, companion, student,
                                                                     requestId);
            },
            [&](QString id) {
                return api().patchV2StudentLogbookEntryWithSignatures(id, put, companion, student);
            });
    }

    /// An update replaces the drive's points, so none is sent without them.
    Task<> update() {
        // If the first load failed, it is tried once more here, this time as part of the save.
        // Points fetched by an earlier attempt are reused.
        if (!co_await m_loadingPoints && !m_storedPoints)
            co_await loadPoints();
        // The points go back as they were received; rebuilding them from `m_track` would lose
        // their accuracy.
        co_await api().patchV2StudentLogbookEntryWithSignatures(
            entry()->id, m_draft->toPut(*m_storedPoints), m_draft->companionSignature.drawn,
            m_draft->studentSignature.drawn);
    }

    void askToDelete() {
        const auto remove = [this] {
            // The form closes without waiting for the deletion, whose failure is reported
            // separately.
            route().close();
            launch(runReportingFailure(api().deleteV2StudentLogbookEntry(entry()->id)));
        };
        showNativeDialog(
            *this,
            {.kind = MessageKind::question,
             .title = intl("Diesen Eintrag löschen?"),
             .message = intl("Wenn du den Eintrag löscht, ist er nicht mehr wiederherstellbar"),
             .options = {{"Eintrag löschen", remove, true}}});
    }

    void popScreen() {
        // A save can finish after the learner has left. Going back to the first screen then would
        // close whatever they have opened since.
        if (route().isOpen())
            navigator().popToFirst();
    }

    // Optional because it needs the props, which are used from `init` on; it is filled before the
    // first build.
    std::optional<DriveDraft> m_draft;
    // Lives as long as the form, so repeated saves go through the same object and the leave guard
    // can ask it about an uncertain one.
    RecordCreation<V2LogbookEntry> m_creation;
    /// The new drive as the backend gave it, once it has.
    Ref<V2LogbookEntry> m_created;
    FormController m_form;
    bool m_tripLocked = false;
    Timer m_lockBanner;
    bool m_saving = false;
    /// The saves begun, of which only the latest may close the form.
    int m_saves = 0;
    Task<bool> m_loadingPoints = readyTask(true);
    /// As they were received, and as the map needs them.
    std::optional<List<V2LogbookEntryDataPoint>> m_storedPoints;
    QList<LogbookWaypoint> m_track;
};

StatePtr DriveForm::createState() const {
    return std::make_unique<DriveFormState>();
}

} // namespace

Element LogbookEntryScreen::build(Context& context) const {
    // Watching the provider rebuilds this screen when it changes, so an error screen gives way to
    // the form once both records are there. `DriveForm` relies on this check and uses the logbook
    // without testing it.
    const ApiProvider& api = context.watch<ApiProvider>();
    if (!api.logbook())
        return ErrorScreen{"logbook is null"};
    if (!api.student())
        return ErrorScreen{"student is null"};
    return DriveForm{entry, api.logbook()};
}

} // namespace quarn
