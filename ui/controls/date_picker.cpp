/*
 * Asks for a day in a dialog that switches between a calendar and a text field. Both work on the
 * same `m_day`, which stays within the allowed range: the calendar sets it directly, the field
 * only when its text passes `errorIn`. Confirming closes the dialog with that day, and cancelling
 * closes it without a value.
 */
#include "ui/controls/date_picker.h"

#include "core/clock.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/calendar_picker.h"
#include "ui/controls/dialog.h"
#include "ui/controls/form.h"
#include "ui/controls/text_field.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/icons.h"

#include <QLocale>
#include <QRegularExpression>

namespace quarn {
namespace {

// `parseTypedDate` has to be able to read this format, since the field starts out with a text
// written in it.
constexpr QStringView typedFormat = u"dd.MM.yyyy";

QString textOr(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

struct DatePickerDialog {
    DatePickerOptions options;

    StatePtr createState() const;
};

class DatePickerState : public State<DatePickerDialog> {
    const DatePickerOptions& options() const { return props().options; }

    void init() override {
        const QDate wanted =
            options().initial.isValid() ? options().initial : Clock::current().now().localDate();
        // Moves a day outside the range to its nearer end: with the default range, a day in 1850
        // becomes 1 January 1900.
        m_day = std::max(options().first, std::min(wanted, options().last));
        m_typed.setText(m_day.toString(typedFormat));
        m_types = options().startsWithInput;
    }

    Element build() override {
        return AlertDialog{
            .kind = MessageKind::question,
            .title = Text{textOr(options().helpText, intl("Datum auswählen")),
                          TextStyle::labelLarge.withColor(colors().onSurfaceVariant)},
            .content = Column{headline(), Divider{.space = 9}, m_types ? field() : calendar()},
            .actions = {TextButton{.label = intl("Abbrechen"),
                                   .onTap = [this] { navigator().pop(); }},
                        TextButton{.label = textOr(options().confirmText, intl("OK")),
                                   .onTap = [this] { confirm(); }}},
            .width = 328,
            .contentInset = 0};
    }

    Element headline() {
        // English writes the day without a dot, as in "24 Dec"; the other form has "24." as German
        // does.
        const bool english = QLocale().language() == QLocale::English;
        return Padding{
            {24, 0, 12, 0},
            Row{Expanded{Text{
                    .text = QLocale().toString(m_day, english ? u"ddd, d MMM" : u"ddd, d. MMM"),
                    .style = TextStyle::headlineLarge.withColor(colors().onSurface),
                    .maxLines = 1,
                    .shrinkToFit = true}},
                IconButton{.icon = m_types ? Icons::calendarToday : Icons::edit,
                           .tooltip = m_types ? intl("Zum Kalender wechseln")
                                              : intl("Zur Texteingabe wechseln"),
                           .onTap = [this] { switchMode(); }}}};
    }

    Element calendar() {
        return CalendarPicker{.selected = m_day,
                              .first = options().first,
                              .last = options().last,
                              .onPicked = [this](QDate day) { setState(m_day, day); },
                              .autofocus = true};
    }

    Element field() {
        // Half-typed or refused text leaves the last good day in place, so the headline does not
        // jump while someone types.
        const auto follow = [this](const QString& text) {
            if (errorIn(text).isEmpty())
                setState(m_day, parseTypedDate(text));
        };
        return Padding{
            {24, 16, 24, 0},
            Form{&m_form,
                 TextField{.controller = &m_typed,
                           .label = textOr(options().fieldLabel, intl("Datum eingeben")),
                           .hint = options().last.toString(typedFormat),
                           .autofocus = true,
                           .selectsAllOnFocus = true,
                           .validator = [this](const QString& text) { return errorIn(text); },
                           .onChanged = follow,
                           .onSubmitted = [this](const QString&) { confirm(); }}}};
    }

    // Serves both the validator and `follow`, so the message under the field and the day taken
    // over cannot disagree. Both ends of the range are allowed.
    QString errorIn(const QString& text) const {
        const QDate day = parseTypedDate(text);
        if (!day.isValid())
            return intl("Ungültiges Format");
        return day < options().first || day > options().last ? intl("Außerhalb des Zeitraums")
                                                             : QString();
    }

    void switchMode() {
        // Writes the current day back as text, so that the field opens with the day picked in the
        // calendar. Text that was refused is dropped on the way.
        m_typed.setText(m_day.toString(typedFormat));
        setState(m_types, !m_types);
    }

    void confirm() {
        // `m_day` may still hold an earlier good day while the field shows a refused text, so the
        // check has to come before the dialog closes.
        if (m_form.validate())
            navigator().pop(m_day);
    }

    QDate m_day;
    TextController m_typed;
    FormController m_form;
    bool m_types = false;
};

StatePtr DatePickerDialog::createState() const {
    return std::make_unique<DatePickerState>();
}

} // namespace

Task<std::optional<QDate>> showDatePicker(Context& context, DatePickerOptions options) {
    return showDialog<QDate>(context, DatePickerDialog{std::move(options)});
}

// Reads the day first: "1/2/2026" is 1 February. Separators may be mixed and followed by spaces,
// but the year needs four digits. Without a match the captures are empty and give 0, 0, 0, which
// is no valid `QDate`. A text such as "31.2.2026" fits the pattern, but `QDate` finds it invalid.
QDate parseTypedDate(const QString& text) {
    static const QRegularExpression form(R"(^\s*(\d\d?)[./-]\s*(\d\d?)[./-]\s*(\d{4})\.?\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    return {match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt()};
}

} // namespace quarn
