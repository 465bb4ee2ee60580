#include "core/paths.h"
#include "tests/support/profile.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

/// Gives every test an empty profile, so that none touches the user's own or sees another's.
class FreshProfile : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_profile.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents();
        m_profile.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<quarn::test::Profile> m_profile;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    quarn::setAssetDirectory(QUARN_ASSET_DIR);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProfile);
    return RUN_ALL_TESTS();
}
