#pragma once

#include "core/notifier.h"
#include "core/preferences/preference.h"

namespace quarn {

/// A choice among the values of an enumeration, kept as its index in a preference. The first value
/// is the default, and also stands in for an index that this release does not know.
template <class Choice, Choice last>
class ChoiceStore : public Notifier {
public:
    Choice value() const {
        const qint64 index = m_preference.value().value_or(0);
        return index >= 0 && index <= qint64(last) ? Choice(index) : Choice{};
    }

protected:
    explicit ChoiceStore(const char* key) : m_preference(key, PreferenceKind::setting) {}

    void choose(Choice choice) {
        launch(m_preference.set(qint64(choice)));
        notifyListeners();
    }

private:
    IntPreference m_preference;
};

} // namespace quarn
