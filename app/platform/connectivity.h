#pragma once

#include "core/clock.h"
#include "core/notifier.h"

#include <QStringList>

namespace quarn {

/// Notifies when the computer joins, leaves or changes a network. It polls the network interfaces,
/// because the system's own change reports are not available everywhere.
class Connectivity final : public Notifier {
public:
    /// Lists the addresses under which the computer is on a network. Runs on a worker thread.
    using Probe = std::function<QStringList()>;
    static QStringList systemAddresses();

    explicit Connectivity(Probe probe = systemAddresses);

    /// False until the first look has ended.
    bool isConnected() const { return m_addresses && !m_addresses->isEmpty(); }

private:
    Task<> watch(Probe probe);

    std::optional<QStringList> m_addresses;
};

} // namespace quarn
