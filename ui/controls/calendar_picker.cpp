/*
 * Shows one month as a grid of days, or a list of years in its place, and reports the day picked.
 * Everything turns on m_cursor: it decides which month is shown, which day cell holds the focus
 * and which year is marked. Buttons, keys and year cells move it, and each move is kept within
 * first and last. The marked day is a separate matter and comes from the props, so the owner has
 * to pass a picked day back in for it to appear selected.
 */
#include "ui/controls/calendar_picker.h"

#include "core/clock.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/layout/wrap.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/icons.h"
#include "ui/tree/root_widget.h"

#include <QLocale>

namespace quarn {
namespace {

constexpr double cellSize = 40;
// The most a month can need: 31 days that begin on a Sunday follow 6 blanks, and 37 cells fill
// more than 5 rows.
constexpr int weeksShown = 6;

QDate today() {
    return Clock::current().now().localDate();
}

QDate startOfMonth(QDate day) {
    return {day.year(), day.month(), 1};
}

/// A day or a year to choose.
struct Choice {
    // The selected choice is filled and the current one, today or this year, gets a ring; one
    // choice can be both.
    QString label;
    double width = cellSize;
    bool selected = false;
    bool current = false;
    bool enabled = true;

    Element build(Context& context) const {
        const ColorScheme& colors = context.colors();
        // The order matters: disabled wins over selected, and selected over current, whose primary
        // ink would vanish on the primary fill.
        const QColor ink = !enabled   ? context.theme().disabledColor()
                           : selected ? colors.onPrimary
                           : current  ? colors.primary
                                      : colors.onSurface;
        return Box{.width = width,
                   .height = cellSize,
                   .color = selected ? colors.primary : QColor(),
                   .radii = kPill,
                   .border = {current ? colors.primary : QColor()},
                   .alignment = Alignment::center,
                   .child = Text{.text = label,
                                 .style = TextStyle::bodyMedium.withColor(ink),
                                 .maxLines = 1,
                                 .shrinkToFit = true}};
    }
};

class CalendarPickerState : public State<CalendarPicker> {
    void init() override {
        // A selected date out of range is moved to the nearest end, and so is today when no date
        // was given.
        m_cursor = inRange(props().selected.isValid() ? props().selected : today());
        if (props().autofocus)
            m_focus.requestFocus();
    }

    Element build() override {
        // The height is that of the weekday row and six weeks, 7 * 40 = 280, for every month and
        // for the years, so the picker keeps its size when its content changes.
        return SizedBox{.width = 328,
                        .child =
                            Column{header(), SizedBox{.height = (weeksShown + 1) * cellSize,
                                                      .child = m_showsYears ? years() : days()}}};
    }

    // If first were after last, first would win.
    QDate inRange(QDate day) const { return std::max(props().first, std::min(day, props().last)); }

    Element header() {
        const QString month = QLocale().standaloneMonthName(m_cursor.month()) + ' ' +
                              QString::number(m_cursor.year());
        const Icon arrow{m_showsYears ? Icons::arrowDropUp : Icons::arrowDropDown};
        return Padding{
            {12, 4},
            Row{Expanded{Align{.alignment = Alignment::centerLeft,
                               .child = TextButton{.label = Row{{.spacing = 4}, Text{month}, arrow},
                                                   .onTap = [this] { toggleYears(); },
                                                   .foreground = colors().onSurfaceVariant,
                                                   .tooltip = intl("Jahr auswählen")}}},
                monthButton(-1, Icons::chevronLeft, intl("Vorheriger Monat")),
                monthButton(1, Icons::chevronRight, intl("Nächster Monat"))}};
    }

    // The target is clamped before the months are compared, so a month that is only partly in
    // range can still be reached. With last on 1 January 2100, going on from 15 December 2099
    // leads to that day; from there the target is in the same month and the button is disabled.
    Element monthButton(int step, IconData icon, const QString& tooltip) {
        const QDate target = inRange(m_cursor.addMonths(step));
        return IconButton{.icon = icon,
                          .tooltip = tooltip,
                          .onTap = [this, target] { setState(m_cursor, target); },
                          .enabled =
                              !m_showsYears && startOfMonth(target) != startOfMonth(m_cursor)};
    }

    Element days() {
        const QDate start = startOfMonth(m_cursor);
        // The index starts at 0, but QLocale counts days from 1 for Monday.
        const Elements weekdays = times(7, [](int index) {
            return Center{
                Choice{QLocale().standaloneDayName(index + 1, QLocale::NarrowFormat).toUpper()}};
        });
        // Pushes the first day under its weekday: a month that begins on a Thursday, day 4, gets 3
        // blanks, and one that begins on a Monday none.
        const Elements blanks = times(start.dayOfWeek() - 1, [](int) { return SizedBox{0, 0}; });
        const Elements cells = times(
            start.daysInMonth(), [&](int index) { return Center{dayCell(start.addDays(index))}; });
        return Padding{{12, 0}, Grid{{.columns = 7}, weekdays, blanks, cells}};
    }

    Element dayCell(QDate day) {
        // Clamping changes just the days out of range, so equality means that the day may be
        // picked.
        const bool enabled = day == inRange(day);
        const bool selected = day == props().selected;
        const Callback pick = [this, day] {
            setState(m_cursor, day);
            if (props().onPicked)
                props().onPicked(day);
        };
        // Only one day takes the focus, so that Tab leaves the month at once.
        return Pressable{.onTap = enabled ? pick : nullptr,
                         .radii = kPill,
                         .focusable = day == m_cursor,
                         .focus = day == m_cursor ? &m_focus : nullptr,
                         .accessibility = {.name = QLocale().toString(day, QLocale::LongFormat),
                                           .selected = selected},
                         .onKey = [this](const QKeyEvent& key) { return moveByKey(key); },
                         .child = Choice{QString::number(day.day()), cellSize, selected,
                                         day == today(), enabled}};
    }

    // Each step is -1, 0 or 1, so Up gives -7 days and Page Down one month. A shorter month takes
    // its last day: 31 January goes to 28 or 29 February.
    bool moveByKey(const QKeyEvent& key) {
        const auto step = [&key](Qt::Key back, Qt::Key forth) {
            return isKey(key, forth) - isKey(key, back);
        };
        const QDate target =
            m_cursor.addDays(step(Qt::Key_Left, Qt::Key_Right) + 7 * step(Qt::Key_Up, Qt::Key_Down))
                .addMonths(step(Qt::Key_PageUp, Qt::Key_PageDown));
        // Compared before clamping, so only keys that move nothing are passed on. Right on the
        // last date still counts as handled, though the cursor stays there.
        if (target == m_cursor)
            return false;
        // The day in reach of the keys is known only by its ring.
        root().focus().setShowsFocus(true);
        moveCursor(target);
        return true;
    }

    // The focus has to wait for the layout, because the handle passes to another cell when the
    // days are rebuilt, perhaps in another month.
    void moveCursor(QDate day) {
        setState(m_cursor, inRange(day));
        afterLayout([this] {
            m_focus.requestFocus();
            m_focus.ensureVisible();
        });
    }

    Element years() {
        const int first = props().first.year();
        // Both ends count: 1900 to 2100 makes 201 cells.
        const Elements cells = times(props().last.year() - first + 1,
                                     [&](int index) { return Center{yearCell(first + index)}; });
        return ScrollView{.padding = {12, 4},
                          .child = Grid{{.columns = 3, .runSpacing = 8}, cells}};
    }

    Element yearCell(int year) {
        const bool selected = year == m_cursor.year();
        const Element cell =
            Pressable{.onTap =
                          [this, year] {
                              m_showsYears = false;
                              // Month and day are kept where possible: 29 February becomes the
                              // 28th in a common year, and moveCursor clamps the rest, so June
                              // with 2100 as the year ends on 1 January 2100 by default.
                              moveCursor(m_cursor.addYears(year - m_cursor.year()));
                          },
                      .radii = kPill,
                      .autofocus = selected,
                      .accessibility = {.selected = selected},
                      .child = Choice{QString::number(year), 72, selected, year == today().year()}};
        // The one anchor belongs to the year of the cursor, which toggleYears scrolls to.
        return selected ? Anchored{&m_shownYear, cell} : cell;
    }

    void toggleYears() {
        setState(m_showsYears, !m_showsYears);
        // The anchored cell exists only once the years are laid out. On the way back to the days
        // there is none, hence the check.
        afterLayout([this] {
            if (m_shownYear)
                m_shownYear->ensureVisible(0.5, false);
        });
    }

    /// The day that the keyboard is on; its month is the one shown.
    QDate m_cursor;
    // Attached to the cell of m_cursor in dayCell, so it moves from day to day.
    FocusHandle m_focus;
    Anchor m_shownYear;
    bool m_showsYears = false;
};

} // namespace

StatePtr CalendarPicker::createState() const {
    return std::make_unique<CalendarPickerState>();
}

} // namespace quarn
