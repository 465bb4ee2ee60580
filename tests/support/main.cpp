#include "app/intl/intl_config.h"
#include "app/platform/heap.h"
#include "core/paths.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/profile.h"

#include <QApplication>

#include <gmock/gmock.h>

#ifdef _WIN32
#include "host/windows/end_process.h"
#endif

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

/// Starts every test in German, whatever the machine speaks.
class GermanAtStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        quarn::IntlLocalizations::init(std::make_unique<quarn::IntlConfig>(),
                                       [] { return "de_AT"; });
    }
};

int runTests(int argc, char** argv) {
    // As the program sets its allocator up, so that what a test or benchmark measures of memory
    // is what the program would use; before the stand-in loads its sample data.
    quarn::heap::configure();
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8"); // The whole application asks the system for its language.
    const QApplication application(argc, argv);
    quarn::setModuleDirectory(QUARN_MODULE_DIR);
    quarn::setAssetDirectory(QUARN_ASSET_DIR);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProfile);
    testing::UnitTest::GetInstance()->listeners().Append(new GermanAtStart);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv) {
    const int exitCode = runTests(argc, argv);
#ifdef _WIN32
    quarn::host::endProcess(exitCode);
#endif
    return exitCode;
}
