/*
 * Checks that isWebAddress goes by the scheme alone, http or https in either case, so that even an
 * address without a host passes, while the other schemes tried and addresses without one fail.
 */
#include "core/web_address.h"

namespace quarn {
namespace {

TEST(WebAddress, IsHttpOrHttpsAlone) {
    for (const char* address : {"http://example.org", "https://example.org/a?b=c",
                                "HTTPS://Example.org", "http:relative"})
        EXPECT_TRUE(isWebAddress(QUrl(address))) << address;
    for (const char* address : {"", "example.org", "/etc/passwd", "file:///etc/passwd",
                                "ftp://example.org", "httpx://example.org", "assets://video.mp4",
                                "mailto:a@example.org", "javascript:alert(1)"})
        EXPECT_FALSE(isWebAddress(QUrl(address))) << address;
}

} // namespace
} // namespace quarn
