/*
 * Checks that DeepLinks hands a link to its listener at once and, while there is none, keeps it
 * for the next listener in order of arrival.
 */
#include "app/platform/deep_links.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(DeepLinks, KeepsLinksWhileNobodyListens) {
    DeepLinks links;
    QStringList received;
    const auto receive = [&](const QString& link) { received.append(link); };

    links.deliver("quarn://1");
    {
        const QObject owner;
        links.listen(&owner, receive);
        links.deliver("quarn://2");
    }
    // The owner's destruction has ended its listening, so this link waits.
    links.deliver("quarn://3");
    EXPECT_EQ(received, (QStringList{"quarn://1", "quarn://2"}));

    const QObject successor;
    links.listen(&successor, receive);
    EXPECT_EQ(received, (QStringList{"quarn://1", "quarn://2", "quarn://3"}));
}

} // namespace
} // namespace quarn
