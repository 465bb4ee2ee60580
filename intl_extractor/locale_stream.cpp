#include "intl_extractor/locale_stream.h"

#include <utility>

namespace quarn {

void LocaleStream::listen(const QObject* owner, std::function<void(const Locale&)> onLocale) {
    // The listener gets a copy, since it may itself choose another language.
    const auto deliver = [this, onLocale = std::move(onLocale)] { onLocale(Locale(*m_latest)); };
    m_pushed.listen(owner, deliver);
    if (m_latest) {
        deliver();
    }
}

void LocaleStream::push(Locale locale) {
    m_latest = std::move(locale);
    m_pushed.notifyListeners();
}

} // namespace quarn
