/*
 * Builds the logbook's main page from the ApiProvider's logbook and a filter that lives in the
 * tab's state. Without a student or a logbook it shows an error page, without drives the first
 * steps, and otherwise a bar of filter chips above the drives that pass. The chips write to the
 * filter through change, which also renumbers the list's key, so the next build applies the filter
 * afresh and swaps the list as a new page. The drives themselves are never altered here.
 */
#include "app/screens/homepage/logbook_tab/logbook_tab.h"

#include "app/models/extensions/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/drive/logbook_entry_screen.h"
#include "app/screens/homepage/logbook_tab/export_dialog.h"
#include "app/screens/homepage/logbook_tab/list/logbook_detail_entries.h"
#include "app/screens/homepage/logbook_tab/list/logbook_filter.h"
#include "app/screens/homepage/logbook_tab/list/logbook_initial_guide_card.h"
#include "app/screens/homepage/logbook_tab/manage/l17_settings_tab.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/chip.h"
#include "ui/controls/menu.h"
#include "ui/controls/refresh.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// A filter chip that opens its choices as a menu.
struct DropdownFilterChip {
    QString label;
    bool active = false;
    std::vector<MenuItem> items;

    // The tap takes its own copy of the items, so the menu does not depend on this chip still
    // existing.
    Element build(Context& context) const {
        return Chip{.label = label,
                    .trailing = Icons::arrowDropDown,
                    .selected = active,
                    .onTap = [&context, items = items] { showMenu(context, {.items = items}); }};
    }
};

class LogbookTabState : public State<LogbookTab> {
    Element build() override {
        const ApiProvider& api = watch<ApiProvider>();
        if (!api.student())
            return ErrorScreen{"student is null"};
        if (!api.logbook())
            return ErrorScreen{"logbook is null"};
        const Callback newDrive = [this] {
            navigator().push(Route{.page = LogbookEntryScreen{}, .fullscreenDialog = true});
        };
        // The guide depends on the whole logbook and not on the filtered drives. A filter that
        // hides every drive still leaves the chips in place to undo it.
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{intl("Fahrtenbuch")},
                                   .actions = actions(),
                                   .scrolledUnderElevation = 0},
            .body = api.logbook()->entries.isEmpty() ? LogbookInitialGuideCard{newDrive}
                                                     : drives(*api.logbook()),
            .floatingButton = FloatingButton{.icon = Icons::add,
                                             .tooltip = intl("Neue Fahrt"),
                                             .onTap = newDrive},
        };
    }

    Elements actions() {
        return {IconButton{.icon = Icons::download,
                           .tooltip = intl("Fahrtenbuch exportieren"),
                           .onTap = [this] { showLogbookExportDialog(*this); }},
                IconButton{.icon = Icons::editNote,
                           .tooltip = intl("Fahrtenbuch Einstellungen"),
                           .onTap = [this] { navigator().push(L17SettingsTab{}); }}};
    }

    // The key tells the switcher when the list is another one: the first change of a filter turns
    // logbook_change_key_0 into logbook_change_key_1. A refresh leaves the number alone, so new
    // data appears under the same key.
    Element drives(const V2Logbook& logbook) {
        const Element bar =
            Row{Expanded{filterBar(logbook)}, RefreshButton{[this] { return refresh(); }}};
        return Column{
            Padding{{16, 0}, MaxWidth{SizedBox{.height = 48, .child = bar}}},
            Expanded{SimplePageTransitionSwitcher{
                keyed("logbook_change_key_" + QString::number(m_changes),
                      LogbookDetailEntries{m_filter.apply(logbook.entries)})}},
        };
    }

    Element filterBar(const V2Logbook& logbook) {
        // Counted over all drives, whatever the other chips say: with 3 incomplete drives the chip
        // reads 3 even if the chosen car has none of them.
        const qint64 incomplete = std::ranges::count_if(
            logbook.entries, [](const auto& entry) { return isIncomplete(*entry); });
        // The first chip stays while its filter is on, even at a count of 0, as it is the way to
        // switch that filter off.
        const Element chips = Row{
            {.spacing = 8},
            when(incomplete > 0 || m_filter.onlyIncomplete,
                 Chip{.label = intl("Unvollständig ({value})", {{"value", incomplete}}),
                      .selected = m_filter.onlyIncomplete,
                      .onTap =
                          [this] { change(m_filter.onlyIncomplete, !m_filter.onlyIncomplete); }}),
            recordChip(intl("Auto"), logbook.cars, m_filter.car, LogbookCarExtension::displayName),
            recordChip(intl("Begleiter"), logbook.companions, m_filter.companion,
                       LogbookCompanionExtension::name),
        };
        return ScrollView{.axis = Axis::horizontal, .showsBar = false, .child = chips};
    }

    // One chip for cars and companions alike, told apart by the list and the function that names a
    // record. `chosen` must be a member of m_filter, because the menu's callbacks keep a reference
    // to it and run long after this method has returned.
    template <class Record>
    Element recordChip(const QString& label, const List<Record>& records, Ref<Record>& chosen,
                       QString (*nameOf)(const Record&)) {
        const auto item = [&](const QString& name, const Ref<Record>& record, bool selected) {
            return MenuItem{.label = name,
                            .onTap = [this, &chosen, record] { change(chosen, record); },
                            .selected = selected};
        };
        // The empty Ref of the first choice is what switches the filter off.
        std::vector<MenuItem> items{item("Alle", {}, !chosen)};
        for (const Ref<Record>& record : records) {
            const bool selected = chosen && chosen->id == record->id;
            // Compared by id, since a refresh may bring new objects for the same records. The
            // assignment bypasses change: the same car is still chosen, so the list needs no new
            // key.
            if (selected)
                chosen = record; // It may have been renamed.
            items.push_back(item(nameOf(*record), record, selected));
        }
        return DropdownFilterChip{chosen ? nameOf(*chosen) : label, bool(chosen), items};
    }

    // The count goes up before setState, so that the rebuild it asks for already finds the new
    // key.
    template <class T>
    void change(T& filter, const T& value) {
        ++m_changes;
        setState(filter, value);
    }

    /// The logbook stays as it is, and a failure is told.
    Task<> refresh() {
        // Caught here so that the task handed to the RefreshButton ends normally after a failure
        // as well.
        try {
            co_await of<ApiProvider>().getV2StudentLogbook();
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
    }

    LogbookFilter m_filter;
    int m_changes = 0;
};

} // namespace

StatePtr LogbookTab::createState() const {
    return std::make_unique<LogbookTabState>();
}

} // namespace quarn
