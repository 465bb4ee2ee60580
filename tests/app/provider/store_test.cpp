/*
 * Drives the api store against a scripted server and checks what state it keeps when replies are
 * large, malformed, lost or absent. A test scripts replies or faults on server, awaits a request,
 * then reads the store and the requests the server received. Calls expected to fail are wrapped in
 * failureOf or EXPECT_THROW, while a plain await expects success. A test that fits its own hook
 * does so before restart() and makes its requests afterwards.
 */
#include "app/learning/question_calculator.h"
#include "app/models/json/decode_error.h"
#include "app/models/records/transfer.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"

#include <deque>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Response;

class StoreTest : public BackendTest {
protected:
    StoreTest() { signIn(); }

    QuestionCalculator& calculator() { return api->questionCalculator(); }
};

TEST_F(StoreTest, DecodesALargeAnswerAndKeepsTheOldOneWhenDecodingFails) {
    // The padding is 2,097,152 characters long, which makes this single language a reply of more
    // than two megabytes.
    const QJsonObject language{{"id", "de"}, {"padding", QString(2 << 20, u'x')}};
    server.reply("GET v2/languages", QJsonArray{language});
    await(api->getV2Languages());
    // The first element would decode and only the second, the number 7, cannot, so the reply fails
    // as a whole although part of it is usable.
    server.reply("GET v2/languages", QJsonArray{language, 7});

    EXPECT_THROW(await(api->getV2Languages()), DecodeError);
    EXPECT_THAT(api->languages(), SizeIs(1));
}

TEST_F(StoreTest, LocalizesByTheLoadedLanguagesAndFallsBackToGerman) {
    const LocalizedText both{{"en", "car"}, {"de", "Auto"}};
    IntlLocalizations::setLocale("en");
    // No languages are loaded yet, so the English text is passed over even though the locale is
    // en.
    EXPECT_EQ(api->localize(both), "Auto");

    await(api->getV2Languages());
    EXPECT_EQ(api->localize(both), "car");
    EXPECT_EQ(api->localize({{"de", "Auto"}}), "Auto");
    // The text has neither the locale's language nor German, and no other entry is taken in their
    // place.
    EXPECT_EQ(api->localize({{"sl", "avto"}}), std::nullopt);
}

TEST_F(StoreTest, OffersThePreferredLanguageAsFirstOrSecond) {
    server.reply("GET v2/languages",
                 QJsonArray{QJsonObject{{"id", "en"}, {"supported_exam_language", true}},
                            QJsonObject{{"id", "tr"}}});
    await(api->getV2Languages());
    // Of the two languages offered, only en is supported in the exam. The unknown fr leaves German
    // alone, tr becomes the second language behind German, and en goes first without a second.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", R"({"language_id":"de","secondary_language_id":null})"},
        {"tr", R"({"language_id":"de","secondary_language_id":"tr"})"},
        {"en", R"({"language_id":"en","secondary_language_id":null})"},
    };
    for (const auto& [code, body] : cases) {
        // Cleared for each case, so that the second language set for tr cannot show up in the body
        // expected for en.
        api->student()->secondaryLanguageID.reset();
        await(api->patchV2StudentLanguagePreferred(code));
        EXPECT_EQ(server.received("PATCH v2/student/language").back().body, body);
    }
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "en");
    EXPECT_THAT(calculator().allQuestions(), Not(IsEmpty()));

    // This fourth call leaves the student as the en case did and sends no request, so the count
    // stays at the loop's three.
    await(api->patchV2StudentLanguagePreferred("tr"));
    EXPECT_THAT(server.received("PATCH v2/student/language"), SizeIs(3));
}

TEST_F(StoreTest, KeepsTheChangesMadeAtOnceWhenTheRequestFails) {
    await(api->getV2StudentQuestionCatalogs());
    const Ref<V2Question> question = calculator().allQuestions().back();
    const Ref<V2QuestionCatalog> catalog = api->questionCatalogs().front();
    // Picks a version that is not selected, so that switching to it is a real change.
    const auto other =
        catalog->versions.firstWhere([](const auto& version) { return !version->selected; });
    const Ref<V2NotificationTopic> topic = api->student()->notificationTopics.front();
    // Set by hand so that the unsubscription below has something to undo.
    topic->subscribed = true;
    server.goOffline();

    // These three requests fail offline, yet their effect on the store must stay.
    failureOf(api->putV2StudentQuestionSave(question->id, {.savedAt = clock.now()}));
    failureOf(api->patchV2StudentQuestionCatalog(catalog->id, other->id));
    failureOf(api->deleteV2StudentNotificationTopicSubscription(topic->topic));
    // Posting an answer is different: it completes without an error even though the server cannot
    // be reached.
    await(api->postV2StudentQuestionAnswers(numberedAnswer(question->id)));

    EXPECT_EQ(calculator().markedQuestions().front(), question);
    // Exactly one version may be selected, so choosing the other must also deselect the former
    // one.
    EXPECT_THAT(catalog->versions.where([](const auto& version) { return version->selected; }),
                ElementsAre(other));
    EXPECT_FALSE(topic->subscribed);
    EXPECT_EQ(calculator().levelOf(question->id), 1);
}

TEST_F(StoreTest, CountsAnAnswerWhoseReplyWasLostOnce) {
    const qsizetype before = await(api->getV2StudentQuestionProgress())->questionAnswers.size();
    // The server records the answer but its reply is lost, so the answer is in the server's
    // progress and still pending in the queue. Adding both up would give before + 2.
    server.inject("POST v2/student/question/answers", {.loseReply = true});
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));
    await(api->getV2StudentQuestionProgress());

    EXPECT_THAT(backend->offlineQueue().pending(), SizeIs(1));
    EXPECT_EQ(calculator().questionAnswersAmount(), before + 1);
}

TEST_F(StoreTest, ForgetsAnswersAsTheDaysPass) {
    await(api->getV2StudentQuestionCatalogs());
    const qint64 id = calculator().allQuestions().front()->id;
    await(api->postV2StudentQuestionAnswers(numberedAnswer(id)));
    ASSERT_EQ(calculator().levelOf(id), 1);

    // Nothing but the clock moves between the two level checks, so the drop from 1 to 0 comes from
    // elapsed time alone.
    clock.setNow(DateTime::local(clock.now().localDate().addDays(100)));
    clock.advance(1min);
    EXPECT_EQ(calculator().levelOf(id), 0);
}

TEST_F(StoreTest, FetchesEveryQuestionPictureAFewAtATimeWhateverFails) {
    QStringList asked;
    std::deque<Completer<>> running;
    // Each picture's task stays open until the test settles it, so running holds the downloads in
    // progress. A deque keeps the reference to its front valid while new ones are appended at the
    // back.
    hooks.cachePicture = [&](const QString& url) {
        asked.append(url);
        return running.emplace_back().task();
    };
    restart();
    await(api->getV2StudentQuestionCatalogs());
    EXPECT_THAT(running, SizeIs(2));
    // Processing events after a failure lets the next download join running before the front is
    // removed. The loop therefore ends only when no further picture is requested.
    for (; !running.empty(); running.pop_front()) {
        running.front().fail(Failure("broken"));
        processEvents();
    }

    for (const Ref<V2Question>& question : calculator().allQuestions()) {
        for (const Ref<V2Image>& image : {question->image, question->imageAlternating})
            EXPECT_TRUE(!image || asked.contains(image->url));
    }
}

TEST_F(StoreTest, NotifiesWhenTheEducationCouldNotBeLoaded) {
    // Starts as true, so only a notification sent after loading has ended can turn it false.
    bool seenLoading = true;
    api->listen(api.get(), [&] { seenLoading = api->isLoadingEducation(); });
    server.goOffline();
    failureOf(api->getV2StudentEducation());

    EXPECT_FALSE(seenLoading);
}

TEST_F(StoreTest, ClearsATopicsNotificationsAtOnceAndOnlyOnce) {
    QStringList dismissed;
    hooks.dismissNotification = [&](const QString& id) { dismissed.append(id); };
    restart();
    for (const auto& [id, topic] : {std::pair{"1", "chat"}, {"2", "learn_reminder"}, {"1", "chat"}})
        api->addNotification(V2Notification{.id = id, .notificationTopic = topic});

    // Not awaited yet, so the next check sees what the call did at once: both entries with id 1
    // are gone and only the reminder is left.
    const Task<> clearing = api->clearNotifications(ParsedRemoteMessageTopic::chat);
    EXPECT_THAT(api->notifications(), SizeIs(1));
    // This entry arrives before the first clearing was awaited. The second call must add neither a
    // dismissal nor another PATCH.
    api->addNotification(V2Notification{.id = "3", .notificationTopic = "chat"});
    await(api->clearNotifications(ParsedRemoteMessageTopic::chat));
    await(clearing);

    EXPECT_THAT(dismissed, ElementsAre("1"));
    EXPECT_THAT(server.received("PATCH *"), SizeIs(1));
    EXPECT_EQ(server.await("PATCH v2/student/notifications/chat/read").body, R"({"data":{}})");
}

TEST_F(StoreTest, AsksForFeedbackOnlyWhenItSurelyNeverDid) {
    // Only a 404 says that the dialog never appeared. A 200 says it did, and a 500 leaves it
    // unknown, which counts as a reason not to ask.
    for (const auto [status, asks] : {std::pair{500, false}, {404, true}, {200, false}}) {
        server.reply("GET v2/student/event-log-entry/last-occurrence/feedback_dialog_appeared",
                     Response(QJsonObject(), status));
        EXPECT_EQ(await(api->shouldShowFeedbackDialog()), asks) << status;
    }
}

} // namespace
} // namespace quarn::test
