/*
 * Puts together the bar above a run. Its title is the remaining time if there is a countdown, and
 * otherwise the logo over the page dots. The actions hang on the current question, the run's mode
 * and the layout. build() watches the run and so follows its page and answers, while the time and
 * the dots have watchers of their own for what changes more often.
 */
#include "app/screens/question/question_app_bar.h"

#include "app/learning/question_calculator.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/options/option_controls.h"
#include "app/screens/question/options/overlay_menu.h"
#include "app/screens/question/page_dots.h"
#include "app/screens/question/run/exam_countdown.h"
#include "app/screens/question/run/question_run.h"
#include "app/widgets/dialogs/small_dialogs.h"
#include "app/widgets/dynamic_whitelabel_app_bar.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/questions/question_buttons.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// In a narrower window the buttons leave room only for the dots.
constexpr double kLeastWidthForLogo = 520;

using MenuEntries = std::function<Elements(Callback close)>;

Element remainingTime(const Context& context, const ExamCountdown& countdown) {
    const TextStyle style{.color = context.colors().primary};
    // The text is read anew when the countdown notifies. The countdown is held by reference, so it
    // has to outlive this element.
    return Watch{countdown, [&countdown, style] { return Text{countdown.remainingText(), style}; }};
}

Element logoAndDots(const Context& context, const QuestionRun& run,
                    const Observable<double>& position) {
    // Reads the answers again at each call, but only the position triggers one from here. New
    // answers reach the dots because build() watches the run.
    const auto dots = [&] { return ScrollingPageDots{run.answers(), position.value()}; };
    // A logo that is hidden keeps its space, so the dots stand at the same height in narrow and
    // wide windows.
    return Column{
        {.cross = Cross::center},
        Visibility{.visible = context.windowSize().width() >= kLeastWidthForLogo,
                   .keepsSpace = true,
                   .child =
                       SizedBox{.height = 36,
                                .child = Padding{{0, 5}, DynamicWhitelabelAppBar{.height = 26}}}},
        Gap{4},
        Watch{position, dots}};
}

Element action(const Context& context, IconData icon, const QString& name, const Callback& onTap) {
    return IconButton{
        .icon = icon, .tooltip = name, .onTap = onTap, .color = context.colors().primary};
}

Element levelLimitWarning(Context& context) {
    return action(context, Icons::warning, intl("Info"), [&context] {
        infoDialog(context, MessageKind::notice,
                   intl("Du hast diese Frage zuletzt häufig beantwortet. Eine Frage kann "
                        "innerhalb von 3 Tagen nur zwei Fächer aufsteigen, damit du nicht sofort "
                        "alles in das oberste Fach bringst. Lern für dein Gedächtnis am besten "
                        "ein paar andere Fragen 😉"));
    });
}

Element menuButton(Context& context, IconData icon, const QString& name, MenuEntries entries) {
    // The callback owns `entries`, as it needs them at each tap, after this call has returned. The
    // second inset keeps the menu 8 below the bar.
    return action(context, icon, name, [&context, entries = std::move(entries)] {
        showOverlayMenu(context, entries, {8, SimpleAppBar::kHeight + 8, 8, 8});
    });
}

Elements optionButtons(Context& context, QuestionScreenMode mode) {
    const auto themes = [](Callback) {
        using enum AppThemeMode;
        return Elements{ThemeToggle{system}, ThemeToggle{light}, ThemeToggle{dark},
                        ThemeToggle{darkOled}};
    };
    const auto speech = [mode](Callback close) {
        return Elements{TtsSlider{mode, std::move(close)}, TtsSpeedSlider{}};
    };
    const auto display = [](Callback) { return Elements{FontSizeSlider{}, AnimationSlider{}}; };
    return {menuButton(context, Icons::wbSunny, intl("Design"), themes),
            menuButton(context, Icons::volumeUp, intl("Vorlesen"), speech),
            menuButton(context, Icons::formatSize, intl("Textgröße"), display)};
}

Element layoutButton(Context& context) {
    return menuButton(context, Icons::bento, intl("Ansicht"), [](Callback) {
        return Elements{LayoutToggle{DesktopLayoutOptions::ONLY_OFFICIAL_EXAM},
                        LayoutToggle{DesktopLayoutOptions::NEVER}};
    });
}

} // namespace

Element QuestionAppBar::build(Context& context) const {
    // The run's current page counts here, not the position: halfway through a swipe the position
    // may be 2.5, but the warning and the bookmark must belong to one question.
    const Ref<V2Question>& question = context.watch(*run).pages()[run->currentPage()];
    // The limit is checked against the time of this build, so the passing of time alone does not
    // take the warning away.
    const bool reachedLimit =
        context.watch<ApiProvider>().questionCalculator().reachedLimitForQuestionInPeriod(
            question->id, Clock::current().now());
    // The layout button hangs on the mode alone. The official layout removes the option buttons
    // but not the way to another layout.
    return SimpleAppBar{
        .title = countdown ? remainingTime(context, *countdown)
                           : logoAndDots(context, *run, *pagePosition),
        .actions = {when(reachedLimit, levelLimitWarning(context)),
                    SavedQuestionIconButton{question},
                    when(!officialLayout, optionButtons(context, run->mode())),
                    when(run->mode() == QuestionScreenMode::quarnExam, layoutButton(context))},
        .centerTitle = true,
        .onClose = onClose};
}

} // namespace quarn
