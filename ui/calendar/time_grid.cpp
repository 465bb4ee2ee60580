/*
 * Draws one day or several as columns below a row of day labels, beside a ruler of times. `yOf`
 * maps minutes to heights for the ruler, the cards and the line at the present time, so these
 * agree at any slot size. `layOutDay` decides the lanes, and `placed` turns them into positions.
 * The controller gives the days and asks for jumps; dragging, arrow keys and taps on a day go back
 * to it.
 */
#include "intl_extractor/intl.h"
#include "ui/calendar/calendar_modes.h"
#include "ui/calendar/day_label.h"
#include "ui/calendar/day_layout.h"
#include "ui/input/focus.h"
#include "ui/kit.h"

#include <QLocale>
#include <QPainter>

namespace quarn {
namespace {

// Shared by the ruler and the gap before the day labels, which keeps labels and columns aligned.
constexpr double kRulerWidth = 64;
/// Above midnight, within the scrolled content.
constexpr double kTopPadding = 10;
/// Keeps the cards clear of the scroll bar.
constexpr double kRightMargin = 12;
constexpr double kMinLaneWidth = 36;
// Passed to `layOutDay` as the least length of a slot, so that a very short entry still has a card
// to show.
constexpr int kMinCardMinutes = 20;
constexpr double kTurningDrag = 48;
/// Below this height the days are named on one line, in place of a weekday above a disc.
constexpr double kLowestWithFullDays = 300;

Element moreRegion(const ColorScheme& colors) {
    return Box{
        .color = withOpacity(colors.primaryContainer, 0.8),
        .radii = 6,
        .padding = 2,
        .alignment = Alignment::center,
        .child = Text{.text = intl("Mehr") + "...", .style = TextStyle::bodySmall, .maxLines = 1}};
}

class TimeGridState : public State<TimeGrid> {
    // Moves the line at the present time, and the mark of today after midnight, though nothing
    // else has changed.
    void init() override {
        m_minuteTick = Clock::current().every(1min, [this] { rebuild(); });
    }

    Element build() override {
        // Scrolls only if `jumps()` differs from the last build's value, so that the rebuild of
        // every minute leaves the user's position alone. The offset leaves out the top padding, so
        // the time comes to rest 10 below the upper edge.
        if (std::exchange(m_jumps, controller().jumps()) != controller().jumps())
            m_scroll.jumpTo(yOf(controller().displayDate().time()));
        const DaySpan days = controller().neededDays();
        const auto column = [this, days](int index) {
            return dayColumn(days.first.addDays(index));
        };
        return turnable(LayoutBuilder{[this, days, column](const Constraints& room) -> Element {
            const bool isLow = room.maxHeight < kLowestWithFullDays;
            const auto header = [this, days, isLow](int index) {
                return dayHeader(days.first.addDays(index), isLow);
            };
            // The header and the scrolled content have the same right margin; with different ones
            // the labels would drift from their columns.
            return Column{
                Padding{{0, 0, kRightMargin, isLow ? 2.0 : 4.0},
                        days.length() == 1
                            ? Row{SizedBox{kRulerWidth, {}, dayLabel(days.first, isLow)}}
                            : Row{Gap{kRulerWidth}, times(days.length(), header)}},
                Divider{.space = 1},
                Expanded{ScrollView{.controller = &m_scroll,
                                    .padding = {0, kTopPadding, kRightMargin, 0},
                                    .child = SizedBox{kInfinite, yOf(kMinutesPerDay),
                                                      Row{{.cross = Cross::stretch},
                                                          ruler(),
                                                          times(days.length(), column)}}}},
            };
        }});
    }

    Element turnable(Element grid) {
        const auto drop = [this](const PointerEvent& event) {
            const double distance = event.travel.x();
            // Shorter drags count as slips. Dragging left pulls the next days in: a travel of -60
            // gives `turn(1)`, one of 60 gives `turn(-1)`.
            if (std::abs(distance) >= kTurningDrag)
                controller().turn(distance < 0 ? 1 : -1);
        };
        return Shortcuts{{{Qt::Key_Left, [this] { controller().turn(-1); }},
                          {Qt::Key_Right, [this] { controller().turn(1); }}},
                         Gestures{.dragAxis = Axis::horizontal, .onDragEnd = drop, .child = grid}};
    }

    /// In a low room the weekday, in two letters, and the number share a line, on a pill if it is
    /// today: a week's columns are then as narrow as 36 px.
    Element dayLabel(QDate day, bool isLow) const {
        if (!isLow)
            return DayLabel{day};
        const bool isToday = day == DateTime::now().localDate();
        return Align{
            Alignment::center,
            Box{.height = 20,
                .color = isToday ? colors().primary : QColor(),
                .radii = kPill,
                .padding = {4, 0},
                .alignment = Alignment::center,
                .child = Text{.text = shortWeekday(day).left(2) + ' ' + QString::number(day.day()),
                              .style = TextStyle::labelMedium.withColor(
                                  isToday ? colors().onPrimary : colors().onSurface),
                              .maxLines = 1,
                              .shrinkToFit = true,
                              .minSize = 9}}};
    }

    Element dayHeader(QDate day, bool isLow) {
        // Sets the day before the mode, so that the single column shows the tapped day. With one
        // column the label is not a button, as that day is already open.
        const auto open = [this, day] {
            controller().setDay(day);
            controller().setMode(CalendarMode::day);
        };
        return Expanded{Pressable{.onTap = open,
                                  .radii = 8,
                                  .accessibility = {.name = spokenDay(day)},
                                  .child = dayLabel(day, isLow)}};
    }

    Element ruler() const {
        // Slots of 30 minutes give 48 labels, the one with index 3 at 90 minutes, 1:30. The slot's
        // minutes must not be 0, as they divide here and in `yOf`.
        const TimeSlots& division = props().timeSlots;
        const auto label = [&](int index) -> Element {
            const QTime time = QTime(0, 0).addSecs(index * division.minutes * 60);
            // Lifts the label so that it sits beside its line and not below it. For midnight this
            // reaches above the content's start, where `kTopPadding` leaves 10 for it.
            return Positioned{.top = yOf(time) - 8,
                              .right = 8,
                              .child =
                                  Text{QLocale::c().toString(time, division.format),
                                       TextStyle::labelSmall.withColor(colors().onSurfaceVariant)}};
        };
        return SizedBox{kRulerWidth, {}, Stack{times(kMinutesPerDay / division.minutes, label)}};
    }

    Element dayColumn(QDate day) {
        return Expanded{LayoutBuilder{[this, day](const Constraints& room) -> Element {
            // A column 150 wide allows 4 lanes. There are never fewer than 2, so that one lane can
            // still show entries when the last stands for the rest.
            const int maxLanes = std::max(2, int(room.maxWidth / kMinLaneWidth));
            // From back to front: the slot lines, the line at the present time, then the cards.
            return Stack{
                Positioned::fill(lines(day)),
                when(day == DateTime::now().localDate(), [this] { return nowLine(); }),
                each(layOutDay(props().entries, day, maxLanes, kMinCardMinutes),
                     [&](const DaySlot& slot) { return placed(slot, room.maxWidth - 2); }),
            };
        }}};
    }

    Element placed(const DaySlot& slot, double columnWidth) const {
        const double laneWidth = columnWidth / slot.lanes;
        // Leaves gaps between neighbours: in a width of 148, two lanes of 74 hold cards 72 wide,
        // at 2 and at 76. `yOf` has no offset, so it converts a length as well as a time.
        const QSizeF size(std::max(0.0, laneWidth - 2), yOf(slot.endMinute - slot.startMinute) - 2);
        const CalendarEntry* entry = slot.entry ? &props().entries[*slot.entry] : nullptr;
        const double top = yOf(slot.startMinute) + 1;
        // Only a card that lies across the top edge is built again as the grid scrolls.
        const auto hidden = [this, top, height = size.height()] {
            // An offset of 200 and a card at 161 give 200 - 10 - 161 = 29 hidden. Cards wholly
            // below the edge stay at 0 and those wholly above it at their full height, so their
            // value does not change while scrolling.
            return std::clamp(m_scroll.offset() - kTopPadding - top, 0.0, height);
        };
        // For the slot without an entry `make` is empty, but that slot shows `moreRegion` and
        // never calls this.
        const auto card = [size, make = entry ? entry->card : nullptr](double hidden) {
            return make(CardRoom{size, hidden});
        };
        // The key is the entry's id and not its index, which shifts when an earlier entry is
        // added.
        return Positioned{.left = 2 + slot.lane * laneWidth,
                          .top = top,
                          .width = size.width(),
                          .height = size.height(),
                          .child = entry ? keyed(entry->id, Watch{m_scroll, hidden, card})
                                         : moreRegion(colors())};
    }

    Element lines(QDate day) const {
        const QColor line = withOpacity(colors().outlineVariant, 0.7);
        // Tints Saturday and Sunday, the two highest weekday numbers in Qt.
        const QColor fill =
            withOpacity(colors().onSurface, day.dayOfWeek() >= Qt::Saturday ? 0.04 : 0);
        const double step = props().timeSlots.height;
        // The painter takes copies of the colors and the step, so it does not depend on this state
        // when it runs.
        return CustomPaint{.painter = [line, fill, step](QPainter& painter, QSizeF size) {
            painter.fillRect(QRectF({}, size), fill);
            painter.fillRect(QRectF(0, 0, 1, size.height()), line);
            for (int slot = 0; slot * step < size.height(); ++slot)
                painter.fillRect(QRectF(0, slot * step, size.width(), 1), line);
        }};
    }

    // Shifted by half the dot's size, so that its center lies on the column's left edge and at the
    // present minute.
    Element nowLine() const {
        return Positioned{
            .left = -5,
            .top = yOf(DateTime::now().toQDateTime().time()) - 5,
            .right = 0,
            .child = Row{Box{.width = 10, .height = 10, .color = colors().primary, .radii = kPill},
                         Expanded{Box{.height = 2, .color = colors().primary}}}};
    }

    // At 40 per 60 minutes, minute 90 lies at 60. Measured from midnight, without `kTopPadding`,
    // which the scroll view adds.
    double yOf(int minute) const {
        return minute * props().timeSlots.height / props().timeSlots.minutes;
    }
    double yOf(QTime time) const { return yOf(time.hour() * 60 + time.minute()); }
    CalendarController& controller() const { return *props().controller; }

    ScrollController m_scroll;
    Timer m_minuteTick;
    // Starts below zero, so that a count from zero up already differs at the first build and
    // brings the grid to the displayed time.
    int m_jumps = -1;
};

} // namespace

StatePtr TimeGrid::createState() const {
    return std::make_unique<TimeGridState>();
}

} // namespace quarn
