/*
 * Builds the page that edits the signed-in learner's goal in place and sends each change to the
 * backend. The cards read the goal straight from the student held by ApiProvider, and their
 * controls write into that same object before calling save(). That notifies the provider's
 * listeners, so this page, which watches it, redraws the summary with the new figures without
 * waiting for the network. GoalSaver then sends the goal in the background. The cards dereference
 * the student unchecked, so they may be built only after the test at the top of build().
 */
#include "app/screens/homepage/goal_tab/goal_settings_tab.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/goal.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/widgets/app_theme.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/records/exam_model_info.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/calendar_picker.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/controls/slider.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr SeenDialogPreference kHintSeen("dialog_goal_settings", PreferenceKind::setting);
// Used where the driving school sets no minimum of its own. It is a share, so 0.9 appears as 90%.
constexpr double kDefaultLowestShare = 0.9;
constexpr double kChipSpacing = 4;
/// With less, the calendar would not fit into its column.
constexpr double kTwoColumnsFrom = 720;

/// Sends the goal one request at a time, and once more if it has changed meanwhile. As a store it
/// outlives the page, so the last change is sent too.
class GoalSaver : public QObject {
public:
    explicit GoalSaver(Stores& stores) : m_api(stores.api()) {}

    // Callers may start this as often as they like: one call does the sending, and the others only
    // leave a mark for it. If 0.91 is on its way while the slider moves on to 0.92 and 0.93, one
    // more request follows, and it carries 0.93.
    Task<> saveUserData() {
        // Must come before the test of m_saving, as a call that returns there has nothing but this
        // mark to tell the running loop of its change.
        m_pending = true;
        if (std::exchange(m_saving, true))
            co_return;
        // The mark is cleared before the request, not after it, so that a change made during the
        // wait sets it again and earns another round. The student is looked up anew each time,
        // since it may be gone after a wait.
        while (std::exchange(m_pending, false) && m_api.student()) {
            try {
                // The patch is made from the goal as it is now, not as it was when the save was
                // asked for.
                co_await m_api.patchV2StudentGoal(patchOf(*m_api.student()->goal));
            } catch (const std::exception& failure) {
                // Catching inside the loop keeps a failure from skipping the reset of m_saving,
                // which would block every later save. The failed request is not repeated by
                // itself; the next change sends the whole patch again.
                DialogExtension::handle(failure);
            }
        }
        m_saving = false;
    }

private:
    ApiProvider& m_api;
    bool m_saving = false;
    bool m_pending = false;
};

// One day of the reminder row: a round checkbox that holds no state itself and leaves the change
// to onTap.
struct WeekdayChip {
    /// In the current language; the chip shows its first letter.
    QString name;
    bool selected = false;
    double size = 40;
    Callback onTap;

    // With one letter shown, two days can look alike, so the accessible name carries the full one.
    // The edge is drawn only while the chip is unselected and has no fill.
    Element build(Context& context) const {
        const ColorScheme& colors = context.colors();
        return Pressable{
            .onTap = onTap,
            .radii = kPill,
            .accessibility = {.role = Role::checkBox, .name = name, .checked = selected},
            .child = Box{.width = size,
                         .height = size,
                         .color = selected ? colors.primary : QColor(),
                         .radii = kPill,
                         .border = {selected ? QColor() : context.theme().edgeColor()},
                         .alignment = Alignment::center,
                         .child = Text{name.left(1).toUpper(),
                                       {.color = selected ? colors.onPrimary : colors.onSurface}}},
        };
    }
};

Element card(const QString& title, const QString& text, const Element& control) {
    return SimpleCard{.title = title, .child = Column{{.spacing = 12}, Text{text}, control}};
}

class GoalSettingsTabState : public State<GoalSettingsTab> {
    // The hint itself is a phone's; a desktop only notes it as seen.
    void init() override {
        launch(kHintSeen.openIfUnseen([] { return readyTask(); }));
    }

    Element build() override {
        if (!watch<ApiProvider>().student())
            return ErrorScreen{"student is null"};
        const auto column = [](const Elements& cards) { return Column{{.spacing = 16}, cards}; };
        // The cards are built once here and captured by value, because the layout calls this
        // function with its constraints later, when the locals of build() are gone. A new width
        // only rearranges them.
        const auto cards = [column, summary = summary(), share = share(), date = date(),
                            modules = modules(),
                            reminders = reminders()](const Constraints& room) -> Element {
            // The order differs between the layouts: at 719 the share stands second in the single
            // column, while at 720 the date moves up beneath the summary and the share heads the
            // right column.
            if (room.maxWidth < kTwoColumnsFrom)
                return column({summary, share, date, modules, reminders});
            return Row{{.spacing = 16, .cross = Cross::start},
                       Expanded{column({summary, date})},
                       Expanded{column({share, modules, reminders})}};
        };
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{intl("Lernziel festlegen")}},
            .body = ScrollView{.padding = 16, .child = MaxWidth{LayoutBuilder{cards}, 1024}}};
    }

    // The date is named twice in the text, so its span is made once and inserted at both places.
    Element summary() {
        const TextStyle highlight = highlightStyle(*this);
        const TextSpan day{targetDateText(goal()), highlight};
        return SimpleCard{
            .title = intl("Aktuelles Lernziel"),
            .child = Text{
                .spans = {
                    {intl("Wähle die Module, die du bis zum ")},
                    day,
                    {intl(
                        " beherrschen möchtest. 😊\n\nBasierend auf deiner Auswahl und deinem bisherigen "
                        "Fortschritt, ermitteln wir dein tägliches Lernpensum. Aktuell musst du bis zum ")},
                    day,
                    {intl(" täglich genau ")},
                    {QString::number(dailyTargetOf(api())), highlight},
                    {intl(
                        " richtige Antworten geben, um alle Fragen im obersten Fach zu haben und ")},
                    {sharePercentText(goal().percentage), highlight},
                    {intl(" zu erreichen. Viel Spaß beim Lernen! ")},
                }}};
    }

    Element share() {
        const double lowest =
            api().student()->drivingSchool->minGoalPercentage.value_or(kDefaultLowestShare);
        const Slider slider{
            .value = goal().percentage,
            .min = lowest,
            .label = sharePercentText(goal().percentage),
            .name = intl("Prozent"),
            .onChanged = [this](double value) { change(goal().percentage, value); }};
        return card(
            intl("Prozent festlegen"),
            intl("Entscheide, wie viele Prozent du erreichen möchtest. 🎯 Mit 90% bestehst du "
                 "die Theorieprüfung höchstwahrscheinlich mit Bravour! "),
            Row{Text{sharePercentText(lowest)}, Expanded{slider}, Text{"100%"}});
    }

    Element date() {
        // A goal whose date has passed is shown as today, the first day the calendar offers. This
        // raises only the selection; the stored date stays until a day is picked.
        const QDate today = DateTime::now().localDate();
        return card(
            intl("Datum auswählen"),
            intl("Bis wann möchtest du dein Ziel erreichen? Das Tagespensum wird darauf "
                 "basierend berechnet. 🗓️"),
            Center{CalendarPicker{.selected = std::max(goal().targetDate.localDate(), today),
                                  .first = today,
                                  .last = QDate(today.year() + 10, 1, 1),
                                  .onPicked = [this](QDate day) {
                                      change(goal().targetDate, DateTime::local(day));
                                  }}});
    }

    Element modules() {
        const QuestionCalculator& calculator = api().questionCalculator();
        const auto row = [&](const Ref<V2ExamModel>& model) {
            // The percentage is cut to a whole number for display, so 57.9 reads 57%.
            const auto [percentage, count] =
                calculator.percentageCountOf(calculator.getExamModelQuestions(*model));
            // The callback keeps the id rather than the model, which is only a reference for the
            // length of this call.
            return SwitchListTile{
                .title = ExamModelInfoExtension::additionalInfo(*model).description(),
                .subtitle =
                    intl("{one}% von {two} Fragen", {{"one", int(percentage)}, {"two", count}}),
                .value = studiedExamModelIds(goal()).contains(model->id),
                .onChanged = [this, id = model->id](bool studying) { setStudying(id, studying); },
                .radii = 12,
                .padding = {8, 4}};
        };
        return card(intl("Module auswählen"),
                    intl("Wähle die Module, die du bis zu deinem Ziel beherrschen möchtest. "),
                    Column{each(calculator.examModels(), row)});
    }

    Element reminders() {
        const auto chips = [this, weekdays = goal().notificationWeekdays,
                            selected =
                                selectedWeekdays(goal())](const Constraints& room) -> Element {
            const auto count = double(weekdays.size());
            // Shares the width left after the gaps. Seven days in 280 have six gaps of 4, so each
            // gets (280 - 24) / 7, about 36.6; from 304 on they stay at 40, and below 234 at 30.
            // With no days the division gives infinity, which is clamped to 40, and no chip is
            // built.
            const double size =
                std::clamp((room.maxWidth - (count - 1) * kChipSpacing) / count, 30.0, 40.0);
            const auto chip = [&](const Ref<V2Weekday>& day) {
                // The chip keeps the day's key, and toggleWeekday() looks the day up again at the
                // tap, in the goal as it is by then.
                return WeekdayChip{weekdayName(*day), selected.contains(day->weekday), size,
                                   [this, weekday = day->weekday] { toggleWeekday(weekday); }};
            };
            return Row{{.spacing = kChipSpacing}, each(weekdays, chip)};
        };
        return card(
            intl("Benachrichtigungen"),
            intl("Bestimme, wann du an das Lernen erinnert werden möchtest. 📅 Falls du nicht "
                 "genug lernst, bekommst du an den festgelegten Wochentagen eine Erinnerung."),
            LayoutBuilder{chips});
    }

    void toggleWeekday(const QString& weekday) {
        const auto day = goal().notificationWeekdays.firstWhere(
            [&](const auto& it) { return it->weekday == weekday; });
        // The new value is the opposite of what selectedWeekdays() reports, the same list that
        // colours the chips, so a tap turns over what the learner sees. A key the goal does not
        // hold changes and sends nothing.
        if (day)
            change(day->selected, !selectedWeekdays(goal()).contains(weekday));
    }

    void setStudying(qint64 examModelId, bool studying) {
        const auto setting = goal().examModelSettings.firstWhere(
            [&](const auto& it) { return it->examModelID == examModelId; });
        if (setting)
            setting->currentlyStudying = studying;
        save();
    }

    // The first argument must refer to a field of the current goal, since GoalSaver reads the
    // values from there and not from this call. Both arguments share T, so the value must have
    // exactly the field's type.
    template <class T>
    void change(T& partOfGoal, const T& value) {
        partOfGoal = value;
        save();
    }

    void save() {
        // Listeners hear of the change before the request starts, so the display does not depend
        // on its outcome.
        api().notifyListeners();
        launch(storeOf<GoalSaver>(*this).saveUserData());
    }

    ApiProvider& api() const { return of<ApiProvider>(); }
    // Valid only while a student is signed in. It gives the provider's own object, not a copy, so
    // writing to it changes what other readers of the provider see. The callbacks call it at the
    // time of the tap instead of holding on to a goal.
    V2Goal& goal() const { return *api().student()->goal; }
};

} // namespace

Element SetGoalButton::build(Context& context) const {
    // The callback holds the context by reference, so the context has to live as long as the
    // button can be tapped.
    return Row{{.main = Main::end},
               FilledButton{.label = intl("Lernziel setzen"),
                            .onTap = [&context] { context.navigator().push(GoalSettingsTab{}); }}};
}

StatePtr GoalSettingsTab::createState() const {
    return std::make_unique<GoalSettingsTabState>();
}

} // namespace quarn
