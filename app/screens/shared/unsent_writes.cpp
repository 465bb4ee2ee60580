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
    return PublicLearning::isActive() ? queue.pending() : queue.unsaved();
}

QString lossOf(const std::vector<QueuedWrite>& writes) {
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

} // namespace

bool UnsentWrites::holdsBack(Departure departure) {
    if (m_waiting && m_waiting->isPending())
        return true;
    if (losable(m_stores.api().backend().offlineQueue()).empty())
        return false;
    m_waiting = sendThenLeave(std::move(departure));
    return true;
}

Task<> UnsentWrites::sendThenLeave(Departure departure) {
    OfflineQueue& queue = m_stores.api().backend().offlineQueue();
    // A replay also hands the file again what it refused.
    co_await withTimeout(queue.sendNow(), kLastTry).settled();
    const std::vector<QueuedWrite> lost = losable(queue);
    if (lost.empty()) {
        departure.whenSent();
        co_return;
    }
    co_await showNativeDialog(AppNavigator::context(),
                              {.kind = MessageKind::question,
                               .icon = Icons::cloudOff,
                               .title = departure.question,
                               .message = lossOf(lost),
                               .options = {{departure.action, departure.despiteLoss, true}}});
}

} // namespace quarn
