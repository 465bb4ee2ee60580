/*
 * Sends JSON through the record codec and compares what is written back, or the message of the
 * DecodeError, with the expected text. Most field rules stand in tables that expectAll runs one
 * key at a time, finding the record type by its name. Later tests call the typed decoders
 * directly, or go through decodeAnswer, which treats a whole answer of the backend more strictly
 * than decodeRecord does. Tests whose records have dates that default to now keep a ManualClock
 * alive while they decode.
 */
#include "app/models/codec.h"
#include "app/models/codec/record_type.h"
#include "app/models/extensions/remote_message.h"
#include "app/models/records/entities.h"
#include "app/models/records/transfer.h"
#include "core/manual_clock.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// What is written under `key` once `json` has been read as that type, or the failure's message.
std::string rewritten(const char* typeName, const QByteArray& json, const char* key) {
    // The name has to be one that findRecordType knows, because the result is dereferenced
    // straight away.
    const RecordType& type = *findRecordType(typeName);
    try {
        const AnyRef record = decodeRecord(type, json);
        return JsonValue::parse(encodeRecord(type, record.storage().get()))[key]
            .encode()
            .toStdString();
    } catch (const DecodeError& failure) {
        // Failures come back as plain text, so that one table can hold good and bad input side by
        // side.
        return failure.what();
    }
}

// The value is raw JSON and is pasted in as it stands, so a text needs its own quotes. The
// expected side is encoded JSON as well, which is why an empty text appears as two quotes, while a
// failure message has none around it.
struct FieldCase {
    const char* type;
    const char* key;
    const char* value;
    const char* expected;
};

void expectAll(std::initializer_list<FieldCase> cases) {
    for (const auto& [type, key, value, expected] : cases) {
        // For the key size and the value 7.9 this builds {"size":7.9}. All other fields of the
        // record are absent, so they have to accept that for the case to reach its own field.
        const QByteArray json = QByteArray("{\"") + key + "\":" + value + '}';
        EXPECT_EQ(rewritten(type, json, key), expected) << type << ' ' << json.constData();
    }
}

// clang-format off
TEST(Codec, NullGivesTheDefaultOfARequiredFieldAndLeavesAnOptionalOneEmpty) {
    // Supplies the now that a required date falls back to: a null start becomes 07:08 on 6 May
    // 2024, while the optional created_at stays null.
    const ManualClock clock(DateTime::utc(QDate(2024, 5, 6), QTime(7, 8)));
    expectAll({
        {"V2Image", "url", "null", R"("")"},
        {"V2Image", "blur_hash", "null", "null"},
        {"V2Image", "width", "null", "0"},
        {"V2Goal", "percentage", "null", "0.0"},
        {"V2Weekday", "enabled", "null", "false"},
        {"DrivingLesson", "cancelled", "null", "null"},
        {"DrivingLesson", "start", "null", R"("2024-05-06T07:08:00.000Z")"},
        {"DrivingLesson", "created_at", "null", "null"},
        {"DrivingLesson", "locations", "null", "[]"},
        {"V2Topic", "questions", "null", "[]"},
        {"V2Topic", "designations", "null", "{}"},
        {"V2Topic", "preview_image", "null", "null"},
        {"V2Chat", "receiver", "null", "V2Chat.receiver: expected an object"},
    });
}

// Lenient integers drop the fraction towards zero, so 7.9 gives 7 and -7.9 gives -7. The value
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if whole numbers
// are not read through a double. 9223372036854775808 is one more than the largest signed 64-bit
// value and must fail instead of wrapping round.
TEST(Codec, ReadsNumbers) {
    // Strictness belongs to the field and not to the name id: V2Topic.id takes 7.0 as 7, whereas
    // Gender.id refuses it.
    constexpr auto notStrict = "Gender.id: expected a 64-bit integer without fraction or exponent";
    constexpr auto tooLarge = "V2Image.size: the number does not fit 64 bits";
    expectAll({
        {"V2Image", "size", "7.9", "7"},
        {"V2Image", "size", "-7.9", "-7"},
        {"V2Image", "size", "1e3", "1000"},
        {"V2Image", "size", "9007199254740993", "9007199254740993"},
        {"V2Image", "size", "-9223372036854775808", "-9223372036854775808"},
        {"V2Image", "size", "9223372036854775808", tooLarge},
        {"V2Image", "size", "-1e19", tooLarge},
        {"V2Image", "size", R"("7")", "V2Image.size: expected a number"},
        {"V2Topic", "id", "7.0", "7"},
        {"Gender", "id", "7", "7"},
        {"Gender", "id", "7.0", notStrict},
        {"Gender", "id", "7e0", notStrict},
        {"V2Goal", "percentage", "5", "5.0"},
        {"V2Goal", "percentage", "0.1", "0.1"},
        {"V2Goal", "percentage", "true", "V2Goal.percentage: expected a number"},
    });
}

// A date without an offset is read as local time, one hour ahead of UTC in March and two in July,
// so midnight on 1 July becomes 22:00 on 30 June. Written dates have at least three decimals and
// at most six; further digits are cut off, not rounded, so .123456789 ends as .123456.
TEST(Codec, WritesDatesInUtc) {
    expectAll({
        {"V2Ticket", "expires", R"("2024-03-01T10:00:00")", R"("2024-03-01T09:00:00.000Z")"},
        {"V2Ticket", "expires", R"("2024-07-01")", R"("2024-06-30T22:00:00.000Z")"},
        {"V2Ticket", "expires", R"("2024-03-01 09:30:00.5+01:00")", R"("2024-03-01T08:30:00.500Z")"},
        {"V2Ticket", "expires", R"("2024-03-01T08:30:00.123456789Z")", R"("2024-03-01T08:30:00.123456Z")"},
        {"V2Ticket", "expires", R"("tomorrow")", "V2Ticket.expires: expected an ISO-8601 date"},
        {"V2Ticket", "expires", "1709280000", "V2Ticket.expires: expected a text"},
    });
}

// An unknown text or a null gives the fallback, and the comparison respects case, so PAID is
// unknown and becomes open. A value of another JSON type is still a failure.
TEST(Codec, AnEnumerationFallsBackToItsFirstValue) {
    expectAll({
        {"V2ChatMessage", "type", R"("group_join")", R"("group_join")"},
        {"V2ChatMessage", "type", R"("groupJoin")", R"("opener")"},
        {"V2ChatMessage", "status", "null", R"("sent")"},
        {"QuarnOrder", "status", R"("PAID")", R"("open")"},
        {"QuarnOrder", "status", "1", "QuarnOrder.status: expected a text"},
    });
    EXPECT_EQ(fromKey<MessageType>("write_toggle"), MessageType::writeToggle);
    // The lookup itself reports an unknown key as empty; the fallback value comes in only when a
    // record is decoded.
    EXPECT_EQ(fromKey<MessageStatus>("unread"), std::nullopt);
}

// A null in place of the whole list gives an empty list, but a null inside one is refused. The
// message then carries the index of the entry, counted from 0.
TEST(Codec, ListsRefuseNullAndStrangers) {
    expectAll({
        {"V2CustomTopic", "question_ids", "[3,1.9]", "[3,1]"},
        {"V2CustomTopic", "question_ids", R"([1,"a"])", "V2CustomTopic.question_ids[1]: expected a number"},
        {"V2StudentVotePost", "answers_selection", "[true,false]", "[true,false]"},
        {"TextToSpeechPost", "values", "[null]", "TextToSpeechPost.values[0]: expected a text"},
        {"V2Topic", "questions", "[null]", "V2Topic.questions[0]: expected an object"},
        {"V2Topic", "questions", "{}", "V2Topic.questions: expected an array"},
    });
}

// A repeated key keeps its first place but takes the last value, so b, a, b with 1, 2, 3 is
// written as b 3, a 2. In a map with whole numbers as keys, an entry such as x is left out, yet
// its value must still be readable: x with 4 vanishes, x with a text fails. Messages give the
// position of the entry and not its key.
TEST(Codec, MapsKeepTheirOrderAndConvertTheirEntries) {
    expectAll({
        {"V2Topic", "designations", R"({"z":"Z","en":null,"n":5,"r":2.5,"f":true})",
                                    R"({"z":"Z","en":"","n":"5","r":"2.5","f":"true"})"},
        {"V2Topic", "designations", R"({"b":"1","a":"2","b":"3"})", R"({"b":"3","a":"2"})"},
        {"Notification", "data", R"({"a":"x"})", R"({"a":"x"})"},
        {"Notification", "data", R"({"a":5})", "Notification.data[0]: expected a text"},
        {"Notification", "data", R"({"a":null})", "Notification.data[0]: expected a text"},
        {"V2ExamModel", "difficulty_question_count", R"({"3":null,"x":4,"-2":2.9})", R"({"3":0,"-2":2})"},
        {"V2ExamModel", "difficulty_question_count", R"({"x":"a"})",
                        "V2ExamModel.difficulty_question_count[0]: expected a number"},
        {"EmployeeStats", "monthly_hours", R"({"2024":{"2":1,"1":null},"2023":null})",
                                           R"({"2024":{"2":1.0,"1":0.0},"2023":{}})"},
        {"DrivingLessonPlan", "sunsets", R"({"mon":"2024-03-01T16:40:00Z"})",
                                         R"({"mon":"2024-03-01T16:40:00.000Z"})"},
    });
}

// A null for edges yields an empty relation, whereas an edges object without the key yields null
// for it. Code that reads the relation can thus tell an absent list from an empty one. For Setting
// the 5 causes no failure and the key reads back as null.
TEST(Codec, AListRelationHasThreeStates) {
    expectAll({
        {"Gender", "edges", "null", R"({"designations":[]})"},
        {"Gender", "edges", "{}", R"({"designations":null})"},
        {"Gender", "edges", R"({"designations":[]})", R"({"designations":[]})"},
        {"Gender", "edges", "[]", "Gender.edges: expected an object"},
        {"Setting", "edges", "5", "null"},
    });
}
// clang-format on

TEST(Codec, FillsTheFieldsWhoseKeysDifferFromTheirNames) {
    const auto catalog =
        decodeRecord<V2QuestionCatalog>(R"({"customTopics":[{"question_ids":[4]}]})");
    EXPECT_EQ(catalog->customTopics.front()->questionIDs, QList<qint64>{4});
    // Both spellings are present to show that only questionID fills the field; taking question_id
    // would give 1.
    EXPECT_EQ(decodeRecord<V2QuestionAnswer>(R"({"questionID":9,"question_id":1})")->questionID, 9);
    EXPECT_TRUE(decodeRecord<V2Weekday>(R"({"enabled":true})")->selected);
    // The member ends in an underscore because requires is a keyword in C++20; the JSON key has
    // none.
    EXPECT_EQ(decodeRecord<entity::Feature>(R"({"edges":{"requires":[{"id":2}]}})")
                  ->edges.requires_.front()
                  ->id,
              2);

    // A null entry in a map of records becomes a record with its defaults, so tue exists and has 0
    // answers.
    const auto stats = decodeRecord<UserStudyStats>(
        R"({"daily_progress_stats":{"mon":{"answers":3},"tue":null}})");
    EXPECT_EQ(stats->dailyProgressStats.value("mon")->answers, 3);
    EXPECT_EQ(stats->dailyProgressStats.value("tue")->answers, 0);
}

TEST(Codec, TakesKeysInAnyOrderAndTheLastOfARepeatedOne) {
    // The second questions list replaces the first instead of extending it, so one question is
    // left of three. The first id is a text and would be refused on its own; it does no harm
    // because the later 2 takes its place.
    const auto topic = decodeRecord<V2Topic>(
        R"({"questions":[{},{}],"new":[1],"id":"x","questions":[{"id":5}],"id":2})");
    EXPECT_EQ(topic->id, 2);
    ASSERT_EQ(topic->questions.size(), 1);
    EXPECT_EQ(topic->questions[0]->id, 5);
}

TEST(Codec, WritesEveryKeyOfABodyInOrder) {
    // The language that was not set is still written, as null, so the receiver gets both keys.
    EXPECT_EQ(encodeJson(V2StudentLanguagePatch{.languageID = "hr"}),
              R"({"language_id":"hr","secondary_language_id":null})");
    EXPECT_EQ(toJson(List<V2FcmToken>{V2FcmToken{"a"}, V2FcmToken{"b"}})[1]["token"].toString(),
              "b");
}

TEST(Codec, AFailureNamesThePathAndNeverTheValue) {
    // Both indexes count from 0: the bad id sits in the second question of the second topic. The
    // message may end up in a log, so it gives the path and the expected kind but not the text
    // found there.
    EXPECT_THAT([] { decodeList<V2Topic>(R"([{},{"questions":[{},{"id":"secret"}]}])"); },
                ThrowsMessage<DecodeError>("V2Topic[1].questions[1].id: expected a number"));
    // Here the JSON itself is broken, as the text is never closed. There is no field to name, so
    // the message has to contain the type and still leave out the input.
    EXPECT_THAT(
        [] { decodeRecord<V2AuthToken>(R"({"token":"secret)"); },
        ThrowsMessage<DecodeError>(AllOf(HasSubstr("V2AuthToken"), Not(HasSubstr("secret")))));
}

TEST(Codec, NullServesAsAListButNotAsARecord) {
    // A null list is read as empty and written as brackets, not as null.
    EXPECT_EQ(encodeJson(decodeList<V2Language>("null")), "[]");
    EXPECT_THROW(decodeList<V2Language>("{}"), DecodeError);
    EXPECT_THROW(decodeRecord<V2Language>("null"), DecodeError);
}

/// A whole answer of the backend as that type, written back, or the failure's message.
std::string answered(const char* typeName, const QByteArray& json) {
    // Differs from rewritten in two ways: it decodes with decodeAnswer, and it returns the whole
    // record instead of a single key.
    const RecordType& type = *findRecordType(typeName);
    try {
        const AnyRef record = decodeAnswer(type, json);
        return encodeRecord(type, record.storage().get()).toStdString();
    } catch (const DecodeError& failure) {
        return failure.what();
    }
}

// One known key is enough to make an object a record, even with a null value and next to an error
// key. An object whose keys are all unknown is refused, since it would otherwise pass for a record
// full of defaults.
TEST(Codec, AnAnswerThatHoldsNoneOfItsRecordsKeysIsNoRecord) {
    const ManualClock clock; // for the dates that default to now
    const auto progress = [](const char* json) { return answered("V2QuestionProgress", json); };
    const std::string none = "V2QuestionProgress: the object holds none of the record's keys";
    const std::pair<const char*, std::string> cases[] = {
        {R"({"error": "Datenbank nicht erreichbar"})", none},
        {R"({"error": "x", "progress_resets": null})",
         R"({"question_answers":[],"progress_resets":[]})"},
        // Records inside keep their rules: any object serves there.
        {R"({"question_answers": [{}, {"error": "x"}]})",
         progress(R"({"question_answers": [{}, {}]})")},
        {R"({"question_answers": {}})", "V2QuestionProgress.question_answers: expected an array"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(progress(json), expected) << json;

    // What is not an answer, such as a file of the program, keeps the lenience.
    EXPECT_NO_THROW(decodeRecord<V2QuestionProgress>(R"({"error": "x"})"));
}

TEST(Codec, AnEmptyAnswerIsTheEmptyRecord) {
    const ManualClock clock; // for the dates that default to now
    // The empty record: what the record's rules make of no keys at all.
    const auto empty = [](const char* type) {
        const RecordType& record = *findRecordType(type);
        return encodeRecord(record, decodeRecord(record, "{}").storage().get()).toStdString();
    };
    // An object without any keys is accepted, unlike one with only unknown keys. Where a record
    // has many fields, the expected text is computed by empty or answered, so the table doesn't
    // depend on the full list of them.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"V2QuestionProgress", "{}", R"({"question_answers":[],"progress_resets":[]})"},
        {"V2QuestionProgress", " { } ", R"({"question_answers":[],"progress_resets":[]})"},
        {"V2StudentEducation", "{}", empty("V2StudentEducation")},
        {"V2StudentEducation", R"({"message": "x"})",
         "V2StudentEducation: the object holds none of the record's keys"},
        {"Feature", "{}", empty("Feature")},
        {"Feature", R"({"edges": {}})", answered("Feature", R"({"id": 0, "edges": {}})")},
        {"Feature", R"({"status": 500})", "Feature: the object holds none of the record's keys"},
        // A nested record that the rules require is still missing from an empty answer.
        {"V2Logbook", "{}", "V2Logbook.edit_locked_entries: expected an object"},
    };
    for (const auto& [type, json, expected] : cases)
        EXPECT_EQ(answered(type, json), expected) << type << ' ' << json;
    // The computed expectation above would match whatever the codec writes, so this pins down that
    // an empty Feature does have an edges object.
    EXPECT_THAT(empty("Feature"), HasSubstr(R"("edges":{)"));
}

TEST(Codec, BoundsTheNesting) {
    // Each step adds two objects, one for edges and one for parent. A depth of 100 thus gives 200
    // levels around the innermost object and must pass, while 100,000 gives 200,000 and must end
    // in a DecodeError before the recursion uses up the stack.
    const auto ancestry = [](int depth) {
        return QByteArray(R"({"edges":{"parent":)").repeated(depth) + "{}" +
               QByteArray("}}").repeated(depth);
    };
    EXPECT_NO_THROW(decodeRecord<entity::Feature>(ancestry(100)));
    EXPECT_THROW(decodeRecord<entity::Feature>(ancestry(100'000)), DecodeError);
}

TEST(RemoteMessage, NeedsAKnownTopic) {
    const auto message = decodeAnswer<ParsedRemoteMessage>(
        JsonObject{{"type", "delete_notification"}, {"notification_ids", "a,b"}});
    EXPECT_EQ(message->type, ParsedRemoteMessageTopic::deleteNotification);
    EXPECT_EQ(message->notificationIds, "a,b");

    // A missing, an unknown and a non-text type all fail alike, with a message that lists the
    // known topics. There is no fallback value here, unlike for the enumerations of the other
    // records.
    for (const char* json : {"{}", R"({"type":"party"})", R"({"type":1})"}) {
        EXPECT_THAT([&] { decodeRecord<ParsedRemoteMessage>(json); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("learn_reminder, chat, ")));
    }
}

TEST(RemoteMessage, DeliveryReceiptsHaveNoBackendKey) {
    using ParsedRemoteMessageTypeExtension::toCustomString;
    EXPECT_EQ(toCustomString(ParsedRemoteMessageTopic::chatReadStatus), "chat_read_status");
    EXPECT_EQ(toCustomString(ParsedRemoteMessageTopic::chatReceivedStatus), "");
}

} // namespace
} // namespace quarn
