/*
 * Searches colleagues and learners by name and opens the chosen person's page. Colleagues are
 * already in the provider and are filtered here in each build, while learners are fetched page by
 * page with the query. Typing and scrolling both end in updateData, which numbers its requests so
 * that a late answer cannot overwrite a newer one.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_appointment_search.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/drivingschool_tab/teacher/people_search_tile.h"
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_appointment_view.h"
#include "app/screens/homepage/drivingschool_tab/teacher/teacher_student_appointment_view.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/search_bar.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// So near to the list's end, scrolling asks for the next page.
constexpr double kPagingDistance = 1000;

class TeacherAppointmentSearchState : public State<TeacherAppointmentSearch> {
    void init() override {
        launch(updateData(0));
        m_scroll.listen(this, [this] { pageIfNearEnd(); });
    }

    // The query has to be stored before the request starts, since updateData reads it from the
    // member. Jumping to the top lowers the offset, which pageIfNearEnd does not take as a reason
    // to load.
    void search(const QString& query) {
        m_query = query;
        m_scroll.jumpTo(0);
        launch(updateData(0));
    }

    // The last offset is updated on each call, even when nothing is loaded. With a maximum of
    // 3000, a move from 1900 to 2100 passes the mark of 2000 and loads; moving back up does not.
    // The loading flag keeps further scroll events from asking for the same page again.
    void pageIfNearEnd() {
        const ScrollMetrics& at = m_scroll.metrics();
        const bool movedOn = at.offset > std::exchange(m_lastOffset, at.offset);
        if (movedOn && !m_isLoading && at.offset > at.maxOffset - kPagingDistance)
            launch(updateData(m_students.size()));
    }

    // Suppose requests 2 and 3 are running and 2 answers last: its number no longer equals
    // m_requests, so its rows or its error are dropped, and the loading flag is left to request 3.
    // A failure of the latest request shows the dialog and goes on with an empty page, so the flag
    // is still cleared.
    Task<> updateData(qsizetype offset) {
        const int request = ++m_requests;
        setState(m_isLoading, true);
        List<entity::Student> page;
        try {
            page = co_await of<ApiProvider>().getEmployeeStudents(offset, m_query);
        } catch (const std::exception& failure) {
            if (request == m_requests)
                DialogExtension::handle(failure);
        }
        if (request != m_requests)
            co_return;
        // A first page replaces the list and later ones extend it. Clearing this late keeps the
        // old rows on show while a new search runs.
        if (offset == 0)
            m_students.clear();
        m_students.appendAll(page);
        setState(m_isLoading, false);
    }

    Element build() override {
        const SearchBar field{.hint = intl("Person suchen"),
                              .onChanged = [this](const QString& query) { search(query); }};
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{intl("Personen suchen")}, .centerTitle = true},
            .body = Column{Padding{{16, 8}, MaxWidth{field}}, Divider{}, Expanded{results()}}};
    }

    // While a request is running, an empty result stays blank, so the message does not flash up
    // before the answer.
    Element results() {
        const Elements rows = buildListTilesForSections();
        if (rows.empty()) {
            return when(!m_isLoading, Center{Text{intl("Keine Person gefunden"),
                                                  TextStyle::headlineSmall, TextAlign::center}});
        }
        // The rows are lazy, so each paints its own slice of the card.
        const auto slice = [rows, color = theme().cardColor()](int index) -> Element {
            // The first row has the rounded top and the last the rounded bottom; a single row is
            // both and gets 16 twice. The lambda owns a copy of the rows because the list calls it
            // after this method has returned.
            const Radii radii(index == 0 ? 16 : 0, index + 1 == int(rows.size()) ? 16 : 0);
            return Box{.color = color, .radii = radii, .clip = true, .child = rows[index]};
        };
        return LazyList{.count = int(rows.size()),
                        .builder = slice,
                        .controller = &m_scroll,
                        .padding = {16, 0, 16, 16},
                        .maxWidth = optimalMaxScreenWidth};
    }

    Elements buildListTilesForSections() {
        // This matches any part of the name regardless of case, and an empty query matches
        // everyone.
        const auto colleagues = of<ApiProvider>().colleagues().where([this](const auto& colleague) {
            return nameOf(*colleague).contains(m_query, Qt::CaseInsensitive);
        });
        Elements rows;
        addSection<TeacherAppointmentView>(rows, ContactEmployeeHeading{}, colleagues);
        addSection<TeacherStudentAppointmentView>(rows, ContactStudentHeading{}, m_students);
        return rows;
    }

    // Page must be constructible from a Ref to the record. Inactive people get no row but stay in
    // m_students, whose size is the offset of the next page, so removing them there would shift
    // the paging.
    template <class Page, class Record>
    void addSection(Elements& rows, const Element& heading, const List<Record>& people) {
        if (!people.isEmpty())
            rows.push_back(heading);
        for (const Ref<Record>& person : people) {
            const auto open = [this, person] { navigator().push(Page{person}); };
            if (person->active)
                rows.push_back(PeopleSearchTileForSections{person, open});
        }
    }

    QString m_query;
    List<entity::Student> m_students;
    // True from the start of a request until the latest one has ended.
    bool m_isLoading = false;
    /// Only the latest request's answer counts.
    int m_requests = 0;
    ScrollController m_scroll;
    // Where the list stood at the previous scroll event, to tell scrolling down from scrolling up.
    double m_lastOffset = 0;
};

} // namespace

StatePtr TeacherAppointmentSearch::createState() const {
    return std::make_unique<TeacherAppointmentSearchState>();
}

} // namespace quarn
