#include "intl_extractor/system_locale_watcher.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace quarn {

SystemLocaleWatcher::SystemLocaleWatcher(std::function<void()> onChange)
    : m_onChange(std::move(onChange)) {
    if (auto* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

bool SystemLocaleWatcher::eventFilter(QObject* receiver, QEvent* event) {
    // A widget gets the same event whenever its own locale is set, which is no word from the
    // system.
    if (event->type() == QEvent::LocaleChange && !receiver->isWidgetType()) {
        m_onChange();
    }
    return false;
}

} // namespace quarn
