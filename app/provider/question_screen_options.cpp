/*
 * Keeps each option as an observable value backed by a preference. The constructor loads the
 * preference or falls back to the default, and `store` changes the value first and writes the
 * preference afterwards.
 */
#include "app/provider/question_screen_options.h"

#include "app/platform/platform.h"
#include "app/provider/stores.h"
#include "core/log.h"

namespace quarn {

template <class T>
QuestionScreenOption<T>::QuestionScreenOption(const char* key, T byDefault)
    : m_preference(key, PreferenceKind::setting) {
    this->set(loadPreference(byDefault));
}

template <class T>
T QuestionScreenOption<T>::loadPreference(T byDefault) const {
    try {
        return m_preference.value().value_or(byDefault);
    } catch (const std::exception& failure) {
        logWarning("An option of the question screen is unreadable", failure);
        return byDefault;
    }
}

template <class T>
Task<> QuestionScreenOption<T>::store(T value) {
    const T before = this->value();
    this->set(value);
    // Takes the change back only if it is still in force. If 1.5 replaces 1 and cannot be stored,
    // the value returns to 1; if 2 was chosen during the wait, 2 stays.
    if (!co_await m_preference.set(value) && this->value() == value)
        this->set(before);
}

// The template's bodies are visible only in this file, so an option of another type needs its own
// instantiation here.
template class QuestionScreenOption<bool>;
template class QuestionScreenOption<double>;

QuestionScreenTtsNotifier::QuestionScreenTtsNotifier(Stores& stores)
    : QuestionScreenOption("question_screen_tts",
                           stores.platform().accessibility.accessibleNavigation) {}

SymbolPreferenceNotifier::SymbolPreferenceNotifier(Stores& stores)
    : QuestionScreenOption("question_screen_symbols",
                           stores.platform().accessibility.highContrast) {}

} // namespace quarn
