/*
 * Checks the host's window class within the test process: its scaling, its answer to a new DPI and
 * how long its class stays registered.
 */
#include "host/windows/dpi.h"
#include "host/windows/win32_window.h"
#include "tests/host/windows/launch.h"

namespace quarn::host {
namespace {

bool isClassRegistered() {
    WNDCLASSW windowClass{};
    return GetClassInfoW(GetModuleHandleW(nullptr), windowClassName, &windowClass);
}

TEST(Win32Window, ScalesForTheMonitorAndCutsFractions) {
    // 96 DPI is a scale of 1, so 144 gives 10 * 144 / 96 = 15. At 120 the result is 12.5, cut to
    // 12.
    EXPECT_EQ(scaled(10, 144), 15);
    EXPECT_EQ(scaled(1280, 144), 1920);
    EXPECT_EQ(scaled(10, 120), 12);
}

TEST(Win32Window, TakesTheSuggestedPlaceWhenTheDpiChanges) {
    Win32Window window;
    ASSERT_TRUE(window.create(L"Test", {10, 10}, {400, 300}));
    RECT suggested{15, 15, 615, 465};
    SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(boundsOf(window.handle()), (Bounds{15, 15, 600, 450}));
}

TEST(Win32Window, KeepsItsClassRegisteredWhileAnyWindowLives) {
    {
        Win32Window first;
        ASSERT_TRUE(first.create(L"Test", {0, 0}, {400, 300}));
        // This temporary window ends with the statement and must not take the class from `first`.
        ASSERT_TRUE(Win32Window().create(L"Test", {0, 0}, {400, 300}));
        DestroyWindow(first.handle());
        EXPECT_EQ(first.handle(), nullptr);
        // The registration follows the object, not its window, which is already destroyed here.
        EXPECT_TRUE(isClassRegistered());
    }
    EXPECT_FALSE(isClassRegistered());
}

} // namespace
} // namespace quarn::host
