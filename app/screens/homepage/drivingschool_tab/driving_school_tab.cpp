/*
 * Hosts the pages about the learner's driving school under a common app bar. The build goes
 * through the states in order: no student, no education data yet, no tabs, and finally the tabs
 * with their page view. The list of tabs is fixed by the first build that has education data, and
 * the page controller holds the selected index for the tab bar, the actions and the pages. Another
 * screen can ask for a tab by its id through DrivingSchoolTargetTabProvider, which is cleared once
 * the request is handled.
 */
#include "app/screens/homepage/drivingschool_tab/driving_school_tab.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/theme.h"
#include "app/screens/homepage/drivingschool_tab/appointments/calendar_export_dialog.h"
#include "app/screens/homepage/drivingschool_tab/contact/contact_buttons.h"
#include "app/screens/homepage/drivingschool_tab/tab_info.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/streamable_badge.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/controls/refresh.h"
#include "ui/controls/tabs.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

constexpr double kLogoHeight = 16;

Element notice(Element above, const QString& title, const QString& explanation, Element below) {
    // The Builder supplies a context for the theme colour, since this function is called without
    // one.
    return ScrollView{.padding = 24,
                      .fillsViewport = true,
                      .child = Column{
                          {.spacing = 8, .main = Main::center, .cross = Cross::center},
                          above,
                          Text{title, TextStyle::titleMedium, TextAlign::center},
                          Builder{[explanation](Context& context) -> Element {
                              return Text{explanation,
                                          {.color = context.theme().legible(Colors::grey)},
                                          TextAlign::center};
                          }},
                          Padding{{0, 16, 0, 0}, below},
                      }};
}

class DrivingSchoolTabState : public State<DrivingSchoolTab> {
    Element build() override {
        ApiProvider& api = watch<ApiProvider>();
        loadOnDemand(api);
        if (!api.student())
            return ErrorScreen{"student is null"};
        if (!api.education()) {
            return Scaffold{.appBar = appBar({DrivingSchoolContactButton{}}),
                            .body = api.isLoadingEducation() ? loadingView() : failureView()};
        }

        // Tabs that came and went with each refresh would shift under the pointer.
        if (!m_tabs)
            m_tabs = offeredTabs(api);
        // Runs before the check for an empty list, so that a request is cleared even if there is
        // no tab to show.
        followTarget();
        if (m_tabs->empty())
            return ErrorScreen{"no tabs"};
        return Scaffold{
            .appBar = appBar(actionsFor(m_tabs->at(m_pages.page()))),
            .body = Column{
                when(m_tabs->size() > 1, tabBar()),
                Expanded{PageView{.count = int(m_tabs->size()),
                                  .builder = [this](int index) { return m_tabs->at(index).screen; },
                                  .controller = &m_pages,
                                  .onPageChanged = [this](int) { rebuild(); }}},
            }};
    }

    /// Tries once more by itself when the load at the start has failed.
    void loadOnDemand(ApiProvider& api) {
        const bool isLoading = api.isLoadingEducation();
        // Acts on the build in which loading turns out to have stopped without a result. The
        // exchange stands first because each build has to update the flag, even when the other
        // conditions fail.
        if (std::exchange(m_wasLoading, isLoading) && !isLoading && !api.education())
            launch(api.getV2StudentEducation());
    }

    void followTarget() {
        auto& target = watchStore<DrivingSchoolTargetTabProvider>(*this);
        if (target.value().isEmpty())
            return;
        // Waits for the layout, since the page view may only come into being with this build.
        // Several builds can queue this step before the first one runs, so the target is checked
        // again. An id that no tab has is dropped too, or it would be looked up again on each
        // build.
        afterLayout([this, &target] {
            const auto tab = std::ranges::find(*m_tabs, target.value(), &TabInfo::id);
            if (!target.value().isEmpty() && tab != m_tabs->end())
                select(int(tab - m_tabs->begin()));
            target.set({});
        });
    }

    void select(int index) {
        // The rebuild lets the tab bar and the actions take up the new page; a swipe gets there
        // through onPageChanged.
        m_pages.animateToPage(index);
        rebuild();
    }

    Element appBar(Elements actions) {
        return SimpleAppBar{
            .title = title(), .actions = std::move(actions), .scrolledUnderElevation = 0};
    }

    Element title() {
        // Needs a student, which the build has checked before it makes an app bar.
        const V2DrivingSchool& school = *of<ApiProvider>().student()->drivingSchool;
        const Text name{.text = V2DrivingSchoolExtension::displayName(school), .maxLines = 1};
        // Read ahead of the early return, so that the title follows the preference even while the
        // school has no logo.
        const bool wantsLogo = watchStore<ThemeUseWhitelabelPreferenceNotifier>(*this).value();
        if (!wantsLogo || !school.whiteLabel || !school.whiteLabel->logo)
            return name;
        if (isEmblem(*school.whiteLabel->logo))
            return DynamicWhitelabelAppBar{};
        // Other logos are drawn at a fixed height. The name stands in if the picture fails, and
        // labels it otherwise.
        return Picture{.source = PictureSource::network(school.whiteLabel->logo->url),
                       .height = kLogoHeight,
                       .fade = 400ms,
                       .error = name,
                       .label = name.text};
    }

    Elements actionsFor(const TabInfo& tab) {
        ApiProvider& api = of<ApiProvider>();
        // The refresh button reloads only what the current tab names. Its reload function is
        // copied into the handler, which so needs no reference to the tab. Only the appointments
        // tab offers the export, and not to employees.
        return {
            RefreshButton{[&api, reload = tab.reload] { return showingFailure(reload(api)); }},
            when(tab.id == "appointments" && !api.isEmployee(),
                 IconButton{.icon = Icons::iosShare,
                            .tooltip = intl("Kalender exportieren"),
                            .onTap = [this] { showDialog(*this, CalendarExportDialog{}); }}),
            DrivingSchoolContactButton{},
        };
    }

    Element tabBar() {
        std::vector<Tab> tabs;
        for (const TabInfo& info : *m_tabs) {
            const Text label{info.tab()};
            // The ids are a contract with offeredTabs: the badge for chat pushes depends on this
            // one, as the calendar export does on "appointments".
            if (info.id == "messages")
                tabs.push_back(
                    {StreamableBadge{.topics = {ParsedRemoteMessageTopic::chat}, .child = label}});
            else
                tabs.push_back({label});
        }
        return TabBar{.tabs = tabs,
                      .index = m_pages.page(),
                      .onChanged = [this](int index) { select(index); },
                      .scrollable = true};
    }

    static Element loadingView() {
        return notice({}, intl("Daten werden geladen"),
                      intl("Dies kann etwas dauern da die Daten vom Server der Fahrschule kommen"),
                      CircularProgress{});
    }

    Element failureView() {
        // During a retry the button gives way to a progress circle, so a second tap cannot start
        // another load from here.
        return notice(
            Icon{Icons::cloudOff, Colors::grey, 64}, intl("Daten konnten nicht geladen werden"),
            intl("Möglicherweise ist der Server der Fahrschule momentan nicht erreichbar."),
            m_retrying ? Element(CircularProgress{})
                       : FilledButton{.label = intl("Erneut versuchen"),
                                      .icon = Icons::refresh,
                                      .onTap = [this] { launch(retry()); }});
    }

    Task<> retry() {
        setState(m_retrying, true);
        co_await showingFailure(reloadEducation(of<ApiProvider>()));
        setState(m_retrying, false);
    }

    // Unset until the first build with education data, and not replaced after that. The page index
    // refers to this list, so changing it later would need the controller to follow.
    std::optional<std::vector<TabInfo>> m_tabs;
    PageController m_pages;
    // Starts as true, so that a tab first built after the initial load has already failed also
    // counts as having just stopped loading.
    bool m_wasLoading = true;
    bool m_retrying = false;
};

} // namespace

StatePtr DrivingSchoolTab::createState() const {
    return std::make_unique<DrivingSchoolTabState>();
}

} // namespace quarn
