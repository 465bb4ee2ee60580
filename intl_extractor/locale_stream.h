#pragma once

#include "core/notifier.h"
#include "intl_extractor/locale.h"

#include <functional>
#include <optional>

namespace quarn {

/// Announces each choice of a language, also one that repeats the last.
class LocaleStream {
public:
    /// Calls `onLocale` at once with the latest locale, if there is one, and then with every later
    /// one for as long as `owner` lives.
    void listen(const QObject* owner, std::function<void(const Locale&)> onLocale);

    void push(Locale locale);

private:
    std::optional<Locale> m_latest;
    Notifier m_pushed;
};

} // namespace quarn
