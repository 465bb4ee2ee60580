#include "app/platform/connectivity.h"

#include <QNetworkInterface>

namespace quarn {
namespace {

constexpr auto kPollInterval = 3s;

} // namespace

QStringList Connectivity::systemAddresses() {
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (!entry.ip().isLoopback() && !entry.ip().isLinkLocal())
                addresses.append(entry.ip().toString());
        }
    }
    addresses.sort();
    return addresses;
}

Connectivity::Connectivity(Probe probe) {
    launch(watch(std::move(probe)));
}

Task<> Connectivity::watch(Probe probe) {
    m_addresses = co_await runOnWorker(probe);
    while (true) {
        co_await Clock::current().delay(kPollInterval);
        const QStringList addresses = co_await runOnWorker(probe);
        if (std::exchange(m_addresses, addresses) != addresses)
            notifyListeners();
    }
}

} // namespace quarn
