/*
 * Checks parsing, writing and lookup of JSON values at their edges. Refused texts go through both
 * entry points: tryParse reports failure as an empty optional, parse by throwing DecodeError.
 */
#include "app/models/json/decode_error.h"
#include "app/models/json/json_value.h"

#include <gmock/gmock.h>

#include <limits>

namespace quarn {
namespace {

TEST(Json, TextSurvivesAsItIs) {
    // Key order, the empty key, the sign of -0.0 and the difference between 7 and 7.0 must all
    // come through.
    const QByteArray text =
        R"({"z":[7,7.0,-0.0,null,true,{}],"a":"\"\\\n\u0000\u001f/ä🚗","":[[]]})";
    EXPECT_EQ(JsonValue::parse(text).encode(), text);
}

TEST(Json, WritesRealsWithTheFewestDigits) {
    // A whole real keeps its ".0", so it reads back as a real; infinity and NaN have no JSON form
    // and become null.
    const std::pair<double, const char*> cases[] = {
        {1234, "1234.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.000001, "0.000001"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {-2.5e-300, "-2.5e-300"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& [real, expected] : cases)
        EXPECT_STREQ(JsonValue(real).encode().constData(), expected);
}

TEST(Json, RefusesWhatIsNotJson) {
    // \xFF is not valid UTF-8, 1e999 exceeds a double, and the last number is 2^64, one more than
    // 64 unsigned bits hold.
    for (const char* text :
         {"", " ", "{", "{}x", "[1,]", "NaN", "'a'", "\"\xFF\"", "1e999", "18446744073709551616"}) {
        EXPECT_FALSE(JsonValue::tryParse(text).has_value()) << text;
        EXPECT_THROW(JsonValue::parse(text), DecodeError) << text;
    }
}

TEST(Json, SkipsAByteOrderMark) {
    EXPECT_TRUE(JsonValue::parse("\xEF\xBB\xBF{}").isObject());
    EXPECT_TRUE(JsonValue::tryParse("\xEF\xBB\xBF[1]").value_or(JsonValue())[0].isInteger());
}

TEST(Json, LookingUpWhatIsNotThereGivesTheFallback) {
    const JsonValue frame =
        JsonObject{{"sizes", JsonArray{2.9, 1e30}}, {"note", std::optional<QString>()}};
    // 2.9 is cut, not rounded, while 1e30 fits no 64-bit integer and so gives the fallback.
    EXPECT_EQ(frame["sizes"][0].toInteger(), 2);
    EXPECT_EQ(frame["sizes"][1].toInteger(-1), -1);
    EXPECT_TRUE(frame["sizes"][2].isNull());
    EXPECT_EQ(frame["note"]["deeper"].toString("none"), "none");
}

} // namespace
} // namespace quarn
