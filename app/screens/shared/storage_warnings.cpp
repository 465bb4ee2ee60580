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
    m_queue.warned().listen(this, [this] { refreshSoon(); });
    Preference::noticed().listen(this, [this] { refreshSoon(); });
}

void StorageWarnings::refreshSoon() {
    // Once the turn is over, when a write that is being recorded is also on its way.
    if (!std::exchange(m_refreshing, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refreshing = false;
                refresh();
            },
            Qt::QueuedConnection);
}

StorageWarnings::~StorageWarnings() = default;

void StorageWarnings::follow(const Navigator& navigator) {
    // Not at once: the navigator is still in the middle of its change.
    const auto later = [this] {
        QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
    };
    navigator.listen(this, later);
    later();
}

QString StorageWarnings::text(const QueueWarning& warning) {
    switch (warning.kind) {
    // Conditions, which say their cause (`unsavedText`).
    case QueueWarning::Kind::unsaved:
    case QueueWarning::Kind::unsavedAnswers: return {};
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
    // A condition, which says its cause (`unwrittenSettingsText`).
    case PreferenceNotice::unwritten: return {};
    }
    return {};
}

namespace {

/// The sentence that names the cause, for a file of the learner's changes or settings.
QString causeOf(FileRefusal cause) {
    switch (cause) {
    case FileRefusal::noSpace: return intl("Auf dem Laufwerk ist kein Platz mehr.");
    case FileRefusal::notAFile: return intl("An der Stelle ihrer Datei liegt ein Ordner.");
    case FileRefusal::notWritable: return intl("Ihr Ordner lässt sich nicht beschreiben.");
    }
    return {};
}

} // namespace

QString StorageWarnings::unsavedText(QueueWarning::Kind kind, FileRefusal cause) {
    const QString what = kind == QueueWarning::Kind::unsavedAnswers
                             ? intl("Deine Antworten können auf diesem Computer nicht gespeichert "
                                    "werden.")
                             : intl("Deine Änderungen können auf diesem Computer nicht "
                                    "gespeichert werden.");
    return what + " " + causeOf(cause) + " " +
           intl("Sie werden gesendet, sobald der Server erreichbar ist – schließe die App bis "
                "dahin nicht, sonst gehen sie verloren.");
}

QString StorageWarnings::unwrittenSettingsText(FileRefusal cause) {
    return intl("Deine Einstellungen können auf diesem Computer gerade nicht gespeichert "
                "werden.") +
           " " + causeOf(cause) + " " +
           intl("Sie gelten, bis du die App schließt, und werden gespeichert, sobald die Datei "
                "sie wieder annimmt.");
}

QStringList StorageWarnings::conditions() const {
    QStringList now;
    if (const auto unsaved = m_queue.unsavedKind())
        now.append(unsavedText(*unsaved, m_queue.refusal()));
    if (const auto refusal = Preference::refusal())
        now.append(unwrittenSettingsText(*refusal));
    return now;
}

void StorageWarnings::refresh() {
    const auto addNews = [this](const QString& text) {
        if (!m_news.contains(text))
            m_news.append(text);
    };
    for (const QueueWarning& warning : m_queue.takeWarnings())
        if (warning.isLoss())
            addNews(text(warning));
    for (const PreferenceNotice notice : Preference::takeNotices())
        if (notice != PreferenceNotice::unwritten)
            addNews(text(notice));
    const QStringList now = conditions();
    // A condition that has ended is told again when it comes back.
    m_confirmed.removeIf([&now](const QString& text) { return !now.contains(text); });
    QStringList texts = m_news;
    for (const QString& condition : now)
        if (!m_confirmed.contains(condition))
            texts.append(condition);
    if (texts == m_shown || !AppNavigator::isAttached())
        return;
    m_shown = texts;
    if (texts.isEmpty()) {
        m_bar.reset();
        return;
    }
    // Lost data is news that must not pass unseen, so the bar stays until "Verstanden". A new
    // bar takes the place of the one before at once, since that one is no longer true.
    auto bar = std::make_unique<QObject>();
    showSnackBar(AppNavigator::context(), {.kind = MessageKind::failure,
                                           .content = texts.join("\n\n"),
                                           .actionLabel = intl("Verstanden"),
                                           .onAction = [this] { confirm(); },
                                           .duration = SnackBar::untilClosed,
                                           .owner = bar.get()});
    m_bar = std::move(bar);
}

void StorageWarnings::confirm() {
    m_news.clear();
    m_confirmed = conditions();
    m_shown.clear();
    m_bar.reset();
    m_queue.confirmWarnings();
    launch(this, [confirmation = Preference::confirmNotices()]() -> Task<> {
        if (!co_await confirmation)
            logWarning(
                "The confirmed notice of the preferences could not be stored, so it comes again");
    });
}

} // namespace quarn
