#pragma once

#include "app/provider/theme.h"
#include "app/screens/question/question_screen_mode.h"
#include "ui/tree/element.h"

// The entries of the question screen's options menu. Each shows and sets one option.
namespace quarn {

class ApiProvider;

/// A mock exam is read aloud only to a learner who will have a voice assistant in the real one.
bool isReadAloudLocked(QuestionScreenMode mode, const ApiProvider& api);

/// Such as "1,25x" and "1,0x (Standard)".
QString speedLabel(double rate);
QString fontSizeLabel(double factor);

struct TtsSlider {
    QuestionScreenMode mode = QuestionScreenMode::quarn;
    /// Runs before the dialog that explains why the switch is locked.
    Callback closeMenu;

    Element build(Context& context) const;
};

struct TtsSpeedSlider {
    Element build(Context& context) const;
};

struct FontSizeSlider {
    Element build(Context& context) const;
};

struct AnimationSlider {
    Element build(Context& context) const;
};

struct ThemeToggle {
    AppThemeMode mode = AppThemeMode::system;

    Element build(Context& context) const;
};

struct LayoutToggle {
    DesktopLayoutOptions option = DesktopLayoutOptions::ONLY_OFFICIAL_EXAM;

    Element build(Context& context) const;
};

} // namespace quarn
