/*
 * Lets the learner add or edit a car, on a page of its own or in a dialog. Both states share one
 * base, which holds the texts, builds the fields and sends the request, and they differ in the
 * frame around it: the page also handles unsaved changes and deletion, the dialog reports the
 * saved car to its opener. Whether a car was passed in decides throughout between a patch and a
 * creation, and only a creation has anything to withdraw.
 */
#include "app/screens/homepage/logbook_tab/manage/car_editing.h"

#include "app/models/codec.h"
#include "app/models/records/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "app/screens/homepage/logbook_tab/record_creation.h"
#include "intl_extractor/intl.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// An empty text gets its own message before the length is tested. W-1 has 3 characters and is too
// short, W-12 has 4 and passes.
QString licensePlateError(const QString& plate) {
    if (plate.isEmpty())
        return intl("Gib ein Kennzeichen ein");
    return plate.size() < 4 ? intl("Das Kennzeichen ist zu kurz") : QString();
}

// Props has to have a member `car`. As the base class depends on Props, its members are reached
// through `this->`.
template <class Props>
class CarState : public State<Props> {
protected:
    void init() override {
        if (car()) {
            m_plate.setText(car()->licensePlate);
            m_name.setText(car()->name.value_or(""));
        }
        // Taken after the controllers are filled, or an untouched car would count as changed from
        // the start.
        m_opened = shown();
    }

    std::pair<QString, QString> shown() const { return {m_plate.text(), m_name.text()}; }
    Changes changes() const { return Changes::between(m_opened, shown()); }

    const Ref<V2LogbookCar>& car() const { return this->props().car; }
    ApiProvider& api() const { return this->template of<ApiProvider>(); }
    QString title() const { return car() ? intl("Auto bearbeiten") : intl("Auto hinzufügen"); }

    Element fields(const Callback& save) {
        // Each edit rebuilds the page, whose leave question compares the texts.
        const auto edited = [this](const QString&) { this->rebuild(); };
        return Column{
            {.spacing = 16},
            TextField{.controller = &m_plate,
                      .label = intl("Kennzeichen*"),
                      .hint = "W-123AB",
                      .look = kFilledField,
                      .autofocus = !car(),
                      .formatter = InputFormatters::upperCase(),
                      .validator = licensePlateError,
                      .onChanged = edited,
                      .onSubmitted = [this](const QString&) { m_nameFocus.requestFocus(); }},
            TextField{.controller = &m_name,
                      .label = intl("Anzeigename"),
                      .hint = "VW Golf",
                      .look = kFilledField,
                      .focus = &m_nameFocus,
                      .onChanged = edited,
                      .onSubmitted = [save](const QString&) { save(); }},
        };
    }

    // Not a coroutine itself, so the texts are read at the moment of the call and later typing
    // does not reach this request. The callbacks hold their own copy of the body and the provider,
    // not this form. RecordCreation gets both ways to send it, a post under a request id and a
    // patch for a car whose id is known.
    Task<Ref<V2LogbookCar>> send() {
        const V2LogbookCarPut put{.name = m_name.text(), .licensePlate = m_plate.text()};
        const auto change = [&api = api(), put](QString id) {
            return api.patchV2StudentLogbookCar(id, put);
        };
        if (car())
            return change(car()->id);
        return m_creation.save(
            encodeJson(put),
            [&api = api(), put](QByteArray requestId) {
                return api.postV2StudentLogbookCar(put, requestId);
            },
            change);
    }

    /// Nothing that this form tried to create is sent again by the queue.
    void withdraw() {
        // An edit goes out as a patch and never through m_creation, so it has nothing to abandon.
        if (!car())
            m_creation.abandon(
                [&api = api()](const QByteArray& requestId) { api.withdrawCreation(requestId); });
    }

    TextController m_plate;
    TextController m_name;
    FocusHandle m_nameFocus;
    RecordCreation<V2LogbookCar> m_creation;
    std::pair<QString, QString> m_opened;
};

class CarScreenState : public CarState<CarPersistScreen> {
    Element build() override {
        const Ref<V2Logbook>& logbook = watch(api()).logbook();
        // Reads the id of car() and may run only when there is one. The test of car() in
        // usedByDrives therefore has to stay in front of any_of.
        const auto usesCar = [this](const auto& entry) { return entry->carID == car()->id; };
        return PersistPage{
            .title = title(),
            .newQuestion = car() ? QString() : intl("Möchtest du das Auto speichern?"),
            .discardMessage =
                [this] {
                    return m_creation.mayHaveArrived()
                               ? intl("Das Auto wurde vielleicht schon gespeichert")
                               : QString();
                },
            .onDiscard = [this] { withdraw(); },
            .changes = changes(),
            .usedByDrives = car() && logbook && std::ranges::any_of(logbook->entries, usesCar),
            .save = [this] { return handOver(send()); },
            .remove = [this] { return api().deleteV2StudentLogbookCar(car()->id); },
            .fields = [this](const Callback& save) { return fields(save); }};
    }
};

// Takes no part in the comparison of texts: it hands its frame neither changes nor a question, and
// withdraws on every close.
class CarDialogState : public CarState<CarPersistDialog> {
    Element build() override {
        return PersistDialog{.title = title(),
                             .save = [this] { return handOver(send(), props().onSaved); },
                             .fields = [this](const Callback& save) { return fields(save); }};
    }

    /// However it closes, by its button, by Escape or with the form below it, what it has not
    /// saved is dropped. A try under way goes on, and is withdrawn if it gets no answer.
    void dispose() override { withdraw(); }
};

} // namespace

StatePtr CarPersistScreen::createState() const {
    return std::make_unique<CarScreenState>();
}

StatePtr CarPersistDialog::createState() const {
    return std::make_unique<CarDialogState>();
}

} // namespace quarn
