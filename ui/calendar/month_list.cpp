/*
 * Shows the months as a lazy list in which each takes the height of the viewport, so that an
 * offset converts directly into a month. The controller's day decides where the list starts; from
 * then on scrolling writes the month back to the controller. Tapping a day opens it in day mode.
 */
#include "ui/calendar/calendar_modes.h"
#include "ui/calendar/day_label.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr int kFirstYear = 2000;
// January 2000 to December 2100, 1212 months.
constexpr int kMonths = 101 * 12;
// A month of 31 days that begins on the last day of a week covers 6 + 31 = 37 cells, more than
// five weeks hold.
constexpr int kWeeksPerMonth = 6;
constexpr size_t kMaxDots = 4;

QDate monthAt(int index) {
    return QDate(kFirstYear, 1, 1).addMonths(index);
}

class MonthListState : public State<MonthList> {
    void init() override {
        const QDate day = controller().displayDate().date();
        // The inverse of `monthAt`: March 2025 is 25 * 12 + 3 - 1 = 302. The jump comes before the
        // listener, so that it is not taken for scrolling by the user.
        m_scroll.jumpToIndex((day.year() - kFirstYear) * 12 + day.month() - 1);
        m_scroll.listen(this, [this] { followScrolling(); });
    }

    /// A month is as high as the viewport; the one that fills most of it is the current one.
    void followScrolling() {
        const ScrollMetrics& at = m_scroll.metrics();
        // Without a visible row or a height there is no month to tell, and the division below
        // needs a viewport above zero.
        if (at.firstVisible < 0 || at.viewport <= 0)
            return;
        // At a height of 600, an offset of 1560 is 2.6 months and rounds to index 3, as that month
        // fills more of the view.
        const int index =
            std::clamp(qRound(at.offset / at.viewport), at.firstVisible, at.lastVisible);
        // Writes only when the month changes. Otherwise the first small scroll within March would
        // turn a chosen 12 March into 1 March.
        if (monthAt(index) != startOfMonth(controller().displayDate().date()))
            controller().setDay(monthAt(index));
    }

    Element build() override {
        // Any week would do for the names; this one begins on the weekday that the controller
        // starts weeks with.
        const QDate first = controller().startOfWeek(controller().displayDate().date());
        const auto weekday = [&](int index) -> Element {
            return Expanded{Text{shortWeekday(first.addDays(index)),
                                 TextStyle::labelMedium.withColor(colors().onSurfaceVariant),
                                 TextAlign::center}};
        };
        const auto months = [this](const Constraints& room) -> Element {
            return LazyList{.count = kMonths,
                            .builder = [this, height = room.maxHeight](int index) -> Element {
                                // `followScrolling` divides by the viewport's height and so
                                // depends on this height for each month.
                                return SizedBox{kInfinite, height, month(monthAt(index))};
                            },
                            .controller = &m_scroll};
        };
        return Column{Padding{{0, 4}, Row{times(7, weekday)}}, Expanded{LayoutBuilder{months}}};
    }

    Element month(QDate first) {
        const QDate start = controller().startOfWeek(first);
        return Column{times(kWeeksPerMonth, [&](int week) -> Element {
            return Expanded{Row{{.cross = Cross::stretch}, times(7, [&](int weekday) -> Element {
                                    const QDate day = start.addDays(week * 7 + weekday);
                                    // Days of the neighbouring months leave their cell empty, but
                                    // it keeps its width, so that the weekdays stay below their
                                    // names.
                                    return Expanded{when(day.month() == first.month(),
                                                         [&] { return cell(day); })};
                                })}};
        })};
    }

    Element cell(QDate day) {
        // The day goes first, so that day mode starts out on it.
        const auto open = [this, day] {
            controller().setDay(day);
            controller().setMode(CalendarMode::day);
        };
        const Element face = Column{{.spacing = 2, .cross = Cross::center},
                                    DayLabel{day, false},
                                    SizedBox{{}, 6, Row{{.spacing = 3}, dots(day)}}};
        return Padding{1, Pressable{.onTap = open,
                                    .radii = 8,
                                    .accessibility = {.name = spokenDay(day)},
                                    .child = Box{.color = withOpacity(colors().onSurface, 0.04),
                                                 .radii = 8,
                                                 .child = Fitted{.child = face}}}};
    }

    // An entry that runs past midnight gets a dot on both days. As the entries are sorted by
    // start, the earliest ones take the few places.
    Elements dots(QDate day) const {
        const DateTime from = DateTime::local(day);
        const DateTime to = DateTime::local(day.addDays(1));
        Elements dots;
        for (const CalendarEntry& entry : props().entries) {
            if (dots.size() < kMaxDots && entry.touches(from, to))
                dots.push_back(Box{.width = 6, .height = 6, .color = entry.color, .radii = kPill});
        }
        return dots;
    }

    CalendarController& controller() const { return *props().controller; }

    ScrollController m_scroll;
};

} // namespace

StatePtr MonthList::createState() const {
    return std::make_unique<MonthListState>();
}

} // namespace quarn
