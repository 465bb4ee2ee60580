/*
 * Gathers the offline queue's warnings and shows them in a single bar. A signal from the queue or
 * a change of the navigator leads to the same step, which first takes the warnings into a waiting
 * list and, once a page is attached, turns them into texts. Those texts pile up until the learner
 * confirms the bar, so a later bar repeats what is still unread.
 */
#include "app/screens/shared/queue_warnings.h"

#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/widgets/quarn_snack_bar.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {
QueueWarnings::QueueWarnings(Stores& stores) : m_queue(stores.api().backend().offlineQueue()) {
    m_queue.warned().listen(this, [this] { showWaiting(); });
}

void QueueWarnings::follow(const Navigator& navigator) {
    // Not at once: the navigator is still in the middle of its change.
    const auto later = [this] {
        // Runs from the event loop; with `this` as context, the call is dropped if this object is
        // destroyed before.
        QMetaObject::invokeMethod(this, [this] { showWaiting(); }, Qt::QueuedConnection);
    };
    navigator.listen(this, later);
    // Asked once without a change, since the page may already be there and no further change may
    // come.
    later();
}

QString QueueWarnings::text(const QueueWarning& warning) {
    switch (warning.kind) {
    case QueueWarning::Kind::unsaved:
        return intl("Deine Antworten können auf diesem Computer nicht gespeichert werden. Sie "
                    "werden gesendet, sobald der Server erreichbar ist – schließe die App bis "
                    "dahin nicht, sonst gehen sie verloren.");
    case QueueWarning::Kind::lostWhenFull:
        return intl("Der Speicher für noch nicht gesendete Änderungen ist voll. Was du ohne "
                    "Verbindung änderst, geht verloren, bis wieder gesendet werden konnte.");
    case QueueWarning::Kind::unrecovered:
        // Without a known number the sentence must do without one.
        if (warning.count == QueueStore::kUncounted)
            return intl("Die Datei mit den noch nicht gesendeten Änderungen war beschädigt. Ein "
                        "Teil davon konnte nicht wiederhergestellt werden.");
        return i18nPlural("{amount} nicht gesendete Änderungen konnten nicht wiederhergestellt "
                          "werden, weil ihre Datei beschädigt war.",
                          {{"amount", warning.count}}, warning.count);
    }
    return {};
}

void QueueWarnings::showWaiting() {
    // Taken even while no page is attached; `m_waiting` then holds them for the next call.
    for (const QueueWarning& warning : m_queue.takeWarnings()) {
        if (std::ranges::find(m_waiting, warning) == m_waiting.end())
            m_waiting.push_back(warning);
    }
    if (m_waiting.empty() || !AppNavigator::isAttached())
        return;
    // Duplicates are dropped by text here: losses of 3 and then 5 changes give two paragraphs,
    // while a second full queue adds none.
    for (const QueueWarning& warning : std::exchange(m_waiting, {})) {
        if (!m_unread.contains(text(warning)))
            m_unread.append(text(warning));
    }
    // Lost data is news that must not pass unseen, so the bar stays until "Verstanden". A bar
    // takes the place of the one before, so it also says what that one said.
    showSnackBar(AppNavigator::context(), {.content = m_unread.join("\n\n"),
                                           .actionLabel = intl("Verstanden"),
                                           .onAction = [this] { m_unread.clear(); },
                                           .duration = SnackBar::untilClosed,
                                           .reportsFailure = true});
}

} // namespace quarn
