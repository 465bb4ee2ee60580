/*
 * Builds the entries of the options menu as rounded pills holding a switch, a radio mark or a
 * slider. Each entry reads its store when it is built and writes the new value back to the same
 * store when it is used. A pill with a switch or radio mark is pressed as a whole, while one with
 * a slider leaves the input to the slider. Reading aloud is the one entry that can be locked, and
 * then a press explains why and changes nothing.
 */
#include "app/screens/question/options/option_controls.h"

#include "app/models/records/profile.h"
#include "app/navigator/app_navigator.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/question_screen_options.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggles.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Shared by both sliders. The reading speed moves in steps of (2 - 0.5) / 6 = 0.25 and the font
// size in steps of (1.4 - 0.6) / 6, about 0.13. Both then have a stop at 1, the second step for
// speed and the third for size. Another number of divisions, or other ends, should keep that stop,
// or the standard value can't be picked again.
constexpr int kSliderDivisions = 6;
constexpr double kSliderWidth = 200;

Element label(const QString& text) {
    return Padding{{8, 0}, Text{text, {.size = 18}}};
}

/// With `onTap`, the whole pill is the control that `accessibility` describes.
Element pill(const Context& context, const Element& row, const Callback& onTap = {},
             const Accessibility& accessibility = {}) {
    const Box box{.color = context.theme().dialogColor(),
                  .radii = 32,
                  .elevation = 4,
                  .padding = {8, 4},
                  .child = Constrained{.minHeight = 40, .child = row}};
    // Without a callback `accessibility` is dropped as well, so a control inside the row has to
    // describe itself, as the sliders do with their `name`.
    if (!onTap)
        return box;
    return Pressable{.onTap = onTap, .radii = 32, .accessibility = accessibility, .child = box};
}

Element switchPill(const Context& context, const QString& name, bool on, const Callback& onTap) {
    // SwitchMark is given the state but no callback. The press belongs to the pill, which is why
    // the name goes in twice, once to be seen and once for accessibility.
    return pill(context, Row{label(name), SwitchMark{on}}, onTap,
                {.role = Role::toggle, .name = name, .checked = on});
}

Element radioPill(const Context& context, const QString& name, bool chosen, const Callback& onTap) {
    return pill(context, Row{Gap{4}, RadioMark{chosen}, label(name)}, onTap,
                {.role = Role::radioButton, .name = name, .checked = chosen});
}

Element sliderPill(const Context& context, const QString& least, const Slider& slider,
                   const QString& most) {
    return pill(context,
                Row{label(least), SizedBox{.width = kSliderWidth, .child = slider}, label(most)});
}

QString factorLabel(QString number, double value) {
    // `number` is taken by value because replace changes it in place: "1.25" becomes "1,25x".
    const QString text = number.replace('.', ',') + 'x';
    // A value computed from slider steps can miss 1 by a rounding error, so an exact comparison
    // might lose the "(Standard)".
    return qFuzzyCompare(value, 1) ? QString("%1 (%2)").arg(text, intl("Standard")) : text;
}

BannerDialog whyReadAloudIsLocked() {
    return {.kind = MessageKind::notice,
            .title = intl("Hinweis"),
            .text =
                intl("Bei der echten Prüfung gibt es keine Vorlesefunktion, weshalb sie auch "
                     "hier deaktiviert ist. Falls du bei der Prüfung Unterstützung beim Lesen "
                     "benötigst, kannst du bei deiner Fahrschule einen Sprachhelfer "
                     "beantragen. Dieser liest dir jede Frage einzeln vor. Damit es fair "
                     "bleibt, bekommst du in diesem Fall außerdem die doppelte Zeit pro Modul."),
            .image = "assets/banner/banner_9_time.svg",
            .button = BannerDialogButton{intl("Verstanden")}};
}

} // namespace

bool isReadAloudLocked(QuestionScreenMode mode, const ApiProvider& api) {
    // Without a learner the inner test fails, so a mock exam is locked then too. In any other mode
    // the result is false, whatever the record says.
    return mode == QuestionScreenMode::quarnExam &&
           !(api.student() && api.student()->examWithVoiceAssistant);
}

QString speedLabel(double rate) {
    // A whole rate is given one decimal, as QString::number alone would turn 1 into "1". Other
    // rates keep the digits they need: 2 gives "2,0x", 1.5 gives "1,5x" and 0.75 gives "0,75x".
    return factorLabel(rate == int(rate) ? QString::number(rate, 'f', 1) : QString::number(rate),
                       rate);
}

QString fontSizeLabel(double factor) {
    // The steps of the font size are not round numbers, so the label is cut to one decimal: 0.6 +
    // 0.8 / 6, about 0.733, reads "0,7x". The store still receives the unrounded factor.
    return factorLabel(QString::number(factor, 'f', 1), factor);
}

Element TtsSlider::build(Context& context) const {
    // While locked, the switch shows off whatever the store holds, and the store is not written.
    // The learner's own setting is therefore still there in the other modes.
    if (isReadAloudLocked(mode, context.of<ApiProvider>())) {
        return switchPill(context, intl("Vorlesen"), false, [closeMenu = closeMenu] {
            // The order matters: the function that showOverlayMenu hands out pops the top route,
            // so called after showDialog it could take away the dialog instead of the menu. The
            // dialog is opened from the navigator's context because the menu that `context`
            // belongs to is being closed.
            closeMenu();
            showDialog(AppNavigator::context(), whyReadAloudIsLocked());
        });
    }
    auto& tts = watchStore<QuestionScreenTtsNotifier>(context);
    // The state is read again at the press, so the handler flips what the store holds then and not
    // what it held when the pill was built.
    return switchPill(context, intl("Vorlesen"), tts.value(),
                      [&tts] { tts.setQuestionScreenTts(!tts.value()); });
}

Element TtsSpeedSlider::build(Context& context) const {
    auto& speed = watchStore<QuestionScreenTtsSpeedNotifier>(context);
    // The texts at the two ends are written by hand and have to be changed together with `min` and
    // `max`.
    return sliderPill(
        context, "0,5x",
        {.value = speed.value(),
         .min = 0.5,
         .max = 2,
         .divisions = kSliderDivisions,
         .label = speedLabel(speed.value()),
         .name = intl("Lesetempo"),
         .onChanged = [&speed](double rate) { speed.setQuestionScreenTtsSpeed(rate); }},
        "2x");
}

Element FontSizeSlider::build(Context& context) const {
    auto& size = watchStore<QuestionScreenFontSizeNotifier>(context);
    return sliderPill(context, "a",
                      {.value = size.value(),
                       .min = 0.6,
                       .max = 1.4,
                       .divisions = kSliderDivisions,
                       .label = fontSizeLabel(size.value()),
                       .name = intl("Textgröße"),
                       .onChanged = [&size](double to) { size.setQuestionScreenFontSize(to); }},
                      "A");
}

Element AnimationSlider::build(Context& context) const {
    auto& animation = watchStore<QuestionScreenAnimationNotifier>(context);
    return switchPill(context, intl("Animationen"), animation.value(),
                      [&animation] { animation.setQuestionScreenAnimation(!animation.value()); });
}

Element ThemeToggle::build(Context& context) const {
    auto& preference = watchStore<ThemePreferenceNotifier>(context);
    // `mode = mode` copies the member into the handler, which therefore doesn't depend on this
    // component still existing when it is pressed.
    return radioPill(context, localized(mode), preference.value() == mode,
                     [&preference, mode = mode] { preference.setThemePreference(mode); });
}

Element LayoutToggle::build(Context& context) const {
    auto& layout = watchStore<DesktopLayoutOptionProvider>(context);
    // Whatever is not ONLY_OFFICIAL_EXAM is labelled as the normal view. The store is the same one
    // that the settings page sets under "Offizielle Fragenansicht".
    const bool official = option == DesktopLayoutOptions::ONLY_OFFICIAL_EXAM;
    return radioPill(context, official ? intl("Prüfungsansicht") : intl("Normale Ansicht"),
                     layout.value() == option,
                     [&layout, option = option] { layout.setPreference(option); });
}

} // namespace quarn
