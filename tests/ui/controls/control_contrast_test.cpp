#include "tests/support/driver/readable_states.h"
#include "tests/support/driver/stage.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/chip.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"
#include "ui/theme/icons.h"
#include "ui/theme/state_layers.h"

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

/// The product's three designs, and two a school's colours make.
const std::pair<const char*, Theme> kThemesAndSeeds[] = {
    {"light", Theme{}},
    {"dark", Theme::dark()},
    {"OLED", {.colors = Theme::dark().colors.toOled()}},
    {"green light", {.colors = ColorScheme::fromSeed(argb(0xFF34C759), Brightness::light)}},
    {"yellow dark", {.colors = ColorScheme::fromSeed(Colors::yellow, Brightness::dark)}},
};

TEST(ControlContrast, TextsReadHoveredAndPressedInEveryTheme) {
    for (const auto& [name, theme] : kThemesAndSeeds) {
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

/// Cards whose texts take colours of their own, each as dark or as light as it must be to read on
/// the card at rest: a warning on the card's colour and on a tinted card, and the labels of
/// coloured boxes on controls without a fill of their own.
Element colouredCardsOn(const Theme& theme) {
    const Callback use = [] {};
    const QColor red = argb(0xFFFF3B30);
    const QColor tinted = alphaBlend(withOpacity(red, 0.2), theme.scaffoldColor());
    const QColor green = argb(0xFF34C759);
    const QColor rose = argb(0xFFC84561);
    const auto texts = [&](const QString& tag, const QColor& card) {
        return Column{Text{"Datum " + tag},
                      Text{"Warnung " + tag,
                           {.color = legibleOn(red, card, kContrastUnderStateLayers), .size = 12}},
                      Text{"Hinweis " + tag,
                           {.color = legibleOn(Colors::orange, card, kContrastUnderStateLayers)}}};
    };
    return Column{{.spacing = 8},
                  Card{.padding = 12, .onTap = use, .child = texts("A", theme.cardColor())},
                  Card{.color = tinted, .padding = 12, .onTap = use, .child = texts("B", tinted)},
                  Pressable{.onTap = use,
                            .child = Box{.color = green,
                                         .padding = 12,
                                         .child = Text{"Termin C", {.color = readableOn(green)}}}},
                  // White on a school's red, where the theme's ink is dark: nothing on it is in
                  // the ink.
                  Pressable{.onTap = use,
                            .child = Box{.color = rose,
                                         .padding = 12,
                                         .child = Text{"Termin D", {.color = Colors::white}}}}};
}

const std::pair<const char*, Theme> kThemes[] = {
    {"light", Theme{}},
    {"dark", Theme::dark()},
    {"OLED", {.colors = Theme::dark().colors.toOled()}},
};

TEST(ControlContrast, TextsOfTheirOwnColoursReadInEveryStateOfACard) {
    for (const auto& [name, theme] : kThemes) {
        SCOPED_TRACE(name);
        Stage stage(Element(), {400, 400});
        stage.window.setTheme(theme);
        stage.show(colouredCardsOn(theme));
        test::expectReadableInEveryState(stage, {"Datum A", "Warnung A", "Hinweis A", "Datum B",
                                                 "Warnung B", "Hinweis B", "Termin C", "Termin D"});
    }
}

/// Hovers each of the texts and expects the ground `beside` px to the left of it to change by
/// `least` at least, then moves the pointer `away`.
void expectHoverShows(Stage& stage, std::initializer_list<const char*> texts, double beside,
                      double least, QPointF away, const std::string& where = {}) {
    for (const char* text : texts) {
        const QRectF rect = stage.rectOf(text);
        const QPoint ground = (rect.topLeft() + QPointF(-beside, rect.height() / 2)).toPoint();
        const QColor before = stage.screenshot().pixelColor(ground);
        stage.hover(text).advance(200ms);
        const QColor after = stage.screenshot().pixelColor(ground);
        EXPECT_GE(contrastRatio(before, after), least) << where << text;
        stage.pointerMove(away).advance(200ms);
    }
}

// Over a card that paints its own fill the film must still show.
TEST(ControlContrast, HoveringACardStillShows) {
    for (const auto& [name, theme] : kThemes) {
        Stage stage(Element(), {400, 400});
        stage.window.setTheme(theme);
        stage.show(colouredCardsOn(theme));
        expectHoverShows(stage, {"Datum A", "Datum B", "Termin C", "Termin D"}, 6, 1.02, {390, 390},
                         std::string(name) + ": ");
    }
}

// A film that keeps the text readable must still be seen.
TEST(ControlContrast, HoveringStillShows) {
    Stage stage(controlsOn(Theme{}.colors), {900, 400});
    expectHoverShows(stage, {"Text A", "Text B", "Voll A", "Chip B"}, 4, 1.025, {890, 390});
}

/// Unselected and selected chips, with and without an icon, beside the other controls that draw
/// an edge, on a ground: what a learner sees of them in a small window.
Element edgedControlsOn(const QColor& ground, const QString& tag) {
    const Callback use = [] {};
    return Box{
        .color = ground,
        .padding = 8,
        .child = Wrap{
            {.spacing = 8, .runSpacing = 8},
            Chip{.label = "Aus " + tag, .selected = false, .onTap = use},
            Chip{.label = "An " + tag, .selected = true, .onTap = use},
            Chip{.label = "Ort " + tag, .icon = Icons::place, .selected = true, .onTap = use},
            OutlinedButton{.label = "Rand " + tag, .onTap = use},
            SizedBox{.width = 160,
                     .child =
                         SegmentedButton{{{.label = "Eins " + tag, .selected = true, .onTap = use},
                                          {.label = "Zwei " + tag, .onTap = use}}}},
            SizedBox{.width = 120, .child = TextField{.hint = "Feld " + tag}}}};
}

/// The strongest contrast against the ground that the pixels across the left edge of `rect`
/// show, at its middle: a line of one pixel may fall between two.
double edgeContrast(const QImage& shot, const QRectF& rect) {
    const int y = int(rect.center().y());
    const QColor ground = shot.pixelColor(int(rect.left()) - 3, y);
    double strongest = 1;
    for (int x = int(rect.left()) - 1; x <= int(rect.left()) + 2; ++x)
        strongest = std::max(strongest, contrastRatio(shot.pixelColor(x, y), ground));
    return strongest;
}

bool showsIcon(const Node& node, const IconData& icon) {
    if (const auto* shown = node.describedAs<Icon>(); shown && shown->icon == icon)
        return true;
    return std::ranges::any_of(node.childNodes(),
                               [&](const auto& child) { return showsIcon(*child, icon); });
}

TEST(ControlContrast, EdgesAndSelectedStatesStandOutInEveryTheme) {
    for (const auto& [name, theme] : kThemesAndSeeds) {
        const std::pair<QString, QColor> grounds[] = {
            {"A", theme.scaffoldColor()},
            {"B", theme.cardColor()},
            {"C", theme.dialogColor()},
        };
        Stage stage(Element(), {400, 350});
        stage.window.setTheme(theme);
        stage.show(ScrollView{.child = Column{each(grounds, [](const auto& ground) {
                                  return edgedControlsOn(ground.second, ground.first);
                              })}});
        for (const auto& [tag, ground] : grounds) {
            SCOPED_TRACE(std::string(name) + ' ' + tag.toStdString());
            stage.scrollTo("Feld " + tag);
            const QImage shot = stage.screenshot();
            for (const QString& control : {"Aus ", "Rand ", "Eins "}) {
                const Node* pressable = test::controlOf(stage, control + tag);
                ASSERT_TRUE(pressable) << control.toStdString();
                QRectF rect = pressable->rectInWindow();
                // The segments' outline lies a pixel outside the first one.
                if (control == "Eins ")
                    rect.adjust(-1, 0, 0, 0);
                EXPECT_GE(edgeContrast(shot, rect), kEdgeContrast) << control.toStdString();
            }
            EXPECT_GE(edgeContrast(shot, stage.rectOf("Feld " + tag).adjusted(-16, 0, 0, 0)),
                      kEdgeContrast)
                << "outlined field";
            // A selected chip or segment whose fill is as faint as a theme's allows shows a
            // tick, in place of its icon too.
            for (const QString& selected : {"An ", "Ort ", "Eins "}) {
                const Node* control = test::controlOf(stage, selected + tag);
                const QColor off = shot.pixelColor(
                    (test::controlOf(stage, "Aus " + tag)->rectInWindow().topLeft() +
                     QPointF(4, 16))
                        .toPoint());
                const QColor on =
                    shot.pixelColor((control->rectInWindow().topLeft() + QPointF(4, 16)).toPoint());
                EXPECT_TRUE(contrastRatio(on, off) >= kEdgeContrast ||
                            showsIcon(*control, Icons::check))
                    << selected.toStdString() << contrastRatio(on, off);
            }
            EXPECT_FALSE(showsIcon(*test::controlOf(stage, "Ort " + tag), Icons::place));
        }
    }
}

} // namespace
} // namespace quarn
