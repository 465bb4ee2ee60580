/*
 * Edits everything the learner can enter about a companion, on one page. All fields but the
 * signature write through references into a single request body, and each edit goes through
 * setState so that the page is rebuilt and its changes are worked out again. To find changes, the
 * body is encoded to JSON and compared with the form as it was opened, with the newly drawn
 * signature beside it. Saving sends the same body and signature through saveCompanion, for new and
 * existing companions alike.
 */
#include "app/screens/homepage/logbook_tab/manage/companion_persist_screen.h"

#include "app/models/codec.h"
#include "app/models/features.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/companion_request.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "app/screens/homepage/logbook_tab/picker_field.h"
#include "app/screens/homepage/logbook_tab/simple_dropdown_form_field.h"
#include "app/widgets/signature/signature_form_field.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using OptionalText = std::optional<QString>;

// Both halves weigh the same unless rightFlex says otherwise: the 2 passed for Stadt gives it
// twice its usual weight beside the short PLZ.
Element sideBySide(const Element& left, const Element& right, double rightFlex = 1) {
    return Row{{.spacing = 12, .cross = Cross::start}, Expanded{left}, Expanded{right, rightFlex}};
}

OptionalText noneIfEmpty(const QString& text) {
    return text.isEmpty() ? OptionalText() : text;
}

// The members that shown() evens out before it compares. An optional text with a field has to be
// listed here, or typing into it and clearing it again could count as a change.
constexpr std::array kOptionalTexts = {
    &V2LogbookCompanionPut::backHoldSalutationDesignation,
    &V2LogbookCompanionPut::titlePrefix,
    &V2LogbookCompanionPut::titleSuffix,
    &V2LogbookCompanionPut::contactMail,
    &V2LogbookCompanionPut::contactPhone,
    &V2LogbookCompanionPut::note,
    &V2LogbookCompanionPut::street,
    &V2LogbookCompanionPut::postalCode,
    &V2LogbookCompanionPut::city,
    &V2LogbookCompanionPut::backHoldCitizenshipAbbreviation,
    &V2LogbookCompanionPut::driversLicenseNumber,
    &V2LogbookCompanionPut::relation,
};

/// The fields write straight into the request's body, so what has no field is sent back as it was.
class CompanionScreenState : public State<CompanionPersistScreen> {
    void init() override {
        // The body is filled before the snapshot is taken, so that the form opens without changes.
        m_put = unchangedCompanion(companion());
        m_opened = shown();
    }

    /// A text that is empty is the same whether the record had it so or had none.
    std::pair<QByteArray, std::optional<QByteArray>> shown() const {
        // Works on a copy, so what is sent keeps the record's own form. If the city came as an
        // empty text and the learner types a letter and deletes it, m_put.city ends up with no
        // value; both are compared as none, and the page sees no change.
        V2LogbookCompanionPut put = m_put;
        for (const auto text : kOptionalTexts)
            put.*text = noneIfEmpty((put.*text).value_or(""));
        return {encodeJson(put), m_signature};
    }

    const Ref<V2LogbookCompanion>& companion() const { return props().companion; }
    ApiProvider& api() const { return of<ApiProvider>(); }

    Element build() override {
        const Ref<V2Logbook>& logbook = watch(api()).logbook();
        // Needs a companion to read the id from, so usedByDrives tests for one before it calls
        // this.
        const auto names = [this](const auto& entry) {
            return entry->companionID == companion()->id;
        };
        return PersistPage{
            .title = companion() ? intl("Begleiter bearbeiten") : intl("Begleiter hinzufügen"),
            .newQuestion = companion() ? QString() : intl("Möchtest du den Begleiter speichern?"),
            .discardMessage =
                [this] {
                    return m_creation.mayHaveArrived()
                               ? intl("Der Begleiter wurde vielleicht schon gespeichert")
                               : QString();
                },
            .changes = Changes::between(m_opened, shown()),
            .usedByDrives = companion() && logbook && std::ranges::any_of(logbook->entries, names),
            .save =
                [this] {
                    return handOver(
                        saveCompanion(api(), companion(), m_creation, m_put, m_signature));
                },
            .remove = [this] { return api().deleteV2StudentLogbookCompanion(companion()->id); },
            .fields = [this](const Callback&) { return fields(); }};
    }

    // The two choices appear only when the provider has a list to choose from. Without it the
    // value in m_put is left untouched and goes back as it came. The same holds for the signature
    // while its feature is off: m_signature stays without a value.
    Element fields() {
        return Column{
            {.spacing = 12},
            when(!api().salutations().isEmpty(), salutation()),
            sideBySide(text(m_put.titlePrefix, intl("Titel (vor)")),
                       text(m_put.titleSuffix, intl("Titel (nach)"))),
            sideBySide(name(m_put.firstname, intl("Vorname*")),
                       name(m_put.surname, intl("Nachname*"))),
            text(m_put.contactMail, intl("E-Mail"), Qt::ImhEmailCharactersOnly),
            text(m_put.contactPhone, intl("Telefon"), Qt::ImhDialableCharactersOnly),
            text(m_put.street, intl("Straße")),
            sideBySide(text(m_put.postalCode, intl("PLZ"), Qt::ImhPreferNumbers),
                       text(m_put.city, intl("Stadt")), 2),
            text(m_put.driversLicenseNumber, intl("Führerscheinnummer")),
            dateField(m_put.ownsDriversLicense, intl("Besitzt Führerschein seit")),
            dateField(m_put.ownsBDriversLicense, intl("Besitzt Auto Führerschein seit")),
            dateField(m_put.birthday, intl("Geburtsdatum")),
            when(!api().nationalities().isEmpty(), citizenship()),
            text(m_put.relation, intl("Naheverhältnis")),
            when(api().isFeatureEnabled(Features::logbookAdvancedCompanions), signature()),
        };
    }

    // Every field reports through here, since a write without setState would leave the page with
    // outdated changes. The two types differ where a plain value goes into an optional, as with
    // the signature's bytes.
    template <class T, class Value>
    void edit(T& field, const Value& value) {
        setState(field, value);
    }

    // `value` has to be a member of m_put, as the callback keeps the reference. A cleared field is
    // stored as no value, not as an empty text.
    Element text(OptionalText& value, const QString& label, Qt::InputMethodHints hints = {}) {
        return TextField{
            .initialText = value.value_or(""),
            .label = label,
            .look = kFilledField,
            .inputHints = hints,
            .onChanged = [this, &value](const QString& typed) { edit(value, noneIfEmpty(typed)); }};
    }

    // For the two names the body cannot do without: they are plain texts, and an empty one is
    // stopped by the validator instead of becoming no value.
    Element name(QString& value, const QString& label) {
        return TextField{.initialText = value,
                         .label = label,
                         .look = kFilledField,
                         .validator =
                             [](const QString& typed) {
                                 return typed.isEmpty() ? intl("Pflichtfeld") : QString();
                             },
                         .onChanged = [this, &value](const QString& typed) { edit(value, typed); }};
    }

    Element choice(OptionalText& value, const QString& label,
                   std::vector<SimpleDropdownFormField::Item> items) {
        return SimpleDropdownFormField{.labelText = label,
                                       .items = std::move(items),
                                       .value = value,
                                       .onChanged = [this, &value](const QString& chosen) {
                                           edit(value, noneIfEmpty(chosen));
                                       }};
    }

    Element salutation() {
        std::vector<SimpleDropdownFormField::Item> items;
        // The abbreviation is what gets stored, the designation is only the label. One without an
        // abbreviation stands for the empty text, which choice stores as no value.
        for (const auto& salutation : api().salutations()) {
            if (salutation->designation != "Firma")
                items.push_back(
                    {salutation->abbreviation.value_or(""), salutation->designation.trimmed()});
        }
        return choice(m_put.backHoldSalutationDesignation, intl("Anrede"), items);
    }

    Element citizenship() {
        std::vector<SimpleDropdownFormField::Item> items;
        for (const auto& nationality : api().nationalities())
            items.push_back({nationality->abbreviation, nationality->designation.trimmed()});
        return choice(m_put.backHoldCitizenshipAbbreviation, intl("Staatsangehörigkeit"), items);
    }

    Element dateField(std::optional<DateTime>& value, const QString& label) {
        return PickerField{.label = label,
                           .text = value ? kGermanDayFormat.format(value->toQDateTime()) : "",
                           .icon = Icons::calendarToday,
                           .onTap = [this, &value] { launch(pickDate(&value)); }};
    }

    // Takes a pointer because the date is written only after the picker has closed. It points into
    // m_put, which belongs to this state and not to the field that was tapped.
    Task<> pickDate(std::optional<DateTime>* value) {
        // Without a stored date this is a null QDate, which differs from any day picked later.
        const QDate shown = *value ? (*value)->toQDateTime().date() : QDate();
        const auto day =
            co_await showDatePicker(*this, {.initial = shown, .last = DateTime::now().localDate()});
        // Nothing is written when no day was picked or the day is the same. Only the day goes into
        // the new value, so for a birthday stored with a time of 10:00, confirming the shown day
        // would otherwise drop the time and count as a change.
        if (day && *day != shown)
            edit(*value, DateTime::utc(*day));
    }

    Element signature() {
        // The stored image comes by its URL and a newly drawn one as bytes. Only the new one is
        // kept in m_signature, so an untouched signature is neither a change nor given to
        // saveCompanion.
        const Ref<V2Image> stored =
            companion() ? companion()->signatureApplication : Ref<V2Image>();
        return SignatureFormField{
            .title = intl("Antragsunterschrift vom Begleiter"),
            .imageUrl = stored ? stored->url : QString(),
            .bytes = m_signature,
            .onChanged = [this](const QByteArray& png) { edit(m_signature, png); }};
    }

    V2LogbookCompanionPut m_put;
    std::optional<QByteArray> m_signature;
    // Kept for the life of the page, so that a second try at saving works with what the first one
    // left and discardMessage can ask about it.
    RecordCreation<V2LogbookCompanion> m_creation;
    std::pair<QByteArray, std::optional<QByteArray>> m_opened;
};

} // namespace

StatePtr CompanionPersistScreen::createState() const {
    return std::make_unique<CompanionScreenState>();
}

} // namespace quarn
