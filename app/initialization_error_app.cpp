/*
 * Shows a fixed German message with the error text below it. The wording is a literal rather than
 * a catalogue lookup, so it can appear even when loading the translations is what failed.
 */
#include "app/initialization_error_app.h"

#include "app/widgets/page/window_caption.h"
#include "ui/kit.h"

namespace quarn {

Element InitializationErrorApp::build(Context& context) const {
    const QColor red = context.theme().legible(Colors::red);
    const auto line = [red](const QString& text, const TextStyle& style) {
        return Text{.text = text,
                    .style = style.withColor(red),
                    .align = TextAlign::center,
                    .selectable = true};
    };
    const Element message = Column{{.spacing = 16},
                                   line("App konnte nicht starten. Bitte wende dich an den Support",
                                        TextStyle{.size = 18}.bold()),
                                   line(error, TextStyle{.size = 16})};
    // The page brings its own drag strip and window buttons, and the scroll view keeps a long
    // error readable in a small window.
    return Scaffold{
        .appBar = Row{Expanded{WindowDragArea{SizedBox{kInfinite, 32}}}, WindowButtons{}},
        .body = Center{ScrollView{.child = Padding{24, message}}},
    };
}

} // namespace quarn
