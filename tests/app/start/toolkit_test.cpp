#include "tests/app/start/thread_using_qt.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::HasSubstr;

// Qt would take that thread as its main one, and the application would lose its network, timers
// and database with it.
TEST(Toolkit, RefusesToRunWhenAnotherThreadUsedQtFirst) {
    const test::ThreadUsingQt first;
    try {
        test::makeToolkit();
        ADD_FAILURE() << "The toolkit started.";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("another thread used Qt before"));
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace
} // namespace quarn
