#include "app/models/records/logbook.h"
#include "app/network/http_client.h"
#include "tests/support/backend/backend_test.h"

#include <QBuffer>
#include <QImage>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;

// The ids a and b let idsOf() show order and membership in one short string. Only entry a has
// kilometres, 10 in all, so a total can be worked out from what a test adds or changes.
constexpr char kLogbook[] = R"({"edit_locked_entries": {},
    "inspection_trips": [{"type": "first"}],
    "entries": [{"id": "a", "start_kilometers": 0, "end_kilometers": 10}, {"id": "b"}],
    "cars": [{"id": "a"}, {"id": "b"}], "companions": [{"id": "a"}, {"id": "b"}]})";

// The width tells one signature from another after the conversion to PNG, which keeps it.
QByteArray bitmap(int width) {
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    QBuffer buffer;
    image.save(&buffer, "BMP");
    return buffer.data();
}

QString idsOf(const auto& records) {
    QString ids;
    for (const auto& record : records)
        ids += record->id;
    return ids;
}

class LogbookStoreTest : public BackendTest {
protected:
    LogbookStoreTest() {
        server.reply("GET v2/student/logbook", Response::bytes(kLogbook, "application/json"));
        const auto echo = [](auto&, const stand_in::Request& request) -> Response {
            QJsonObject record = request.json().toObject();
            // A creation has no id in its path and is given n, while a change keeps the id it was
            // sent to.
            record["id"] = request.parameters.value("id", "n");
            return record;
        };
        server.server().route("POST v2/student/logbook/{kind}", Access::learner, echo);
        server.server().route("* v2/student/logbook/{kind}/{id}", Access::learner, echo);
        signIn();
        logbook = await(api->getV2StudentLogbook());
    }

    /// Lets the clock run for `seconds`, a second at a time, and gives the second of each reload.
    std::vector<int> reloadsWithin(int seconds) {
        std::vector<int> reloads;
        qsizetype received = server.received("GET v2/student/logbook").size();
        for (int second = 1; second <= seconds; ++second) {
            // Single steps show in which second a reload starts. One jump over the whole span
            // would give only their number.
            clock.advance(1s);
            // A request has to end within its second, because the wait for the next reload depends
            // on how this one went.
            EXPECT_TRUE(waitUntil([&] { return backend->http().pendingRequests() == 0; }));
            processEvents();
            // Qt sends a request whose connection closes again a few times: that is one reload.
            const qsizetype now = server.received("GET v2/student/logbook").size();
            // The exchange stores the new count and compares the old one with it, so several
            // requests in one second add one entry.
            if (std::exchange(received, now) < now)
                reloads.push_back(second);
        }
        return reloads;
    }

    Ref<V2Logbook> logbook;
};

TEST_F(LogbookStoreTest, SendsADriveAsAFormWithItsSignaturesAsPng) {
    await(api->postV2StudentLogbookEntryWithSignatures({.startKilometers = 10, .endKilometers = 35},
                                                       bitmap(2), bitmap(3)));

    const auto parts = server.await("POST v2/student/logbook/entry").parts();
    ASSERT_THAT(parts, SizeIs(3));
    EXPECT_EQ(parts[0].name, "body");
    // The call takes the companion's signature first and the form carries the student's first. The
    // widths 2 and 3 would show a swap.
    for (const auto& [index, name, width] :
         {std::tuple{1, "signature_student", 3}, {2, "signature_companion", 2}}) {
        EXPECT_EQ(parts[index].name, name);
        EXPECT_EQ(parts[index].fileName, "image.png");
        EXPECT_EQ(QImage::fromData(parts[index].content, "PNG").width(), width);
    }
    EXPECT_EQ(idsOf(logbook->entries), "abn");
    // Entry a gives 10 - 0 = 10 and the new one 35 - 10 = 25. Entry b has no kilometres and adds
    // nothing.
    EXPECT_EQ(logbook->inspectionTrips.front()->totalKilometers, 35);
}

TEST_F(LogbookStoreTest, SendsNothingWhenASignatureIsNoPicture) {
    // The text cannot be read as an image, so the call fails before a request goes out.
    EXPECT_THROW(await(api->patchV2StudentLogbookParentSignature("text")), Failure);
    EXPECT_THAT(server.received("PATCH *"), IsEmpty());
}

TEST_F(LogbookStoreTest, KeepsAChangedRecordInItsPlaceExceptACar) {
    await(api->patchV2StudentLogbookEntryWithSignatures(
        "a", {.startKilometers = 0, .endKilometers = 7}, {}, {}));
    await(api->patchV2StudentLogbookCompanionWithSignatures("a", {.firstname = "Eva"}, {}));
    await(api->patchV2StudentLogbookCar("a", {.name = "Golf"}));

    EXPECT_EQ(idsOf(logbook->entries), "ab");
    EXPECT_EQ(logbook->inspectionTrips.front()->totalKilometers, 7);
    EXPECT_EQ(idsOf(logbook->companions), "ab");
    EXPECT_EQ(logbook->companions.front()->firstname, "Eva");
    // The changed car moves to the end, where the entries and companions above keep their order.
    EXPECT_EQ(idsOf(logbook->cars), "ba");
}

TEST_F(LogbookStoreTest, DeletesADriveAtOnceAndTheOthersOnlyOnSuccess) {
    // The three failures are used up by the three refused deletions, one each, so the deletions of
    // car b and companion b go through.
    server.fail("DELETE *", 500, 3);
    // The task is not awaited yet, so the next line sees the logbook before the answer: the drive
    // is already gone. The refusal then puts it back in its old place, which gives "ab" again.
    Task<> refused = api->deleteV2StudentLogbookEntry("a");
    EXPECT_EQ(idsOf(logbook->entries), "b");
    failureOf(refused);
    failureOf(api->deleteV2StudentLogbookCar("a"));
    failureOf(api->deleteV2StudentLogbookCompanion("a"));
    await(api->deleteV2StudentLogbookCar("b"));
    await(api->deleteV2StudentLogbookCompanion("b"));

    EXPECT_EQ(idsOf(logbook->entries), "ab") << "a refused drive is there still";
    EXPECT_EQ(idsOf(logbook->cars), "a");
    EXPECT_EQ(idsOf(logbook->companions), "a");

    // Without an answer the deletion waits in the offline queue.
    server.goOffline();
    failureOf(api->deleteV2StudentLogbookEntry("b"));
    EXPECT_EQ(idsOf(logbook->entries), "a");
}

/// Creates a new record of one kind, which `name` tells from others.
struct NewRecord {
    const char* create;
    // The name becomes part of the record's content. Two sends with one name are therefore the
    // same record to the provider, and another name makes another record.
    std::function<Task<>(ApiProvider&, QString name)> send;
};

const NewRecord kNewRecords[] = {
    {"POST v2/student/logbook/entry",
     [](ApiProvider& api, QString name) -> Task<> {
         co_await api.postV2StudentLogbookEntryWithSignatures({.waypoints = {name}}, {}, {});
     }},
    {"POST v2/student/logbook/companion",
     [](ApiProvider& api, QString name) -> Task<> {
         co_await api.postV2StudentLogbookCompanionWithSignatures({.firstname = name}, {});
     }},
    {"POST v2/student/logbook/car",
     [](ApiProvider& api, QString name) -> Task<> {
         co_await api.postV2StudentLogbookCar({.licensePlate = name});
     }},
};

TEST_F(LogbookStoreTest, ASaveWithoutAnswerReloadsTheLogbookOnceTheBackendAnswers) {
    // The fixture has loaded the logbook once already. Forgetting that request leaves only reloads
    // to count.
    server.forgetRequests();
    server.fail("PATCH *", 500, 1);
    // A 500 is an answer, so the outcome of this save is known and the request after it brings no
    // reload.
    failureOf(api->patchV2StudentLogbookCar("a", {.name = "refused"}));
    await(api->getV2Languages());
    server.loseReply("PATCH *");
    failureOf(api->patchV2StudentLogbookEntryWithSignatures("a", {.waypoints = {"Linz"}}, {}, {}));
    server.heal();

    // The answer to this unrelated request shows that the backend can be reached again, which sets
    // off the reload. The same request after the reload must not set off another.
    await(api->getV2Languages());
    server.await("GET v2/student/logbook");
    await(api->getV2Languages());
    EXPECT_THAT(server.received("GET v2/student/logbook"), SizeIs(1))
        << "only a save without an answer puts the logbook in doubt, and one reload ends it";
}

TEST_F(LogbookStoreTest, ANewRecordSavedWithoutAnswerReloadsTheLogbookWhileNothingElseHappens) {
    for (const auto& [create, send] : kNewRecords) {
        server.loseReply(create);
        failureOf(send(*api, "idle"));
        server.heal();
        // No other request is made, so the reload comes from the timer alone, 5 s after the doubt.
        // The rest of the minute shows that none follows once it is answered.
        EXPECT_THAT(reloadsWithin(60), ElementsAre(5)) << create;
    }
}

TEST_F(LogbookStoreTest, AReloadInDoubtWaitsLongerAfterEachOneWithoutAnAnswerUntilOneHasIt) {
    server.loseReply("PATCH *");
    failureOf(api->patchV2StudentLogbookEntryWithSignatures("a", {.waypoints = {"Linz"}}, {}, {}));
    server.heal();
    // No answer at all: the cache holds the logbook as it was, and must not end the doubt.
    server.drop("GET v2/student/logbook");
    EXPECT_THAT(reloadsWithin(5), ElementsAre(5));
    server.heal();
    server.fail("GET v2/student/logbook", 503, 2);
    // The count starts again at the reload just seen: 10, then 10 + 20 = 30, then 30 + 40 = 70.
    // The two 503 answers use up the first two, and the third succeeds.
    EXPECT_THAT(reloadsWithin(600), ElementsAre(10, 30, 70))
        << "5 s after the doubt, then 10, 20 and 40 s after the reloads without an answer, and "
           "none after the one that has it";

    // The waits stop growing at five minutes.
    server.loseReply("PATCH *");
    failureOf(api->patchV2StudentLogbookEntryWithSignatures("a", {.waypoints = {"Linz"}}, {}, {}));
    server.heal();
    server.fail("GET v2/student/logbook", 503);
    // Waits of 5, 10, 20, 40, 80 and 160 s add up to 315 s, and the next would be 320 s without
    // the limit. A span of 1600 s therefore holds several waits of 300 s, and the last two reloads
    // lie one such wait apart.
    const std::vector<int> capped = reloadsWithin(1600);
    ASSERT_THAT(capped, SizeIs(Ge(3)));
    EXPECT_EQ(capped.back() - capped[capped.size() - 2], 300);
}

TEST_F(LogbookStoreTest, TheSameNewRecordAfterAnUnansweredTryIsCreatedOnce) {
    for (const auto& [create, send] : kNewRecords) {
        // The backend has applied this creation and only its answer is lost. The repeated send
        // must count as the same record, which keeps the number applied at 1.
        server.loseReply(create);
        failureOf(send(*api, "first"));
        server.heal();
        await(send(*api, "first"));
        EXPECT_THAT(server.applied(create), SizeIs(1)) << create;

        // Once answered, and for other content, a save is a new record.
        await(send(*api, "first"));
        await(send(*api, "second"));
        // One record comes from the repeated try and one from each of the two sends above.
        EXPECT_THAT(server.applied(create), SizeIs(3)) << create;
    }
}

TEST_F(LogbookStoreTest, ADeletionForgetsTheUnansweredTriesOfItsKind) {
    server.loseReply("POST *");
    failureOf(api->postV2StudentLogbookCar({.licensePlate = "G-1"}));
    failureOf(api->postV2StudentLogbookEntryWithSignatures({.waypoints = {"Linz"}}, {}, {}));
    server.heal();
    // The backend's echo gives each new record the id n, so this deletes the record whose creation
    // was never answered.
    await(api->deleteV2StudentLogbookCar("n"));
    await(api->deleteV2StudentLogbookEntry("n"));
    settle();

    // The backend would give the deleted records once more under the first tries' ids.
    await(api->postV2StudentLogbookCar({.licensePlate = "G-1"}));
    await(api->postV2StudentLogbookEntryWithSignatures({.waypoints = {"Linz"}}, {}, {}));
    // Two means the lost creation and the new one. With the first try remembered, the second would
    // not be applied and the count would stay at 1.
    EXPECT_THAT(server.applied("POST v2/student/logbook/car"), SizeIs(2));
    EXPECT_THAT(server.applied("POST v2/student/logbook/entry"), SizeIs(2));
}

} // namespace
} // namespace quarn::test
