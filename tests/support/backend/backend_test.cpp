#include "tests/support/backend/backend_test.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/profile.h"

#include <QDirIterator>

namespace quarn::test {

BackendTest::BackendTest(stand_in::SampleSize size)
    : server(size),
      settings{.baseUrls = server.url(),
               .storageDirectory = applicationSupportDirectory(),
               .language = [] { return IntlLocalizations::locale().languageCode; }} {
    restart();
}

void BackendTest::restart() {
    // The provider was built on the backend, so it has to go first.
    api.reset();
    backend.reset();
    Profile::current().restart();
    await(Preference::init());
    backend = std::make_unique<Backend>(settings);
    api = std::make_unique<ApiProvider>(*backend, hooks);
}

void BackendTest::signIn(const QString& account) {
    api->signIn(server.token(account));
    await(api->getV2Student());
    settle();
}

void BackendTest::settle() {
    ASSERT_TRUE(waitUntil([this] { return !backend->offlineQueue().isReplaying(); }));
}

QByteArray storedBytes() {
    QByteArray bytes;
    QDirIterator files(applicationSupportDirectory(), QDir::Files, QDirIterator::Subdirectories);
    // The iterator promises no order, and an unreadable file adds nothing, so search these bytes
    // rather than compare them whole.
    while (files.hasNext())
        bytes += readFile(files.next()).value_or(QByteArray());
    return bytes;
}

void BackendTest::acceptNotes() {
    server.server().route("* note/{name}", stand_in::Access::signedIn, stand_in::Response());
}

void BackendTest::queueNote(const QString& name, const QByteArray& body, Offline offline) {
    server.goOffline();
    // Being offline makes the request fail, which failureOf() demands: it throws if the write gets
    // through.
    failureOf(backend->http().send(
        {.method = "POST", .path = ApiPath("note") / name, .body = body, .offline = offline}));
    server.heal();
}

QByteArrayList BackendTest::bodiesOf(const std::vector<QueuedWrite>& writes) {
    QByteArrayList bodies;
    for (const QueuedWrite& entry : writes)
        bodies.append(entry.request.body);
    return bodies;
}

} // namespace quarn::test
