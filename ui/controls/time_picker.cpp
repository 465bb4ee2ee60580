/*
 * Shows a dialog in which hour and minute are typed into two fields or set on a dial that serves
 * whichever part is active. Each part keeps its number as text in a controller, which field and
 * dial share, so a change in one shows in the other. Focusing a field makes its part the active
 * one. Filling the hour or letting go of the dial moves the focus to the minute, and OK or Enter
 * closes the dialog with the time.
 */
#include "ui/controls/time_picker.h"

#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/clock_dial.h"
#include "ui/controls/dialog.h"
#include "ui/controls/text_field.h"
#include "ui/layout/sizing.h"
#include "ui/layout/wrap.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

using Unit = ClockDial::Unit;

/// The hour or the minute as it is being entered. It refuses what would be out of range.
struct TimePart {
    Unit unit;
    int limit;
    TextController text;
    FocusHandle focus;

    int value() const { return text.text().toInt(); }
    // Wraps around at both ends and pads to two digits: for minutes 59 + 1 gives "00", for hours 0
    // - 1 gives "23". Adding `limit` once covers numbers down to `-limit`.
    void set(int number) {
        text.setText(QString::number((number + limit) % limit).rightJustified(2, '0'));
    }

    InputFormatter formatter() const {
        // The limit is copied into the function, which therefore does not depend on the part's
        // lifetime.
        return [limit = limit](const TextEditing& edited, const TextEditing& previous) {
            const QString digits = InputFormatters::digitsOnly()(edited, previous).text;
            // An edit is taken whole or not at all: in the hour "23" passes, while "24" or "2a"
            // leaves the previous text. Empty text passes as 0, so the field can be cleared before
            // typing.
            return digits == edited.text && digits.size() <= 2 && digits.toInt() < limit ? edited
                                                                                         : previous;
        };
    }
};

struct TimePickerDialog {
    QTime initial;

    StatePtr createState() const;
};

class TimePickerState : public State<TimePickerDialog> {
    void init() override {
        // An invalid `QTime` gives -1 for hour and minute, which becomes 0 here instead of
        // wrapping to 23 or 59.
        m_hour.set(std::max(0, props().initial.hour()));
        m_minute.set(std::max(0, props().initial.minute()));
    }

    Element build() override {
        watch(m_active->text);
        const Element fields =
            Row{{.spacing = 4},
                field(m_hour, intl("Stunde")),
                Text{":", TextStyle::displayMedium.withColor(colors().onSurface)},
                field(m_minute, intl("Minute"))};
        const Element dial = ClockDial{.unit = m_active->unit,
                                       .value = m_active->value(),
                                       .onChanged = [this](int value) { m_active->set(value); },
                                       .onReleased = [this] { m_minute.focus.requestFocus(); }};
        // In a low window the dial goes beside the fields.
        const bool low = windowSize().height() < 600;
        return AlertDialog{
            .kind = MessageKind::question,
            .title = Text{intl("Uhrzeit auswählen"),
                          TextStyle::labelLarge.withColor(colors().onSurfaceVariant)},
            .content = Wrap{{.spacing = 24, .runSpacing = 24, .main = Main::center}, fields, dial},
            .actions = {TextButton{.label = intl("Abbrechen"),
                                   .onTap = [this] { navigator().pop(); }},
                        TextButton{.label = intl("OK"), .onTap = [this] { confirm(); }}},
            .width = low ? 552 : 328};
    }

    Element field(TimePart& part, const QString& name) {
        // The parts are told apart by address, so they must be the members themselves, not copies.
        const bool active = &part == m_active;
        const QColor ink = active ? colors().onPrimaryContainer : colors().onSurface;
        return SizedBox{
            .width = 96,
            .child = TextField{
                .controller = &part.text,
                .name = name,
                .look = {.kind = FieldKind::filled,
                         .fill = active ? colors().primaryContainer : QColor(),
                         .padding = Insets{4, 12}},
                .style = TextStyle::displayMedium.withColor(ink),
                .align = Qt::AlignHCenter,
                .maxLength = 2,
                .showsCounter = false,
                .autofocus = &part == &m_hour,
                .selectsAllOnFocus = true,
                .focus = &part.focus,
                .formatter = part.formatter(),
                .onFilled = &part == &m_hour ? Callback([this] { m_minute.focus.requestFocus(); })
                                             : Callback(),
                .onSubmitted = [this](const QString&) { confirm(); },
                .onFocusChange =
                    [this, &part](bool focused) {
                        // Leaving a field tidies what was typed: "7" becomes "07" and an empty
                        // field "00". The part stays active until the other field gets the focus,
                        // so the dial does not lose its unit.
                        if (focused)
                            setState(m_active, &part);
                        else
                            part.set(part.value());
                    },
                .onKey =
                    [&part](const QKeyEvent& key) {
                        // Gives 1 for Up, -1 for Down and 0 for other keys, which go on to the
                        // field. Stepping sets the controller directly, so `onFilled` does not
                        // move the focus away.
                        const int step = isKey(key, Qt::Key_Up) - isKey(key, Qt::Key_Down);
                        if (step != 0)
                            part.set(part.value() + step);
                        return step != 0;
                    }}};
    }

    // Formatter and `set` keep both numbers in range, and empty text reads as 0, so the time is
    // valid even if a field is half filled.
    void confirm() { navigator().pop(QTime(m_hour.value(), m_minute.value())); }

    TimePart m_hour{Unit::hour, 24};
    TimePart m_minute{Unit::minute, 60};
    // Never null: it points to one of the two parts above.
    TimePart* m_active = &m_hour;
};

StatePtr TimePickerDialog::createState() const {
    return std::make_unique<TimePickerState>();
}

} // namespace

Task<std::optional<QTime>> showTimePicker(Context& context, QTime initial) {
    return showDialog<QTime>(context, TimePickerDialog{initial});
}

} // namespace quarn
