/*
 * Builds the page of appearance settings from groups of radio tiles, switches and preview cards.
 * Each group reads its store through watchStore while it is built, and its handlers write the
 * choice straight back into that store, so the page keeps no state of its own. The colour cards
 * come last and are present only for a learner whose driving school has colours to offer.
 */
#include "app/screens/homepage/settings_tab/theme_settings_tab.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"
#include "app/models/records/white_labels.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/desktop_layout.h"
#include "app/provider/flavors.h"
#include "app/provider/question_screen_options.h"
#include "app/provider/stores.h"
#include "app/provider/theme.h"
#include "app/widgets/app_theme.h"
#include "app/widgets/page/simple_page.h"
#include "app/widgets/selectable_card.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element section(const QString& heading, const Elements& tiles) {
    return Column{SectionHeading{heading}, separated(tiles, Divider{1})};
}

// Makes one tile for each pair of value and label, and marks the one whose value equals the
// store's. The setter is passed as a member pointer because each store names its own. Store is
// deduced from the object and from that pointer, so the setter must be declared in the store's own
// class, not in a base. Choice follows from the setter's parameter, which is what lets fonts and
// officialLayout pass a plain braced list.
template <class Store, class Choice>
Element radios(Store& store, void (Store::*choose)(Choice),
               const std::vector<std::pair<Choice, QString>>& choices) {
    return separated(each(choices,
                          [&](const auto& choice) {
                              // The value is copied into the handler, since `choice` refers into a
                              // list that may be gone once radios has returned. The store is held
                              // by reference and has to outlive the tile.
                              return RadioListTile{.title = choice.second,
                                                   .selected = store.value() == choice.first,
                                                   .onTap = [&store, choose, value = choice.first] {
                                                       (store.*choose)(value);
                                                   }};
                          }),
                     Divider{1});
}

Element themeModes(Context& context) {
    using enum AppThemeMode;
    std::vector<std::pair<AppThemeMode, QString>> modes;
    // The tiles stand in the order of this list, and a mode left out of it can't be chosen on the
    // page.
    for (const AppThemeMode mode : {system, light, dark, darkOled})
        modes.emplace_back(mode, localized(mode));
    return radios(watchStore<ThemePreferenceNotifier>(context),
                  &ThemePreferenceNotifier::setThemePreference, modes);
}

Element fonts(Context& context) {
    return radios(watchStore<FontPreferenceNotifier>(context),
                  &FontPreferenceNotifier::setFontPreference,
                  {{AppFont::byDefault, intl("Standard")},
                   {AppFont::serif, intl("Serif")},
                   {AppFont::dyslexic, intl("Für Leseschwäche")}});
}

Elements questionOptions(Context& context) {
    // `tts` and `symbols` are references already, so capturing them by reference binds the
    // handlers to the stores and not to locals of this function. They stay valid after it returns,
    // for as long as the stores live.
    auto& tts = watchStore<QuestionScreenTtsNotifier>(context);
    auto& symbols = watchStore<SymbolPreferenceNotifier>(context);
    return {SwitchListTile{.title = intl("Vorlesen"),
                           .value = tts.value(),
                           .onChanged = [&tts](bool on) { tts.setQuestionScreenTts(on); }},
            SwitchListTile{.title = intl("Symbole für richtig/falsch"),
                           .value = symbols.value(),
                           .onChanged = [&symbols](bool on) { symbols.setSymbolPreference(on); }}};
}

Element officialLayout(Context& context) {
    return radios(
        watchStore<DesktopLayoutOptionProvider>(context),
        &DesktopLayoutOptionProvider::setPreference,
        {{DesktopLayoutOptions::ONLY_OFFICIAL_EXAM, intl("Nur bei simulierten Prüfungen")},
         {DesktopLayoutOptions::NEVER, intl("Nie")}});
}

/// A card in the colours that choosing it would give.
Element colorPreview(Context& context, bool ofSchool, const QString& title, const QString& text) {
    auto& choice = watchStore<ThemeUseWhitelabelPreferenceNotifier>(context);
    // The theme is worked out for this card's own `ofSchool`, not for the stored choice, so the
    // card that is not selected shows its colours as well. The brightness is the one now in use.
    const Theme theme = themeOf(context.of<Stores>(), context.colors().brightness, ofSchool);
    const auto swatch = [](const QColor& color) {
        return Box{.width = 24, .height = 24, .color = color, .radii = kPill};
    };
    const Element content = Padding{
        16, Row{
                {.spacing = 8},
                Expanded{Column{Text{title, TextStyle::titleLarge.withColor(theme.colors.primary)},
                                Text{text}}},
                each(std::array{theme.colors.primary, theme.colors.primaryContainer,
                                theme.colors.tertiary},
                     swatch),
            }};
    // The stored flag is true for the school's colours and false for the app's own. With true
    // stored, the card built with `ofSchool` true is the selected one, and a click on the other
    // stores false.
    return Themed{theme,
                  SelectableCard{choice.value() == ofSchool,
                                 [&choice, ofSchool] { choice.setThemePreference(ofSchool); },
                                 content}};
}

Element colorChoice(Context& context) {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    // Without a learner `label` is null, and the test below returns before `student` is
    // dereferenced for the school's name. A learner's record is taken to have a driving school.
    const auto label = student ? student->drivingSchool->whiteLabel : nullptr;
    // One colour scheme, light or dark, is enough for the choice to appear. In another flavour, or
    // with no scheme at all, the result is an empty element.
    if (F::appFlavor() != Flavor::quarn || !label ||
        !(label->lightColorScheme || label->darkColorScheme))
        return {};
    return Column{
        {.spacing = 8},
        SectionHeading{intl("Theme")},
        colorPreview(context, true, V2DrivingSchoolExtension::displayName(*student->drivingSchool),
                     intl("Design der coolsten Fahrschule 😎")),
        colorPreview(context, false, "Quarn", intl("Originales Design der App")),
    };
}

} // namespace

// colorChoice brings its own heading, unlike themeModes, fonts and officialLayout, so no heading
// is left standing over nothing when it returns an empty element.
Element ThemeSettingsTab::build(Context& context) const {
    return SimplePage{intl("Design"), Column{
                                          SectionHeading{intl("Erscheinungsbild")},
                                          themeModes(context),
                                          SectionHeading{intl("Schriftart")},
                                          fonts(context),
                                          section(intl("Fragenansicht"), questionOptions(context)),
                                          SectionHeading{intl("Offizielle Fragenansicht")},
                                          officialLayout(context),
                                          colorChoice(context),
                                      }};
}

} // namespace quarn
