#pragma once

#include "app/network/backend.h"
#include "app/network/http_failure.h"
#include "app/provider/api_provider.h"
#include "core/manual_clock.h"
#include "tests/support/stand_in/stand_in.h"
#include "tests/support/waiting.h"

#include <gmock/gmock.h>

namespace quarn::test {

/// The network layer and the store, without any screen, against the stand-in over real sockets.
class BackendTest : public testing::Test {
protected:
    BackendTest() : BackendTest(stand_in::SampleSize::regular) {}
    explicit BackendTest(stand_in::SampleSize size);

    /// Ends the program and starts it again with `settings` and `hooks`; files and secrets stay.
    void restart();
    /// Stores the account's token and loads its profile.
    void signIn(const QString& account = stand_in::account::learner);
    /// Waits until no replay is running.
    void settle();

    /// The failure in which `task` must end.
    template <class T>
    static HttpFailure failureOf(const Task<T>& task) {
        try {
            await(task);
        } catch (const HttpFailure& failure) {
            return failure;
        }
        throw std::logic_error("The request did not fail");
    }

    /// Lets the stand-in take writes to note/NAME, which the two helpers below send.
    void acceptNotes();
    /// Leaves a write to note/`name` in the queue, which the backend has never seen.
    void queueNote(const QString& name, const QByteArray& body,
                   Offline offline = Offline::supported);
    /// The bodies of `writes`, in their order.
    static QByteArrayList bodiesOf(const std::vector<QueuedWrite>& writes);

    ManualClock clock;
    StandIn server;
    BackendSettings settings;
    ApiProviderHooks hooks;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<ApiProvider> api;
};

/// The bytes of every file below the application-support directory, one after another.
QByteArray storedBytes();

} // namespace quarn::test
