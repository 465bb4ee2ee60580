#pragma once

#include "core/notifier.h"
#include "core/preferences/preference.h"

// How the learner likes the question screen; kept across runs.
namespace quarn {

class Stores;

/// One option in a preference. A change shows at once, and is taken back if it cannot be stored.
template <class T>
class QuestionScreenOption : public Observable<T> {
protected:
    QuestionScreenOption(const char* key, T byDefault);

    Task<> store(T value);

private:
    T loadPreference(T byDefault) const;

    TypedPreference<T> m_preference;
};

/// Whether texts can be read aloud; at first, whether a screen reader runs.
class QuestionScreenTtsNotifier : public QuestionScreenOption<bool> {
public:
    explicit QuestionScreenTtsNotifier(Stores& stores);
    void setQuestionScreenTts(bool on) { launch(store(on)); }
};

class QuestionScreenTtsSpeedNotifier : public QuestionScreenOption<double> {
public:
    QuestionScreenTtsSpeedNotifier() : QuestionScreenOption("question_screen_tts_speed", 1) {}
    void setQuestionScreenTtsSpeed(double rate) { launch(store(rate)); }
};

class QuestionScreenFontSizeNotifier : public QuestionScreenOption<double> {
public:
    QuestionScreenFontSizeNotifier() : QuestionScreenOption("question_screen_font_size", 1) {}
    void setQuestionScreenFontSize(double factor) { launch(store(factor)); }
};

class QuestionScreenAnimationNotifier : public QuestionScreenOption<bool> {
public:
    QuestionScreenAnimationNotifier() : QuestionScreenOption("question_screen_animation", true) {}
    void setQuestionScreenAnimation(bool on) { launch(store(on)); }
};

/// Whether to hide the system's status and navigation bars, which a desktop window does not have.
class QuestionScreenFocusModeProvider : public QuestionScreenOption<bool> {
public:
    QuestionScreenFocusModeProvider() : QuestionScreenOption("question_screen_focus", false) {}
};

/// Whether symbols tell right from wrong, besides the colours; at first, whether the system is set
/// to high contrast.
class SymbolPreferenceNotifier : public QuestionScreenOption<bool> {
public:
    explicit SymbolPreferenceNotifier(Stores& stores);
    void setSymbolPreference(bool on) { launch(store(on)); }
};

} // namespace quarn
