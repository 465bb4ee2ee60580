#include "host/launch.h"
#include "host/linux/single_instance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn::host {
namespace {

using Outcome = SingleInstance::Outcome;

class SingleInstanceTest : public testing::Test {
protected:
    Outcome launch(const std::string& link) {
        return SingleInstance(profile).claimOrHandOver(link);
    }

    QTemporaryDir directory;
    // Longer than the address of a socket may be.
    std::filesystem::path profile = directory.filePath(QString(200, 'p')).toStdString();
};

TEST_F(SingleInstanceTest, PassesKnocksInOrderAndDropsAnOverlongLink) {
    SingleInstance first(profile);
    ASSERT_EQ(first.claimOrHandOver(""), Outcome::First);
    EXPECT_EQ(launch("quarn://frage/1"), Outcome::HandedOver);
    EXPECT_EQ(launch(""), Outcome::HandedOver);
    EXPECT_EQ(launch("quarn://" + std::string(maximumLinkLength, '1')), Outcome::HandedOver);

    EXPECT_EQ(first.receive(), "quarn://frage/1");
    EXPECT_EQ(first.receive(), "");
    EXPECT_EQ(first.receive(), "");
    EXPECT_EQ(first.receive(), std::nullopt);
}

TEST_F(SingleInstanceTest, KeepsProfilesApart) {
    SingleInstance other(profile / "other");
    ASSERT_EQ(other.claimOrHandOver(""), Outcome::First);
    EXPECT_EQ(launch(""), Outcome::First);
}

} // namespace
} // namespace quarn::host
