/*
 * Checks which texts have the form of a link and which argument of a command line is taken as the
 * link.
 */
#include "host/launch.h"

#include <gtest/gtest.h>

namespace quarn::host {
namespace {

std::string linkOfLength(std::size_t length) {
    std::string link = "quarn://frage/";
    // Pads with digits to the exact length, so that the two cases at maximumLinkLength differ by a
    // single byte.
    link.resize(length, '1');
    return link;
}

TEST(Launch, AcceptsOnlyWhatHasTheFormOfALink) {
    // The last case states its length, 11, because the string would otherwise end at the NUL and
    // lose the byte under test.
    const std::pair<std::string, bool> cases[] = {
        {"quarn://frage/1,2/ohneZusatz", true},
        {"https://example.org/dl?c=ÄÖÜ", true},
        {linkOfLength(maximumLinkLength), true},
        {linkOfLength(maximumLinkLength + 1), false},
        {"", false},
        {"://frage", false},
        {"C:\\Users\\anna", false},
        {"--backend=http://127.0.0.1", false},
        {"see quarn://frage/1", false},
        {"quarn://frage/1\nforged log line", false},
        {std::string("quarn://a\0b", 11), false},
    };
    for (const auto& [text, acceptable] : cases)
        EXPECT_EQ(isAcceptableLink(text), acceptable) << text.substr(0, 40);
}

TEST(Launch, TakesTheFirstLinkAmongTheArguments) {
    EXPECT_EQ(findLink({"--verbose", "", "quarn://frage/1", "quarn://frage/2"}), "quarn://frage/1");
    EXPECT_EQ(findLink({"--verbose"}), "");
}

} // namespace
} // namespace quarn::host
