/*
 * Builds the input fields of the drive form on top of a DriveDraft and the logbook. The fields own
 * no values: they show what the draft holds, hand changes back through edit, editKilometers or
 * editCompanion, and ask the draft for their error texts. Many callbacks hold references into the
 * draft, so it has to live as long as the form; the record dialogs may end later and check for it.
 * The state itself owns nothing but the focus handles.
 */
#include "app/screens/homepage/logbook_tab/drive/drive_fields.h"

#include "app/models/extensions/logbook.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/logbook_tracking_provider.h"
#include "app/screens/homepage/logbook_tab/drive/condition_form_field.h"
#include "app/screens/homepage/logbook_tab/drive/drive_draft.h"
#include "app/screens/homepage/logbook_tab/drive/waypoints_form_field.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/car_editing.h"
#include "app/screens/homepage/logbook_tab/manage/companion_persist_dialog.h"
#include "app/screens/homepage/logbook_tab/manage/companion_request.h"
#include "app/screens/homepage/logbook_tab/picker_field.h"
#include "app/screens/homepage/logbook_tab/simple_dropdown_form_field.h"
#include "app/widgets/signature/signature_form_field.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/text_field.h"
#include "ui/controls/time_picker.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kGap = 12;
/// A phone's width of 412 px less the margins of a page.
constexpr double kSignaturesMaxWidth = 380;
/// Orange as dark as a light page needs for small text to be read.
constexpr QColor kDeepHintOrange = argb(0xFFB35200);
// These keys only decide which conditions of the logbook are offered, not their order. Weather and
// road have separate lists because "snow" occurs in both.
const QStringList kWeatherKeys{"sun", "cloudy", "rain", "snow", "fog", "thunder"};
const QStringList kRoadKeys{"dry", "snow", "wet"};

template <class Condition>
std::vector<ConditionFormField::Option> knownConditions(const List<Condition>& conditions,
                                                        const QStringList& keys) {
    std::vector<ConditionFormField::Option> options;
    for (const auto& condition : conditions) {
        // The chips follow the order of the logbook's list and take their names from it. A type
        // that is not among the keys gets no chip.
        if (keys.contains(condition->type))
            options.push_back({condition->type, condition->designation});
    }
    return options;
}

/// Fields side by side, each with its share of the width; in a narrow window, one below the other.
Element fieldRow(std::vector<Expanded> fields) {
    return LayoutBuilder{[fields](const Constraints& room) -> Element {
        // The shares of the width apply from 400 upwards. Below that, each field is unwrapped from
        // its Expanded and takes the full width of the column.
        if (room.maxWidth < 400)
            return Column{{.spacing = kGap},
                          each(fields, [](const Expanded& field) { return field.child; })};
        return Row{{.spacing = kGap, .cross = Cross::start},
                   Elements(fields.begin(), fields.end())};
    }};
}

class DriveFieldsState : public State<DriveFields> {
    DriveDraft& draft() const { return *props().draft; }
    const V2Logbook& logbook() const { return *props().logbook; }

    Element build() override {
        return Column{
            {.spacing = kGap},
            fieldRow({{carField()}, {companionField()}}),
            fieldRow({{dateField(), 2}, {timeField()}}),
            kilometerFields(),
            routeField(),
            conditionField(intl("Wetter"),
                           knownConditions(logbook().entryWeatherConditions, kWeatherKeys),
                           draft().weather, &DriveDraft::weatherError),
            conditionField(intl("Straßenverhältnisse"),
                           knownConditions(logbook().entryRoadConditions, kRoadKeys), draft().road,
                           &DriveDraft::roadError),
            signatureFields(),
        };
    }

    /// A choice of cars or companions, which `Dialog` adds to and, on a long press, edits.
    template <class Dialog, class Record>
    SimpleDropdownFormField
    recordField(const List<Record>& records, const std::optional<QString>& id,
                void (*apply)(DriveDraft&, const QString&), QString (*nameOf)(const Record&)) {
        // The dialog's request may end after this form has closed.
        const auto choose = [draft = QPointer(&draft()), apply](const QString& chosen) {
            if (draft)
                apply(*draft, chosen);
        };
        // An empty record opens the dialog for a new one, an existing record opens it for editing.
        // Either way the saved record becomes the chosen one, so a car edited by a long press is
        // also selected for the drive.
        const auto editing = [this, choose](const Ref<Record>& record) -> Callback {
            const Dialog dialog{record, [choose](const Ref<Record>& saved) { choose(saved->id); }};
            return [this, dialog] { showDialog(*this, dialog); };
        };
        SimpleDropdownFormField field{
            .value = id, .enabled = props().enabled, .onChanged = choose, .onNew = editing({})};
        for (const Ref<Record>& record : records)
            field.items.push_back({record->id, nameOf(*record).trimmed(), editing(record)});
        return field;
    }

    Element carField() {
        auto field = recordField<CarPersistDialog>(
            logbook().cars, draft().carID,
            [](DriveDraft& draft, const QString& id) { draft.edit(draft.carID, id); },
            LogbookCarExtension::displayName);
        field.labelText = intl("Auto");
        field.icon = Icons::directionsCar;
        field.validator = [this] { return draft().carError(); };
        return field;
    }

    Element companionField() {
        auto field = recordField<CompanionPersistDialog>(
            logbook().companions, draft().companionID,
            [](DriveDraft& draft, const QString& id) { draft.editCompanion(id); },
            LogbookCompanionExtension::name);
        field.labelText = intl("Begleiter");
        field.icon = Icons::person;
        // At the limit the entry for a new companion is taken away. Those already there can still
        // be chosen and edited, because their items carry their own callbacks.
        if (logbook().companions.size() >= kMaxCompanions)
            field.onNew = nullptr;
        return field;
    }

    Element dateField() {
        return PickerField{.label = intl("Datum"),
                           .text = kGermanDayFormat.format(draft().date.toQDateTime()),
                           .icon = Icons::calendarToday,
                           .onTap = [this] { launch(pickDate()); },
                           .enabled = props().enabled,
                           .validator = [this] { return draft().dateError(); }};
    }

    /// A blank marks the field without repeating what the date's says.
    Element timeField() {
        return PickerField{
            .label = intl("Start"),
            .text = kTimeFormat.format(draft().date.toQDateTime()),
            .icon = Icons::accessTime,
            .onTap = [this] { launch(pickTime()); },
            .enabled = props().enabled,
            .validator = [this] { return draft().dateError().isEmpty() ? "" : " "; }};
    }

    QTime startTime() const {
        const QTime time = draft().date.toQDateTime().time();
        // Leaves out seconds and milliseconds, as the time picker works in whole minutes. With
        // 14:05:37 in the draft, confirming 14:05 would otherwise look like a new time.
        return {time.hour(), time.minute()};
    }

    Task<> pickDate() {
        const auto day = co_await showDatePicker(
            *this,
            {.initial = draft().date.localDate(), .first = {2000, 1, 1}, .last = {2050, 1, 1}});
        // A picker left as it was, by Escape or on the same day, changes nothing.
        if (day && *day != draft().date.localDate())
            draft().edit(draft().date, DateTime::local(*day, startTime()));
    }

    Task<> pickTime() {
        const auto time = co_await showTimePicker(*this, startTime());
        if (time && *time != startTime())
            draft().edit(draft().date, DateTime::local(draft().date.localDate(), *time));
    }

    // The lighter orange is left to the dark theme, where it stands out against the background.
    QColor hintOrange() const { return theme().isLight() ? kDeepHintOrange : Colors::orange; }

    Element kilometerFields() {
        const LogbookTrackingProvider& recorder = storeOf<LogbookTrackingProvider>(*this);
        // Watching only isTracking confines the rebuild to this one field when a recording starts
        // or stops. The distance is locked meanwhile, and the condition is combined with the
        // field's own state so that the end of a recording does not unlock a form that is disabled
        // as a whole.
        const Element distance =
            Watch{recorder, [&recorder] { return recorder.isTracking(); },
                  [this](bool tracking) {
                      TextField field = kilometerField(KilometerField::distance, intl("Distanz"));
                      field.enabled = field.enabled && !tracking;
                      return field;
                  }};
        const Element compare = Padding{{16, 4, 0, 0},
                                        Text{intl("Bitte mit Tacho vergleichen"),
                                             TextStyle::bodySmall.withColor(hintOrange())}};
        // Start and distance form one item with two shares against one for the end, which makes
        // three columns of similar width. In a narrow window these two stay side by side, and the
        // end reading moves below them.
        return fieldRow({
            {Row{{.spacing = kGap, .cross = Cross::start},
                 Expanded{kilometerField(KilometerField::start, intl("Startkilometer"))},
                 Expanded{distance}},
             2},
            {Column{kilometerField(KilometerField::end, intl("Endkilometer")),
                    when(draft().recordingStopped, compare)}},
        });
    }

    TextField kilometerField(KilometerField field, const QString& label) {
        // The enum's value is also the place in m_focus. Enter moves on to the next handle, and
        // from the field with value 2 to handle 3, which belongs to the route. A new kilometre
        // field would need another handle before that one.
        const auto index = std::size_t(field);
        // The text lives in a controller of the draft and not in the field, so whatever the draft
        // writes to it is shown here. An unreadable number is reported while typing through the
        // error, whereas the validator gives the draft's full verdict when the form is checked.
        return {
            .controller = &draft().kilometers.controller(field),
            .label = label,
            .hint = "0 km",
            // At once, not only on saving: what was reckoned from it is gone meanwhile.
            .error =
                draft().kilometers.readsAsNoNumber(field) ? intl("Keine gültige Zahl") : QString(),
            .look = kFilledField,
            .maxLength = 9,
            .showsCounter = false,
            .enabled = props().enabled,
            .focus = &m_focus[index],
            .inputHints = Qt::ImhFormattedNumbersOnly,
            .formatter = InputFormatters::decimalNumber(),
            .validator = [this, field](const QString&) { return draft().kilometers.error(field); },
            .onChanged = [this,
                          field](const QString& text) { draft().editKilometers(field, text); },
            .onSubmitted = [this, index](const QString&) { m_focus[index + 1].requestFocus(); }};
    }

    // Takes the last focus handle, the one that Enter in the last kilometre field asks for.
    Element routeField() {
        return WaypointsFormField{
            .values = draft().route,
            .label = intl("Strecke"),
            .hint = "Liezen - Admont - Trieben",
            .enabled = props().enabled,
            .focus = &m_focus.back(),
            .onChanged = [this](const QStringList& route) { draft().edit(draft().route, route); },
            .validator = [this] { return draft().routeError(); }};
    }

    // The keys must be a member of the draft, never a temporary, because the callback keeps the
    // reference and writes through it after this call has returned. The error is passed as a
    // member function so that each validation asks the draft anew instead of using a text from the
    // time of the build.
    Element conditionField(const QString& label, std::vector<ConditionFormField::Option> options,
                           QStringList& keys, QString (DriveDraft::*error)() const) {
        return ConditionFormField{
            .label = label,
            .options = std::move(options),
            .keys = keys,
            .enabled = props().enabled,
            .onChanged = [this, &keys](const QStringList& chosen) { draft().edit(keys, chosen); },
            .validator = [this, error] { return (draft().*error)(); }};
    }

    Element signatureFields() {
        const auto signatureOf = [](const QString& person) {
            return intl("Unterschrift {person}", {{"person", person}});
        };
        const QString learner = of<ApiProvider>().student()->firstname;
        // No companion may be chosen yet, or the chosen one may not be in the logbook. The result
        // is then null, and the title below names the role instead of a person.
        const auto companion = logbook().companions.firstWhere(
            [this](const auto& one) { return one->id == draft().companionID; });
        // The titles use first names, which cannot tell two people apart who share one. In that
        // case both boxes name the roles, "Bewerber" and "Begleiter".
        const bool namesakes = companion && companion->firstname == learner;
        // Side by side in the width of a phone at most: each box keeps its shape of 3 : 4, so a
        // wider one would push what follows below the fold.
        return Align{.alignment = Alignment::topLeft,
                     .child = Constrained{
                         .maxWidth = kSignaturesMaxWidth,
                         .child = Row{
                             {.spacing = kGap, .cross = Cross::start},
                             Expanded{signatureField(draft().studentSignature,
                                                     namesakes ? intl("Unterschrift Bewerber")
                                                               : signatureOf(learner))},
                             Expanded{signatureField(draft().companionSignature,
                                                     !companion || namesakes
                                                         ? intl("Unterschrift Begleiter")
                                                         : signatureOf(companion->firstname))},
                         }}};
    }

    // The signature must be one of the draft's two, since the callbacks keep a reference to it.
    // Drawing sets only the fresh image and leaves the stored one in place; the validator is
    // content with either. When the draft clears the companion's signature, both are gone, so the
    // box is empty and reports an error until someone signs again.
    Element signatureField(DraftSignature& signature, const QString& title) {
        return SignatureFormField{
            .title = title,
            .imageUrl = signature.stored ? signature.stored->url : QString(),
            .bytes = signature.drawn,
            .onChanged =
                [this, &signature](const QByteArray& png) { draft().edit(signature.drawn, png); },
            .enabled = props().enabled,
            .validator = [&signature](const auto&) { return signature.error(); }};
    }

    /// Of the three kilometre fields and the route, in the order in which Enter passes them.
    std::array<FocusHandle, 4> m_focus;
};

} // namespace

StatePtr DriveFields::createState() const {
    return std::make_unique<DriveFieldsState>();
}

} // namespace quarn
