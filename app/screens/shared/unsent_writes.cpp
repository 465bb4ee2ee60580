#include "app/screens/shared/unsent_writes.h"

#include "app/models/records/transfer.h"
#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/public_learning.h"
#include "app/provider/stores.h"
#include "app/widgets/dialogs/native_dialog.h"
#include "core/clock.h"
#include "intl_extractor/intl.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

/// How long a departure waits for the backend: as long as a sign-out waits for its goodbye.
constexpr auto kLastTry = 5s;

QString lossOf(qsizetype answers) {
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
    if (!PublicLearning::isActive() || m_stores.api().backend().offlineQueue().pending().empty())
        return false;
    m_waiting = sendThenLeave(std::move(departure));
    return true;
}

Task<> UnsentWrites::sendThenLeave(Departure departure) {
    OfflineQueue& queue = m_stores.api().backend().offlineQueue();
    co_await withTimeout(queue.sendNow(), kLastTry).settled();
    if (queue.pending().empty()) {
        departure.whenSent();
        co_return;
    }
    co_await showNativeDialog(AppNavigator::context(),
                              {.icon = Icons::cloudOff,
                               .title = departure.question,
                               .message = lossOf(m_stores.api().queuedAnswers().size()),
                               .options = {{departure.action, departure.despiteLoss, true}}});
}

} // namespace quarn
