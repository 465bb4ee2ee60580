/*
 * Pins how a text of KEY=value lines is parsed and which source wins when a setting is looked up:
 * the process environment, then the loaded file, then the default held by the Setting.
 */
#include "app/provider/settings.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(DotEnv, ReadsEachFormOfALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"KEY=https://a/?b=c;https://d/#e", "https://a/?b=c;https://d/#e"},
        {"  export KEY = two words  \r", "two words"},
        {"KEY=value # why", "value"},
        {"KEY= # nothing", ""},
        {"KEY=\" a # b \" # why", " a # b "},
        {"KEY='single'", "single"},
        {"KEY=first\nKEY=last", "last"},
        {"# KEY=value\nKEY", "missing"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseDotEnv(text).value("KEY", "missing").toStdString(), value) << text;
}

TEST(Setting, TheEnvironmentOverridesTheFileAndTheFileTheDefault) {
    constexpr Setting inFile{"BASE_URL", "default"}, notInFile{"OTHER", "default"};
    Settings::load();
    EXPECT_EQ(notInFile.value(), "default");
    EXPECT_TRUE(inFile.value().startsWith("http"));
    // The variable is named after the setting with QUARN_ in front. It is set after load(), so
    // value() has to consult the environment when it is called.
    qputenv("QUARN_BASE_URL", "overridden");
    EXPECT_EQ(inFile.value(), "overridden");
    qunsetenv("QUARN_BASE_URL");
}

} // namespace
} // namespace quarn
