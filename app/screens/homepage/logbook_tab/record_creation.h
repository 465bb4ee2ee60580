#pragma once

#include "app/models/ref.h"
#include "app/network/http_failure.h"
#include "app/network/unanswered_write.h"
#include "core/task.h"

#include <QCryptographicHash>
#include <QSet>
#include <QUuid>

#include <exception>
#include <functional>
#include <memory>

namespace quarn {

/// Brings one new record to the backend, however many tries that takes. A try that failed may have
/// arrived all the same, so all of them carry the same request id, and the backend creates the
/// record once. A try may outlive the form that keeps this, as a dialog's does.
template <class Record>
class RecordCreation {
public:
    using Create = std::function<Task<Ref<Record>>(QByteArray requestId)>;
    using Change = std::function<Task<Ref<Record>>(QString id)>;

    /// `version` is what this try sends, as bytes. Once this has succeeded, the backend holds the
    /// record once, and as this try gives it.
    Task<Ref<Record>> save(QByteArray version, Create create, Change change) const {
        return saving(m_tries, std::move(version), std::move(create), std::move(change));
    }

    /// Whether a try got no answer, so that the backend may hold the record though nobody was
    /// told so; no longer once the backend has shown that it lacks it.
    bool mayHaveArrived() const { return m_tries->unanswered && !m_tries->created; }

    /// The form is discarded: `withdraw` gets the request id as soon as no try is under way, to
    /// take back what waits to be sent again. Nothing is withdrawn once the record is made.
    void abandon(std::function<void(const QByteArray& requestId)> withdraw) const {
        m_tries->withdraw = std::move(withdraw);
        withdrawIfAbandoned(*m_tries);
    }

private:
    struct Tries {
        QByteArray requestId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        /// A digest of each version that was sent.
        QSet<QByteArray> versions;
        Ref<Record> created;
        bool unanswered = false;
        int underWay = 0;
        std::function<void(const QByteArray&)> withdraw;
    };

    static void withdrawIfAbandoned(Tries& tries) {
        if (tries.withdraw && tries.underWay == 0 && !tries.created)
            tries.withdraw(tries.requestId);
    }

    static Task<Ref<Record>> saving(std::shared_ptr<Tries> tries, QByteArray version, Create create,
                                    Change change) {
        tries->versions.insert(QCryptographicHash::hash(version, QCryptographicHash::Sha256));
        if (!tries->created) {
            ++tries->underWay;
            std::exception_ptr failure;
            try {
                tries->created = co_await create(tries->requestId);
            } catch (const UnansweredWrite& unsent) {
                tries->unanswered = true;
                launch(learnIfNotReceived(tries, unsent.outcome()));
                failure = std::current_exception();
            } catch (const HttpFailure& unsent) {
                tries->unanswered = tries->unanswered || !unsent.response();
                failure = std::current_exception();
            } catch (...) {
                failure = std::current_exception();
            }
            --tries->underWay;
            withdrawIfAbandoned(*tries);
            if (failure)
                std::rethrow_exception(failure);
        }
        // The backend has kept the version that reached it first, which need not be this one.
        if (tries->versions.size() > 1)
            tries->created = co_await change(tries->created->id);
        co_return tries->created;
    }

    /// All tries go under one request id, so that a reload that lacks the record tells of each.
    static Task<> learnIfNotReceived(std::shared_ptr<Tries> tries, Task<HttpResponse> outcome) {
        co_await outcome.settled();
        try {
            outcome.result();
        } catch (const HttpFailure& failure) {
            if (failure.kind() == HttpFailure::Kind::notReceived)
                tries->unanswered = false;
        }
    }

    std::shared_ptr<Tries> m_tries = std::make_shared<Tries>();
};

} // namespace quarn
