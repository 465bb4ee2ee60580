/*
 * Checks what the response cache gives back when the network is gone, and what it must not keep or
 * hand out. Most tests fetch something online, take the server offline, often restart so that
 * memory is empty, and fetch again. What comes back then was stored, and an HttpFailure means that
 * nothing usable was. Answers given by the learner are followed too, since they have to be counted
 * on top of a cached history. The last test exercises the store itself, in memory and in a
 * directory.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/student_entities.h"
#include "app/models/records/transfer.h"
#include "app/network/api_parser.h"
#include "core/files.h"
#include "core/paths.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"
#include "tests/support/profile.h"

#include <QDir>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;

// The student record fetched after a plain signIn() carries this same code, which later tests
// compare with.
constexpr char kTicket[] = "DEMO-DEMO-DEMO-DEMO";

class ResponseCacheTest : public BackendTest {
protected:
    ResponseCacheTest() {
        server.server().route(
            "GET echo", Access::anyone, [](auto&, const stand_in::Request& request) {
                // The body shows which request it belongs to: "a" asked in German gives "ade", and
                // in English "aen".
                const QString text = request.query("q") + request.header("accept-language");
                return Response::bytes(text.toUtf8(), "text/plain");
            });
    }

    // Goes through getBinary(), so the body is not decoded and even plain text counts as a good
    // answer.
    Task<QByteArray> echo(const QString& q) { return api->parser().getBinary("echo", {{"q", q}}); }

    /// As the start does it: all at once, so that some answers come before the learner's profile.
    void loadLearner() {
        await(whenAll(api->getV2Languages(), api->getV2StudentQuestionCatalogs(),
                      api->getV2StudentQuestionProgress(), api->getV2Student()));
    }
};

TEST_F(ResponseCacheTest, LetsALearnerStartAndPractiseWithoutNetwork) {
    await(api->postV2AuthAuthToken({.ticket = kTicket}));
    loadLearner();
    const qsizetype questions = api->questionCalculator().allQuestions().size();
    const qsizetype answers = api->questionCalculator().questionAnswersAmount();
    ASSERT_GT(questions, 0);

    server.goOffline();
    IntlLocalizations::setLocale("en");
    restart();
    loadLearner();
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    // The second offline start has to find the answer posted during the first one. The cached
    // history is older than that answer, so the count must be the stored number plus one.
    restart();
    loadLearner();

    EXPECT_EQ(api->student()->ticket->code, kTicket);
    EXPECT_EQ(api->questionCalculator().allQuestions().size(), questions);
    EXPECT_EQ(api->questionCalculator().questionAnswersAmount(), answers + 1);
}

TEST_F(ResponseCacheTest, RemembersWhatWasAnsweredSinceTheHistoryWasLoaded) {
    // The restart empties memory, so the count comes from the history the server or the cache
    // gives, plus the answers remembered since.
    const auto answersAfterAStart = [&] {
        restart();
        loadLearner();
        return api->questionCalculator().questionAnswersAmount();
    };
    signIn(stand_in::account::newcomer);
    loadLearner();
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    // The first answer is accepted directly, while this one fails once and has to go through the
    // offline queue. Both ways must add to the remembered answers.
    server.fail("POST v2/student/question/answers", 503, 1);
    await(api->postV2StudentQuestionAnswers(numberedAnswer(2)));
    await(api->getV2Languages());
    settle();
    // If the second answer were still queued, the count below could come from the queue instead of
    // from what was remembered after sending.
    ASSERT_THAT(backend->offlineQueue().pending(), IsEmpty());

    server.goOffline();
    // The cached history was loaded before either answer was given, so both of them have to be
    // added to it.
    EXPECT_EQ(answersAfterAStart(), 2);

    // What the backend says holds again as soon as it can be asked, and from then on.
    server.heal();
    server.reply("GET v2/student/question/progress",
                 Response::bytes(R"({"question_answers": []})", "application/json"));
    // The fresh history is empty and replaces the cached one together with the two remembered
    // answers, so the count falls from 2 to 0. The offline start after it must not bring them
    // back.
    EXPECT_EQ(answersAfterAStart(), 0);
    server.goOffline();
    EXPECT_EQ(answersAfterAStart(), 0);
}

TEST_F(ResponseCacheTest, KeepsTheLastGoodHistoryWhenAnAnswerIsNone) {
    signIn();
    loadLearner();
    const qsizetype answers = api->questionCalculator().questionAnswersAmount();
    ASSERT_GT(answers, 0);

    server.reply("GET v2/student/question/progress",
                 Response::bytes(R"({"error": "Datenbank nicht erreichbar"})", "application/json"));
    restart();
    // The reply arrives whole but is no history, so it fails while being decoded. Had it been
    // stored before that, the offline start below would lose the old count.
    EXPECT_THROW(await(api->getV2StudentQuestionProgress()), DecodeError);
    server.goOffline();
    restart();
    loadLearner();
    EXPECT_EQ(api->questionCalculator().questionAnswersAmount(), answers);
}

TEST_F(ResponseCacheTest, KeepsTheTicketsThatStaffSeeOutOfItsFiles) {
    const QByteArray learners =
        R"([{"edges": {"ticket": {"activation_code": "AB12-CD34"}}, "firstname": "Jörg"}])";
    server.reply("GET employee/students", Response::bytes(learners, "application/json"));
    signIn();
    await(api->getEmployeeStudents(0, {}));
    server.goOffline();
    restart();

    EXPECT_FALSE(storedBytes().contains("AB12-CD34"));
    // The entry itself is still cached, since the name is found offline after a restart. Only the
    // activation code is kept out of the files.
    EXPECT_EQ(await(api->getEmployeeStudents(0, {}))[0]->firstname, "Jörg");
}

TEST_F(ResponseCacheTest, KeepsTheCredentialsOutOfItsFiles) {
    signIn();
    await(api->getV2AuthTicket(kTicket));
    server.goOffline();
    // An answer given offline puts a request into the queue, so the search below covers queued
    // data as well as cached responses.
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    restart();

    const QByteArray stored = storedBytes();
    // Finding a known word first shows that the stored bytes can be searched as plain text.
    // Without it, the two absences below would prove little.
    EXPECT_TRUE(stored.contains("driving_school"));
    EXPECT_FALSE(stored.contains(kTicket));
    EXPECT_FALSE(stored.contains(backend->session().token().toUtf8()));
    EXPECT_EQ(Profile::current().secrets["ticket_code"], kTicket);
}

TEST_F(ResponseCacheTest, AnswersOnlyWhenTheBackendDoesNot) {
    signIn();
    await(echo("a"));

    // An error status is an answer too. It reaches the caller even though a good body for the same
    // query is cached.
    for (const int status : {404, 503}) {
        server.fail("GET echo", status, 1);
        EXPECT_EQ(failureOf(echo("a")).status(), status);
    }
    // A 304 has no body of its own, so the caller gets the cached one.
    server.inject("GET echo", {.response = Response({}, 304), .times = 1});
    EXPECT_EQ(await(echo("a")), "ade");
    server.inject("GET echo", {.drop = true});
    EXPECT_EQ(await(echo("a")), "ade");
}

TEST_F(ResponseCacheTest, KeepsAGoodAnswerOverABrokenOne) {
    signIn();
    const QString name = await(api->getV2Student())->firstname;
    ASSERT_FALSE(name.isEmpty());
    const qsizetype languages = await(api->getV2Languages()).size();
    await(echo("a"));

    // The bodies fail at different depths: no JSON at all, JSON that breaks off, an object of
    // another shape, and fields of the wrong type. The fourth also carries a ticket code that
    // would show up below if part of it were kept.
    const std::pair<const char*, QByteArray> answers[] = {
        {"GET v2/student", "<html>Wartung</html>"},
        {"GET v2/student", R"({"id": 1,)"},
        {"GET v2/student", R"({"error": "Wartung"})"},
        {"GET v2/student", R"({"firstname": 7, "ticket": {"code": "other"}})"},
        {"GET v2/languages", R"({"error": "Wartung"})"},
        {"GET v2/languages", R"([{"id": []}])"},
    };
    for (const auto& [request, broken] : answers) {
        server.inject(request,
                      {.response = Response::bytes(broken, "application/json"), .times = 1});
        // Only one of the two replies is broken, and it is used up by this round, so each case
        // begins with a server that answers well again.
        const auto fetched = whenAll(api->getV2Student(), api->getV2Languages());
        EXPECT_THROW(await(fetched), DecodeError) << request << ' ' << broken.constData();
    }
    server.goOffline();
    restart();

    const Ref<V2Student> cached = await(api->getV2Student());
    EXPECT_EQ(cached->firstname, name);
    EXPECT_EQ(cached->ticket->code, kTicket);
    EXPECT_EQ(await(api->getV2Languages()).size(), languages);
    EXPECT_EQ(await(echo("a")), "ade") << "what is not decoded is kept as it came";
}

TEST_F(ResponseCacheTest, KeepsQueriesLanguagesAndAccountsApart) {
    signIn();
    for (const char* language : {"de", "en"}) {
        IntlLocalizations::setLocale(language);
        await(echo("a"));
    }
    server.goOffline();

    // The last language fetched was English, and the German entry for the same query has not been
    // overwritten.
    EXPECT_EQ(await(echo("a")), "aen");
    IntlLocalizations::setLocale("de");
    EXPECT_EQ(await(echo("a")), "ade");
    EXPECT_THROW(await(echo("b")), HttpFailure);
    // Query and language stay the same here, so only the change of account can turn the hit into a
    // miss.
    backend->identify("someone else");
    EXPECT_THROW(await(echo("a")), HttpFailure);
}

TEST_F(ResponseCacheTest, NeverAnswersForSignInExamComputerOrPartnerToken) {
    for (const char* pattern : {"GET v2/student/ovos/token", "GET v2/exam-computer/*"})
        server.reply(pattern, Response::bytes(R"({"token": "partner"})", "application/json"));
    // This path also matches the wildcard above, but the call expects a list, so it gets a reply
    // of its own.
    server.reply("GET v2/exam-computer/open-learning-sessions", QJsonArray());
    signIn();
    // All three succeed online first. Their failure offline therefore means that they were not
    // stored, not that they had never been fetched.
    await(whenAll(api->getV2AuthTicket(kTicket), api->getV2StudentOvosToken(),
                  api->getV2ExamComputerOpenLearningSessions()));
    server.goOffline();

    EXPECT_THROW(await(api->getV2AuthTicket(kTicket)), HttpFailure);
    EXPECT_THROW(await(api->getV2StudentOvosToken()), HttpFailure);
    EXPECT_THROW(await(api->getV2ExamComputerOpenLearningSessions()), HttpFailure);
}

TEST_F(ResponseCacheTest, TakesADamagedEntryForAMiss) {
    signIn();
    restart();
    for (const QFileInfo& file :
         QDir(applicationSupportPath("response_cache")).entryInfoList(QDir::Files))
        ASSERT_TRUE(writeFileAtomically(file.filePath(), readFile(file.filePath())->chopped(1)));
    server.goOffline();

    // An entry that is one byte short must not surface as a DecodeError. The caller sees the same
    // connection error as if nothing had been cached.
    EXPECT_EQ(failureOf(api->getV2Student()).kind(), HttpFailure::Kind::connectionError);
}

TEST_F(ResponseCacheTest, WritesNothingOnAPublicPc) {
    // The earlier backend has to be gone before its directory is removed, or it could still write
    // there.
    api.reset();
    backend.reset();
    ASSERT_TRUE(QDir(applicationSupportDirectory()).removeRecursively());
    settings.storageDirectory.clear();
    restart();
    signIn();
    server.goOffline();

    // There is no restart after signing in, because cache and queue now live in memory and would
    // not outlast one.
    EXPECT_TRUE(await(api->getV2Student()));
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    EXPECT_THAT(backend->offlineQueue().pending(), SizeIs(1));
    EXPECT_THAT(
        QDir(applicationSupportDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        IsSubsetOf({"preferences.json"}));
}

TEST(CacheStoreTest, StaysWithinItsCapacity) {
    const QString directory = applicationSupportPath("cache");
    for (const auto& store :
         {CacheStore::inMemory(2500), CacheStore::inDirectory(directory, 2500)}) {
        // Two bodies of 1000 bytes fit into 2500 and a third would make 3000, so two of the four
        // remain. Which two is left open.
        int kept = 0;
        for (const char* resource : {"a", "b", "c", "d"})
            store->write({resource, "de"}, QByteArray(1000, 'x'));
        for (const char* resource : {"a", "b", "c", "d"})
            kept += store->read({resource, "de"}).has_value();
        EXPECT_EQ(kept, 2);
    }
}

} // namespace
} // namespace quarn::test
