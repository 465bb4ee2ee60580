/*
 * Holds back a close or a sign-out while going would lose something that memory alone holds. If
 * the first check finds a loss, the queue gets a limited time to send, and the loss is then worked
 * out again. If nothing is left, the departure goes on by itself; otherwise a dialog lists the
 * losses and lets the learner decide. One task covers both sending and asking, and while it is
 * pending each further departure is held back too.
 */
#include "app/screens/shared/unsent_writes.h"

#include "app/models/records/transfer.h"
#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/public_learning.h"
#include "app/provider/queued_answers.h"
#include "app/provider/stores.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "core/clock.h"
#include "intl_extractor/intl.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

/// How long a departure waits for the backend: as long as a sign-out waits for its goodbye.
constexpr auto kLastTry = 5s;

/// What leaving would lose.
std::vector<QueuedWrite> losable(const OfflineQueue& queue) {
    // On a public PC nothing is stored, so every pending write counts; elsewhere one that reached
    // the file is not lost.
    return PublicLearning::isActive() ? queue.pending() : queue.unsaved();
}

QString lossOf(const std::vector<QueuedWrite>& writes) {
    // Expects at least one write: zero answers then means that other changes are at stake, which
    // are told without a number.
    const qsizetype answers = answersIn(writes).size();
    if (!PublicLearning::isActive()) {
        if (answers == 0)
            return intl("Deine letzten Änderungen konnten weder gesendet noch auf diesem Computer "
                        "gespeichert werden. Sie gehen dabei verloren.");
        return i18nPlural("{amount} Antworten konnten weder gesendet noch auf diesem Computer "
                          "gespeichert werden. Sie gehen dabei verloren.",
                          {{"amount", answers}}, answers);
    }
    if (answers == 0)
        return intl(
            "Deine letzten Änderungen konnten nicht gesendet werden. Da auf diesem Computer "
            "nichts gespeichert wird, gehen sie dabei verloren.");
    return i18nPlural("{amount} Antworten konnten nicht gesendet werden. Da auf diesem Computer "
                      "nichts gespeichert wird, gehen sie dabei verloren.",
                      {{"amount", answers}}, answers);
}

/// What the end of the program loses of a file's content that memory alone holds. The queue's
/// writes are named by `lossOf`, which counts them.
QString lossOf(HeldForFile::Content content) {
    switch (content) {
    case HeldForFile::Content::settings:
        return intl("Deine letzten Einstellungen konnten auf diesem Computer nicht gespeichert "
                    "werden. Sie gehen dabei verloren.");
    case HeldForFile::Content::unsentWrites:
        // Those of another account, which the signed-in one's count leaves out.
        return intl("Deine letzten Änderungen konnten weder gesendet noch auf diesem Computer "
                    "gespeichert werden. Sie gehen dabei verloren.");
    case HeldForFile::Content::offlineCopies:
        return intl("Die zuletzt geladenen Inhalte konnten auf diesem Computer nicht gespeichert "
                    "werden. Ohne Verbindung zeigt die App beim nächsten Start ältere.");
    }
    return {};
}

} // namespace

bool UnsentWrites::holdsBackClose(Departure departure) {
    return holdsBack(std::move(departure), Ending::program);
}

bool UnsentWrites::holdsBackSignOut(Departure departure) {
    return holdsBack(std::move(departure), Ending::session);
}

bool UnsentWrites::holdsBack(Departure departure, Ending ending) {
    // The departure already under way keeps its own callbacks; those of the new one are not used.
    if (m_waiting && m_waiting->isPending())
        return true;
    // The caller may go at once, and no callback runs.
    if (loss(ending).isEmpty())
        return false;
    m_waiting = sendThenLeave(std::move(departure), ending);
    return true;
}

QStringList UnsentWrites::loss(Ending ending) const {
    const std::vector<QueuedWrite> writes = losable(m_stores.api().backend().offlineQueue());
    QStringList sentences;
    if (!writes.empty())
        sentences.append(lossOf(writes));
    // The program goes on after a sign-out, so what other files have refused is not yet lost.
    if (ending == Ending::session)
        return sentences;
    // Each file gets one more try here, so only those that still refuse add a sentence.
    for (const HeldForFile* const refused : writeAllHeld()) {
        // The queue's writes of this account are named above, with their count.
        const bool isCounted =
            refused->content() == HeldForFile::Content::unsentWrites && !writes.empty();
        // If the file refused three answers and the settings, the list has two sentences: the
        // count of three, and the settings. The queue's own entry is skipped as counted, and files
        // with the same wording are told once.
        if (const QString sentence = lossOf(refused->content());
            !isCounted && !sentences.contains(sentence))
            sentences.append(sentence);
    }
    return sentences;
}

Task<> UnsentWrites::sendThenLeave(Departure departure, Ending ending) {
    OfflineQueue& queue = m_stores.api().backend().offlineQueue();
    // A replay also hands the file again what it refused.
    if (!losable(queue).empty())
        co_await withTimeout(queue.sendNow(), kLastTry).settled();
    // The outcome of the sending is not looked at: a timeout or an error shows in what would still
    // be lost.
    const QStringList lost = loss(ending);
    if (lost.empty()) {
        departure.whenSent();
        co_return;
    }
    // The task stays pending while the dialog is awaited, so a second attempt to leave opens no
    // second dialog.
    co_await showNativeDialog(AppNavigator::context(),
                              {.kind = MessageKind::question,
                               .icon = Icons::cloudOff,
                               .title = departure.question,
                               .message = lost.join("\n\n"),
                               .options = {{departure.action, departure.despiteLoss, true}}});
}

} // namespace quarn
