#include "app/screens/homepage/drivingschool_tab/appointments/education_calendar.h"

#include "app/models/records/education.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_row.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_sections.h"
#include "app/screens/homepage/drivingschool_tab/missing_data.h"
#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

/// The button that scrolls down hides this close to the end.
constexpr double kNearTheEnd = 200;
/// Together with the month's header, this puts today about a tenth of the way down.
constexpr double kTodayAlignment = 0.01;

struct Line {
    Element element;
    bool isHeader = false;
};

/// The calendar as a flat list.
struct Lines {
    std::vector<Line> all;
    int firstToday = -1;
};

Element openDrivingLessonRow(const V2StudentEducationOpenDrivingLesson& credit) {
    const QString prefix = "Fahrlektion ";
    QString name = credit.description;
    if (const qsizetype at = name.indexOf(prefix); at >= 0)
        name.remove(at, prefix.size());
    const Text amount{formatDecimal(credit.amount, 1), {.size = 16}, TextAlign::end};
    return SizedBox{.height = 32,
                    .child = Row{{.spacing = 4},
                                 Constrained{.minWidth = 28, .child = amount},
                                 Text{"x"},
                                 Expanded{Text{.text = name, .maxLines = 1}}}};
}

class EducationCalendarState : public State<EducationCalendar> {
    Element build() override {
        m_lines = linesOf(watch<ApiProvider>().student());
        if (!props().scrollable)
            return Column{each(m_lines.all, [](const Line& line) { return line.element; })};
        if (!std::exchange(m_jumped, true))
            m_scroll.jumpToIndex(m_lines.firstToday, kTodayAlignment);
        // A floating button like any other: it waits while it would lie over an appointment.
        return ParkedFloat{
            .page = LazyList{.count = int(m_lines.all.size()),
                             .builder = [this](int index) { return m_lines.all[index].element; },
                             .isHeader = [this](int index) { return m_lines.all[index].isHeader; },
                             .controller = &m_scroll,
                             .maxWidth = optimalMaxScreenWidth},
            .child = scrollDownButton(),
            .scroll = &m_scroll,
            .left = {},
            .right = 16,
            .bottom = 16,
            .height = {},
        };
    }

    /// Made anew only for another education, school, language or day, not at each notification.
    const std::vector<AppointmentSection>& sections(const Ref<V2Student>& student) {
        const EducationCalendar& calendar = props();
        const DateTime now = DateTime::now();
        const Source source{calendar.education, student, QLocale(), now.localDate()};
        if (std::exchange(m_source, source) != source) {
            const Appointments visible = applyCourseLessonVisibility(
                parseAppointments(student, *calendar.education, calendar.showReservedLabel, now),
                *calendar.education, calendar.showAllCourseLessons, calendar.suggestAlternatives,
                now);
            m_sections = groupAppointments(QLocale(), visible, now);
        }
        return m_sections;
    }

    Lines linesOf(const Ref<V2Student>& student) {
        const QDate today = DateTime::now().localDate();
        Lines lines;
        for (const AppointmentSection& section : sections(student)) {
            lines.all.push_back({header(Icons::calendarMonth, section.title), true});
            QDate previous;
            for (const Appointment& entry : section.entries) {
                const QDate day = timeToAustria(entry.start).date();
                if (day == today && lines.firstToday < 0)
                    lines.firstToday = int(lines.all.size());
                const double above = previous.isValid() ? 0 : 16;
                const double below = &entry == &section.entries.back() ? 16 : 8;
                const AppointmentRow row{entry, day != previous, props().showAllCourseLessons};
                lines.all.push_back({Padding{{props().horizontalPadding, above, 16, below}, row}});
                previous = day;
            }
        }
        const auto credits = props().education->openDrivingLessons.where(
            [](const auto& credit) { return credit->amount > 0.001; });
        if (!credits.isEmpty()) {
            const Elements rows =
                each(credits, [](const auto& credit) { return openDrivingLessonRow(*credit); });
            lines.all.push_back(
                {header(Icons::radioButtonUnchecked, intl("Offene Fahrlektionen")), true});
            lines.all.push_back({Padding{{props().horizontalPadding, 16, 16, 16}, Column{rows}}});
        }
        return lines;
    }

    Element header(IconData icon, const QString& title) const {
        const TextStyle style{.color = colors().primary, .size = 19, .weight = QFont::Medium};
        return Box{.height = props().compactHeaders ? 30 : 50,
                   .color = theme().cardColor(),
                   .radii = {0, 8},
                   .padding = {props().horizontalPadding + 8, 0},
                   .child = Row{{.spacing = 16},
                                Icon{icon, colors().primary, 22},
                                Expanded{Text{.text = title, .style = style, .maxLines = 1}}}};
    }

    Element scrollDownButton() {
        const IconButton button{
            .icon = Icons::arrowDownward,
            .tooltip = intl("Zum Ende"),
            .onTap = [this] { m_scroll.animateTo(kInfinite, 350ms, Curves::easeOutCubic); },
            .color = colors().onSurface,
            .background = colors().surfaceContainerHigh};
        const auto appearing = [this, button](double share) {
            return when(share > 0,
                        Focus{.onFocusChange =
                                  [this](bool within) {
                                      setState(m_buttonFocused,
                                               within && root().focus().showsFocus());
                                  },
                              .child = Opacity{share, Transform{.scale = share, .child = button}}});
        };
        // Once the list is near its end it goes, but not while the keyboard's focus is on it:
        // Tab, which may have brought the list there on its way, would go on from the page's top.
        return Watch{m_scroll,
                     [this] {
                         return m_buttonFocused ||
                                m_scroll.metrics().maxOffset - m_scroll.offset() > kNearTheEnd;
                     },
                     [appearing](bool shown) {
                         return AnimatedValue{.value = double(shown), .builder = appearing};
                     }};
    }

    using Source = std::tuple<Ref<V2StudentEducation>, Ref<V2Student>, QLocale, QDate>;
    Source m_source;
    std::vector<AppointmentSection> m_sections;
    Lines m_lines;
    bool m_jumped = false;
    bool m_buttonFocused = false;
    ScrollController m_scroll;
};

} // namespace

StatePtr EducationCalendar::createState() const {
    return std::make_unique<EducationCalendarState>();
}

Element StudentAppointmentsTab::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    if (const Element error = missingEducationScreen(api))
        return error;
    return EducationCalendar{api.education()};
}

} // namespace quarn
