#include "app/intl/catalogues.h"
#include "app/main.h"
#include "tests/app/start/thread_using_qt.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

// The catalogue's reader, which the prepare step starts, uses Qt while the toolkit is still being
// made; any other thread may too. None of them may become Qt's main thread.
TEST(Prepare, KeepsQtOnTheThreadThatStartsWhateverOtherThreadsDo) {
    prepareApplication();
    const test::ThreadUsingQt other;
    EXPECT_NO_THROW(test::makeToolkit());
    // The reader must be done before the process ends, or it reads on while Qt's data goes.
    EXPECT_EQ(lookupAppLocalizations(Locale{QStringLiteral("de")}).localeName(), "de");
}

} // namespace
} // namespace quarn
