#include "tests/support/driver/readable_states.h"
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/chip.h"
#include "ui/controls/segmented_button.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

/// The kit's controls on the page and on the highest container, on which the ink of a text
/// button reads least under its film.
Element controlsOn(const ColorScheme& colors) {
    const auto group = [](const QString& tag, const QColor& ground) {
        const Callback use = [] {};
        return Box{.color = ground,
                   .padding = 8,
                   .child = Row{{.spacing = 8},
                                TextButton{.label = "Text " + tag, .onTap = use},
                                OutlinedButton{.label = "Rand " + tag, .onTap = use},
                                FilledButton{.label = "Voll " + tag, .onTap = use},
                                TonalButton{.label = "Ton " + tag, .onTap = use},
                                Chip{.label = "Chip " + tag, .onTap = use}}};
    };
    return Column{group("A", colors.surface), group("B", colors.surfaceContainerHighest),
                  group("C", colors.surfaceContainerLow)};
}

TEST(ControlContrast, TextsReadHoveredAndPressedInEveryTheme) {
    const std::pair<const char*, Theme> themes[] = {
        {"light", Theme{}},
        {"dark", Theme::dark()},
        {"OLED", {.colors = Theme::dark().colors.toOled()}},
        {"green light", {.colors = ColorScheme::fromSeed(argb(0xFF34C759), Brightness::light)}},
        {"yellow dark", {.colors = ColorScheme::fromSeed(Colors::yellow, Brightness::dark)}},
    };
    for (const auto& [name, theme] : themes) {
        SCOPED_TRACE(name);
        Stage stage(controlsOn(theme.colors), {900, 400});
        stage.window.setTheme(theme);
        QStringList texts;
        for (const char* tag : {"A", "B", "C"})
            for (const char* kind : {"Text", "Rand", "Voll", "Ton", "Chip"})
                texts << QString("%1 %2").arg(kind, tag);
        test::expectReadableInEveryState(stage, texts);
    }
}

// A film that keeps the text readable must still be seen.
TEST(ControlContrast, HoveringStillShows) {
    Stage stage(controlsOn(Theme{}.colors), {900, 400});
    for (const char* text : {"Text A", "Text B", "Voll A", "Chip B"}) {
        const QRectF rect = stage.rectOf(text);
        const QPoint beside = (rect.topLeft() + QPointF(-4, rect.height() / 2)).toPoint();
        const QColor before = stage.screenshot().pixelColor(beside);
        stage.hover(text).advance(200ms);
        const QColor after = stage.screenshot().pixelColor(beside);
        EXPECT_GE(contrastRatio(before, after), 1.025) << text;
        stage.pointerMove({890, 390}).advance(200ms);
    }
}

} // namespace
} // namespace quarn
