#include "app/screens/shared/kept_copy_notice.h"

#include "app/navigator/app_navigator.h"
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "app/widgets/quarn_snack_bar.h"
#include "intl_extractor/intl.h"
#include "ui/navigation/navigator.h"

namespace quarn {

KeptCopyNotice::KeptCopyNotice(Stores& stores) : m_cache(stores.api().backend().responseCache()) {
    m_cache.keptForOversized().listen(this, [this] { m_refresh.ask(); });
}

KeptCopyNotice::~KeptCopyNotice() = default;

void KeptCopyNotice::follow(const Navigator& navigator) {
    navigator.listen(this, [this] { m_refresh.ask(); });
    m_refresh.ask();
}

QString KeptCopyNotice::text() {
    return intl("Antwort zu groß") + ": " +
           intl("Der Server hat mehr Daten geschickt, als die App annehmen kann. Du siehst die "
                "zuletzt auf diesem Computer gespeicherten Daten.");
}

void KeptCopyNotice::refresh() {
    const QStringList& kept = m_cache.keptForOversized().value();
    // A read whose own answer came has ended its part; it is told again when it comes back.
    m_told.removeIf([&kept](const QString& read) { return !kept.contains(read); });
    if (kept.isEmpty()) {
        m_bar.reset();
        return;
    }
    const bool untold =
        std::ranges::any_of(kept, [this](const QString& read) { return !m_told.contains(read); });
    if (!untold || !AppNavigator::isAttached())
        return;
    m_told = kept;
    // Older data than the learner may think must not pass unseen, so the bar stays until
    // "Verstanden", or until no stored copy stands in any more.
    auto bar = std::make_unique<QObject>();
    showSnackBar(AppNavigator::context(), {.kind = MessageKind::failure,
                                           .content = [] { return text(); },
                                           .actionLabel = "Verstanden",
                                           .onAction = [this] { m_bar.reset(); },
                                           .duration = SnackBar::untilClosed,
                                           .owner = bar.get()});
    m_bar = std::move(bar);
}

} // namespace quarn
