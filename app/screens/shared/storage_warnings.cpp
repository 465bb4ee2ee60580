#include "app/screens/shared/storage_warnings.h"

#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/log.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {

StorageWarnings::StorageWarnings(Stores& stores) : m_queue(stores.api().backend().offlineQueue()) {
    m_queue.warned().listen(this, [this] { showWaiting(); });
    Preference::noticed().listen(this, [this] { showWaiting(); });
}

void StorageWarnings::follow(const Navigator& navigator) {
    // Not at once: the navigator is still in the middle of its change.
    const auto later = [this] {
        QMetaObject::invokeMethod(this, [this] { showWaiting(); }, Qt::QueuedConnection);
    };
    navigator.listen(this, later);
    later();
}

QString StorageWarnings::text(const QueueWarning& warning) {
    switch (warning.kind) {
    case QueueWarning::Kind::unsaved:
        return intl("Deine Änderungen können auf diesem Computer nicht gespeichert werden. Sie "
                    "werden gesendet, sobald der Server erreichbar ist – schließe die App bis "
                    "dahin nicht, sonst gehen sie verloren.");
    case QueueWarning::Kind::unsavedAnswers:
        return intl("Deine Antworten können auf diesem Computer nicht gespeichert werden. Sie "
                    "werden gesendet, sobald der Server erreichbar ist – schließe die App bis "
                    "dahin nicht, sonst gehen sie verloren.");
    case QueueWarning::Kind::lostWhenFull:
        return intl("Der Speicher für noch nicht gesendete Änderungen ist voll. Was du ohne "
                    "Verbindung änderst, geht verloren, bis wieder gesendet werden konnte.");
    case QueueWarning::Kind::unrecovered:
        if (warning.count == QueueStore::kUncounted)
            return intl("Die Datei mit den noch nicht gesendeten Änderungen war beschädigt. Ein "
                        "Teil davon konnte nicht wiederhergestellt werden.");
        return i18nPlural("{amount} nicht gesendete Änderungen konnten nicht wiederhergestellt "
                          "werden, weil ihre Datei beschädigt war.",
                          {{"amount", warning.count}}, warning.count);
    }
    return {};
}

QString StorageWarnings::text(PreferenceNotice notice) {
    switch (notice) {
    case PreferenceNotice::reset:
        return intl("Deine Einstellungen wurden zurückgesetzt, weil ihre Datei nicht gelesen "
                    "werden konnte.");
    case PreferenceNotice::partlyReset:
        return intl("Ein Teil deiner Einstellungen wurde zurückgesetzt, weil ihre Datei nicht "
                    "gelesen werden konnte.");
    case PreferenceNotice::unwritten:
        return intl("Deine Einstellungen können auf diesem Computer gerade nicht gespeichert "
                    "werden. Sie gelten, bis du die App schließt, und werden gespeichert, sobald "
                    "wieder Platz ist.");
    }
    return {};
}

void StorageWarnings::take(const QString& text) {
    // Answers are named once they are among the changes that memory alone holds.
    if (text == StorageWarnings::text({.kind = QueueWarning::Kind::unsavedAnswers})) {
        const QString changes = StorageWarnings::text({.kind = QueueWarning::Kind::unsaved});
        m_waiting.removeAll(changes);
        m_unread.removeAll(changes);
    }
    if (!m_waiting.contains(text))
        m_waiting.append(text);
}

void StorageWarnings::showWaiting() {
    for (const QueueWarning& warning : m_queue.takeWarnings())
        take(text(warning));
    for (const PreferenceNotice notice : Preference::takeNotices())
        take(text(notice));
    if (m_waiting.empty() || !AppNavigator::isAttached())
        return;
    for (const QString& text : std::exchange(m_waiting, {})) {
        if (!m_unread.contains(text))
            m_unread.append(text);
    }
    // Lost data is news that must not pass unseen, so the bar stays until "Verstanden". A bar
    // takes the place of the one before, so it also says what that one said.
    showSnackBar(AppNavigator::context(), {.kind = MessageKind::failure,
                                           .content = m_unread.join("\n\n"),
                                           .actionLabel = intl("Verstanden"),
                                           .onAction = [this] { confirm(); },
                                           .duration = SnackBar::untilClosed,
                                           .owner = this});
}

void StorageWarnings::confirm() {
    m_unread.clear();
    m_queue.confirmWarnings();
    launch(this, [confirmation = Preference::confirmNotices()]() -> Task<> {
        if (!co_await confirmation)
            logWarning(
                "The confirmed notice of the preferences could not be stored, so it comes again");
    });
}

} // namespace quarn
