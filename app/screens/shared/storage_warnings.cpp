/*
 * Keeps one bar in step with what the offline queue and the preferences could not store or read.
 * Signals from both, and changes of the navigator, only ask for a refresh, which works out afresh
 * the list of topics to tell and replaces the bar if that list differs from the one shown. Losses
 * are collected as they are reported and stay until confirmed, whereas conditions are read from
 * the current state each time. Confirming forgets the losses but remembers the conditions, so that
 * they stay quiet while they last.
 */
#include "app/screens/shared/storage_warnings.h"

#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/widgets/dialogs/error_report.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/log.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {

StorageWarnings::StorageWarnings(Stores& stores) : m_queue(stores.api().backend().offlineQueue()) {
    m_queue.warned().listen(this, [this] { m_refresh.ask(); });
    Preference::noticed().listen(this, [this] { m_refresh.ask(); });
}

StorageWarnings::~StorageWarnings() = default;

void StorageWarnings::follow(const Navigator& navigator) {
    navigator.listen(this, [this] { m_refresh.ask(); });
    // Asked once without a change, so that what was noticed before this call is also told.
    m_refresh.ask();
}

namespace {

QString textOf(const QueueWarning& warning) {
    switch (warning.kind) {
    // Conditions, which say their cause (`UnsavedWrites`).
    case QueueWarning::Kind::unsaved:
    case QueueWarning::Kind::unsavedAnswers: return {};
    case QueueWarning::Kind::lostWhenFull:
        return intl("Der Speicher für noch nicht gesendete Änderungen ist voll. Was du ohne "
                    "Verbindung änderst, geht verloren, bis wieder gesendet werden konnte.");
    case QueueWarning::Kind::unrecovered:
        // The number is unknown here, so the text speaks of a part instead of an amount.
        if (warning.count == QueueStore::kUncounted)
            return intl("Die Datei mit den noch nicht gesendeten Änderungen war beschädigt. Ein "
                        "Teil davon konnte nicht wiederhergestellt werden.");
        return i18nPlural("{amount} nicht gesendete Änderungen konnten nicht wiederhergestellt "
                          "werden, weil ihre Datei beschädigt war.",
                          {{"amount", warning.count}}, warning.count);
    }
    return {};
}

QString textOf(PreferenceNotice notice) {
    switch (notice) {
    case PreferenceNotice::reset:
        return intl("Deine Einstellungen wurden zurückgesetzt, weil ihre Datei nicht gelesen "
                    "werden konnte.");
    case PreferenceNotice::partlyReset:
        return intl("Ein Teil deiner Einstellungen wurde zurückgesetzt, weil ihre Datei nicht "
                    "gelesen werden konnte.");
    // A condition, which says its cause (`UnwrittenSettings`).
    case PreferenceNotice::unwritten: return {};
    }
    return {};
}

QString textOf(const StorageWarnings::UnsavedWrites& unsaved) {
    // Only the kind for answers names answers; the other wording speaks of changes in general. The
    // cause follows as a sentence of its own, then the advice.
    const QString what = unsaved.kind == QueueWarning::Kind::unsavedAnswers
                             ? intl("Deine Antworten können auf diesem Computer nicht gespeichert "
                                    "werden.")
                             : intl("Deine Änderungen können auf diesem Computer nicht "
                                    "gespeichert werden.");
    return what + " " + reasonOf(unsaved.cause) + " " +
           intl("Sie werden gesendet, sobald der Server erreichbar ist – schließe die App bis "
                "dahin nicht, sonst gehen sie verloren.");
}

QString textOf(const StorageWarnings::UnwrittenSettings& unwritten) {
    return intl("Deine Einstellungen können auf diesem Computer gerade nicht gespeichert "
                "werden.") +
           " " + reasonOf(unwritten.cause) + " " +
           intl("Sie gelten, bis du die App schließt, und werden gespeichert, sobald die Datei "
                "sie wieder annimmt.");
}

/// Whether the bar tells the same of both. The system's words, which may follow the language
/// too, count only where the bar shows them.
bool tellsAlike(const WriteFailure& one, const WriteFailure& other) {
    // Two failures of the same named kind are alike even if their reasons differ, so a change of
    // language does not bring back a confirmed condition. With `other`, a different reason makes a
    // different topic.
    return one.kind == other.kind &&
           (one.kind != WriteFailure::Kind::other || one.reason == other.reason);
}

// Variants are equal only if they hold the same alternative with equal content, so news never
// matches a condition.
bool holds(const std::vector<StorageWarnings::Topic>& topics, const StorageWarnings::Topic& topic) {
    return std::ranges::find(topics, topic) != topics.end();
}

} // namespace

// A new kind or cause makes a new topic, which is told even if the former one was confirmed.
bool StorageWarnings::UnsavedWrites::operator==(const UnsavedWrites& other) const {
    return kind == other.kind && tellsAlike(cause, other.cause);
}

bool StorageWarnings::UnwrittenSettings::operator==(const UnwrittenSettings& other) const {
    return tellsAlike(cause, other.cause);
}

QString StorageWarnings::text(const Topic& topic) {
    // Overload resolution picks the wording for each alternative, so a type added to `Topic` needs
    // a `textOf` of its own.
    return std::visit([](const auto& told) { return textOf(told); }, topic);
}

QString StorageWarnings::text(const std::vector<Topic>& topics) {
    QStringList texts;
    // An empty list gives an empty string, which `shown()` relies on while there is no bar.
    for (const Topic& topic : topics)
        texts.append(text(topic));
    return texts.join("\n\n");
}

std::vector<StorageWarnings::Topic> StorageWarnings::conditions() const {
    std::vector<Topic> now;
    // The order is fixed, writes before settings, because `refresh` compares whole lists and
    // another order would count as a change.
    if (const auto unsaved = m_queue.unsavedKind())
        now.emplace_back(UnsavedWrites{*unsaved, m_queue.refusal()});
    if (const auto refusal = Preference::refusal())
        now.emplace_back(UnwrittenSettings{*refusal});
    return now;
}

void StorageWarnings::refresh() {
    const auto addNews = [this](const Topic& topic) {
        if (!holds(m_news, topic))
            m_news.push_back(topic);
    };
    // Notices are taken before the check for a page, and `m_news` keeps them until one is there.
    // Those that only report a condition are left out, since `conditions()` reads it directly.
    for (const QueueWarning& warning : m_queue.takeWarnings())
        if (warning.isLoss())
            addNews(warning);
    for (const PreferenceNotice notice : Preference::takeNotices())
        if (notice != PreferenceNotice::unwritten)
            addNews(notice);
    const std::vector<Topic> now = conditions();
    // A condition that has ended is told again when it comes back.
    std::erase_if(m_confirmed, [&now](const Topic& topic) { return !holds(now, topic); });
    // With one loss in the news and a confirmed condition that still holds, only the loss is
    // listed. If the condition's cause changes, it no longer matches the confirmed one and joins
    // the list.
    std::vector<Topic> topics = m_news;
    for (const Topic& condition : now)
        if (!holds(m_confirmed, condition))
            topics.push_back(condition);
    // Without a page `m_shown` stays as it was, so the next refresh still sees the difference and
    // tries again.
    if (topics == m_shown || !AppNavigator::isAttached())
        return;
    m_shown = topics;
    if (topics.empty()) {
        m_bar.reset();
        return;
    }
    // Lost data is news that must not pass unseen, so the bar stays until "Verstanden". A new
    // bar takes the place of the one before at once, since that one is no longer true.
    auto bar = std::make_unique<QObject>();
    // The closure holds its own copy of the topics and words them when it is called, not when it
    // is made.
    showSnackBar(AppNavigator::context(), {.kind = MessageKind::failure,
                                           .content = [topics] { return text(topics); },
                                           .actionLabel = "Verstanden",
                                           .onAction = [this] { confirm(); },
                                           .duration = SnackBar::untilClosed,
                                           .owner = bar.get()});
    m_bar = std::move(bar);
}

void StorageWarnings::confirm() {
    m_news.clear();
    // Conditions outlast the click, so they are remembered as confirmed; otherwise the next
    // refresh would show them again.
    m_confirmed = conditions();
    // If the old list stayed, an equal loss reported next would pass for one already shown.
    m_shown.clear();
    m_bar.reset();
    m_queue.confirmWarnings();
    // The confirmation is requested right here, in the capture; the launched part only awaits its
    // result and logs a failure.
    launch(this, [confirmation = Preference::confirmNotices()]() -> Task<> {
        if (!co_await confirmation)
            logWarning(
                "The confirmed notice of the preferences could not be stored, so it comes again");
    });
}

} // namespace quarn
