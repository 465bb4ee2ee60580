/*
 * Fills the page with the theme's primary colour and greets the learner by name above the tiles of
 * the chosen modules. It keeps no state: one button runs the caller's onStart, the other closes
 * the route.
 */
#include "app/screens/exam/exam_greeting_screen.h"

#include "app/screens/exam/exam_models_selection.h"
#include "app/widgets/glyphs.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"

namespace quarn {

Element ExamGreetingScreen::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    // The black or white of the greeting is judged by the contrast limit for large text, as it is
    // set at size 60; the small link below calls readableOn without that limit.
    const QColor large =
        readableOn(colors.primary, Colors::black, Colors::white, kLargeTextContrast);
    // The card is drawn as selected and gets no onTap, so here it only displays a module and
    // cannot be toggled.
    const auto module = [](const Ref<V2ExamModel>& model) {
        return SizedBox{200, 120, ExamModelSelectionCard{model, true}};
    };
    const Element content = Column{
        {.spacing = 24, .main = Main::center, .cross = Cross::center},
        QuarnEmoji{"👋", 90},
        Text{.text = intl("Hallo {name}!", {{"name", name}}),
             .style = {.color = large, .size = 60, .weight = QFont::DemiBold, .height = 1.2},
             .align = TextAlign::center,
             .maxLines = 2,
             .shrinkToFit = true},
        Wrap{{.spacing = 16, .runSpacing = 16, .main = Main::center}, each(examModels, module)},
        Gap{8},
        SimpleButton{.label = intl("Prüfung starten"),
                     .onTap = onStart,
                     .color = colors.surface,
                     .foreground = colors.primary},
        TextButton{.label = intl("Zurück zur Auswahl"),
                   .onTap = [&context] { context.route().close(); },
                   .foreground = readableOn(colors.primary),
                   .style = {.size = 20}},
    };
    return Scaffold{.body = ScrollView{.padding = 24, .fillsViewport = true, .child = content},
                    .color = colors.primary};
}

} // namespace quarn
