#pragma once

#include "core/task.h"

#include <QString>

#include <memory>
#include <optional>

namespace quarn {

/// A place that protects texts at rest. Operations take effect in the order of their calls and
/// throw a `Failure` when the store cannot be reached; a locked one may never answer.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Nothing if there is no such entry.
    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString value) = 0;
    /// Removing an entry that does not exist succeeds.
    virtual Task<> remove(QString key) = 0;
};

/// The user's credential store. `service` keeps the entries of one profile apart from the others'.
std::unique_ptr<SecretStore> createSystemSecretStore(const QString& service);

} // namespace quarn
