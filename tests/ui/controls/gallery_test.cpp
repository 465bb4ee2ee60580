/*
 * Lays out a broad set of controls on one scrolling page, in light, dark and small versions, and
 * opens a menu, two pickers and an alert over it in turn. After each step one check looks at the
 * horizontal bounds of the tab stops and at the name of the focused control, then passes a
 * screenshot on for saving. The confetti has a test of its own that compares pictures from before,
 * during and after the flight.
 */
#include "tests/support/driver/stage.h"
#include "ui/controls/badge.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/chip.h"
#include "ui/controls/confetti.h"
#include "ui/controls/date_picker.h"
#include "ui/controls/dialog.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/expansion_tile.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/page_dots.h"
#include "ui/controls/progress.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/slider.h"
#include "ui/controls/snack_bar.h"
#include "ui/controls/tabs.h"
#include "ui/controls/text_field.h"
#include "ui/controls/time_picker.h"
#include "ui/controls/toggles.h"
#include "ui/controls/wave_header.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// Gives a control a handler without effect. Some are left without one on purpose, such as
// "Gesperrt" and "Schwer", so that this state is laid out too.
const Callback nothing = [] {};
// A generic lambda, so that one constant fits change handlers of different value types, those of
// switches as well as the slider's.
const auto ignore = [](auto) {};

Element buttons() {
    // The wrap lets the controls run over several lines, so the same set can fit a cell of the 400
    // wide window.
    return Wrap{{.spacing = 8, .runSpacing = 12},
                FilledButton{.label = "Anmelden", .onTap = nothing},
                TonalButton{.label = "Üben", .icon = Icons::school, .onTap = nothing},
                OutlinedButton{.label = "Zurück", .onTap = nothing},
                ElevatedButton{.label = "Weiter", .onTap = nothing},
                TextButton{.label = "Hilfe", .onTap = nothing},
                FilledButton{.label = "Gesperrt"},
                IconButton{.icon = Badge{.label = "2", .child = Icon{Icons::event}},
                           .tooltip = "Termine",
                           .onTap = nothing},
                FloatingButton{.icon = Icons::add, .label = "Erstellen", .onTap = nothing},
                Chip{.label = "Heute", .selected = true, .onTap = nothing},
                Chip{.label = "Graz", .onDelete = nothing},
                Switch{true, ignore, "An"},
                Switch{false, ignore, "Aus"},
                Checkbox{true, ignore, "An"},
                Checkbox{false, ignore, "Aus"},
                Radio{true, nothing, "An"},
                CircularProgress{.value = 0.7},
                PageDots{std::vector(9, Colors::green), 4}};
}

// Fields in differing states: filled, failing, obscured, dense and of several lines. `walk` finds
// the dropdown by its label "Auto", so renaming it means changing the name there too.
Element fields() {
    return Column{
        {.spacing = 16},
        TextField{.initialText = "K7QM-2XWD",
                  .label = "Ticketcode",
                  .suffix = Icons::photoCamera,
                  .autofocus = true},
        TextField{.label = "Vorname", .error = "Bitte ausfüllen", .prefix = Icons::person},
        TextField{.initialText = "geheim",
                  .label = "Passwort",
                  .look = {FieldKind::filled},
                  .obscure = true,
                  .revealable = true},
        TextField{.hint = "Suchen",
                  .prefix = Icons::search,
                  .look = {.kind = FieldKind::filled, .radii = kPill, .dense = true}},
        TextField{.initialText = "Zwei Zeilen\nmit 💪",
                  .label = "Notiz",
                  .minLines = 3,
                  .maxLines = 3,
                  .maxLength = 500},
        Dropdown{.label = "Auto",
                 .items = {{.label = "Golf", .selected = true}, {.label = "Polo"}}},
        Slider{.value = 0.5, .divisions = 4, .name = "Anzahl", .onChanged = ignore},
        LinearProgress{.value = 0.4}};
}

// The expansion tile starts open so that its content takes part in the layout and the bounds check
// without a tap.
Element tiles() {
    return Column{{.spacing = 16},
                  TabBar{.tabs = {{"Termine"}, {"Kurse"}, {"Konto"}}},
                  SegmentedButton{{{.label = "Leicht", .selected = true, .onTap = nothing},
                                   {.label = "Mittel", .onTap = nothing},
                                   {.label = "Schwer"}}},
                  Card{.clip = true,
                       .child = Column{ListTile{Icons::person, "Profil", "Lena Muster",
                                                Icons::chevronRight, nothing},
                                       SwitchListTile{
                                           .title = "Vorlesen", .value = true, .onChanged = ignore},
                                       RadioListTile{.title = "Dunkel", .onTap = nothing},
                                       ExpansionTile{.title = "Mehr",
                                                     .initiallyExpanded = true,
                                                     .child = Padding{16, Text{"Inhalt"}}}}},
                  WaveHeader{.height = 100,
                             .layers = {{Colors::amber}, {.color = Colors::white, .level = 0.8}}}};
}

// Does nothing unless QUARN_GALLERY names a folder, so ordinary runs write no files. The result of
// the save is not looked at: a folder that does not exist gives no pictures and no failed test.
// The suffix decides the image format.
void keep(const QImage& image, const QString& name) {
    if (const QString folder = qEnvironmentVariable("QUARN_GALLERY"); !folder.isEmpty())
        image.save(folder + '/' + name + ".png");
}

/// Screen readers depend on the names, and small windows on nothing sticking out.
void expectNamedAndInside(test::Stage& stage, const QString& picture) {
    // Settling first means the rectangles are measured after running transitions, when popups have
    // reached their place.
    stage.settle().root().topNode().visitReachable([&](Node& node) {
        if (node.isTabStop()) {
            // Left and right alone are checked, since the page scrolls vertically and controls
            // below the window's edge are expected. An edge exactly at the window's width, 400 of
            // 400, still passes. Expectations instead of assertions let one run report all the
            // controls that stick out.
            EXPECT_LE(node.rectInWindow().right(), stage.window.width()) << qPrintable(picture);
            EXPECT_GE(node.rectInWindow().left(), 0) << qPrintable(picture);
        }
        return true;
    });
    // Moves the focus once and asks the control it reaches for its name. The screenshot comes
    // afterwards, so it shows the focus where Tab put it.
    stage.press(Qt::Key_Tab);
    EXPECT_FALSE(stage.focusedName().isEmpty()) << qPrintable(picture);
    keep(stage.screenshot(), picture);
}

// The steps share one stage and build on each other: each popup is closed before the next opens,
// or its controls would mix into the next check and picture. The alert comes last and stays open.
void walk(const Theme& theme, QSize size, const QString& name) {
    // With a padding of 24 on either side, a width of 1200 leaves 1152, enough for three cells: 3
    // * 340 + 2 * 32 = 1084. A width of 400 leaves 352, room for a single cell, so the groups
    // stack.
    const Element all =
        Grid{{.minCellWidth = 340, .spacing = 32, .runSpacing = 32}, buttons(), fields(), tiles()};
    test::Stage stage(Scaffold{.body = ScrollView{.padding = 24, .child = all}}, size);
    stage.window.setTheme(theme);
    expectNamedAndInside(stage, name + "_controls");

    // In the small window the dropdown lies below the visible part, so it has to be scrolled to
    // before it can be tapped.
    stage.scrollTo("Auto").tap("Auto");
    expectNamedAndInside(stage, name + "_menu");
    stage.press(Qt::Key_Escape);

    // Held in a variable until the function ends, though its answer is never read; the same goes
    // for `time` below.
    const auto date = showDatePicker(stage.context(), {.initial = {2026, 12, 24}});
    expectNamedAndInside(stage, name + "_date");
    // No control of the page itself carries this label, so the tap can only mean the open picker.
    // That holds as long as the pickers are shown one after the other.
    stage.tap("Abbrechen");
    const auto time = showTimePicker(stage.context(), {14, 30});
    expectNamedAndInside(stage, name + "_time");
    stage.tap("Abbrechen");
    // Not checked alone: the alert opens right after it, so the last check and picture are taken
    // with both called up.
    showSnackBar(
        stage.context(),
        {.kind = MessageKind::notice, .content = "Gespeichert", .actionLabel = "Rückgängig"});
    showDialog(stage.context(), AlertDialog{MessageKind::question,
                                            Icons::delete_,
                                            "Fahrt löschen?",
                                            "Das lässt sich nicht rückgängig machen.",
                                            {TextButton{.label = "Nein", .onTap = nothing},
                                             FilledButton{.label = "Ja", .onTap = nothing}}});
    expectNamedAndInside(stage, name + "_alert");
}

TEST(Gallery, FitsLargeAndSmallWindows) {
    walk({}, {1200, 680}, "light");
    walk(Theme::dark(), {1200, 680}, "dark");
    // Combines the smallest window with the other font, as wider letters would be the first to
    // push a control over the edge.
    walk({.font = FontChoice::dyslexic}, {400, 350}, "small");
}

TEST(Gallery, ConfettiFliesAndLeavesNothingBehind) {
    // Declared before the stage because the element keeps a pointer to it.
    ConfettiController confetti;
    test::Stage stage(Scaffold{.body = Confetti{&confetti}});
    const QImage empty = stage.screenshot();
    confetti.play();
    const QImage flying = stage.advance(900ms).root().grab().toImage();
    keep(flying, "confetti");
    // Images compare pixel by pixel, so the rest of the page has to stay still for the three
    // pictures to say anything about the confetti.
    EXPECT_NE(flying, empty);
    // The whole picture must match the one taken before the start; a single piece left over fails
    // it.
    EXPECT_EQ(stage.advance(5s).screenshot(), empty);
}

} // namespace
} // namespace quarn
