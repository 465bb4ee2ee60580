#include "host/windows/hand_off.h"
#include "tests/host/windows/launch.h"

namespace quarn::host {
namespace {

class Kiosk : public WindowsHostTest {
protected:
    void placeMarker() const {
        // An empty file is enough. It is opened without sharing, so the handle is closed at once
        // to let the program open it.
        CloseHandle(
            CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }

    // The style mask covers several bits, of which a single one, such as the caption, is enough to
    // fail. It is the child's bounds that must fill the screen, not just the frame's.
    static bool isKiosk(HWND window) {
        const Bounds screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) &&
               !(GetWindowLongW(window, GWL_STYLE) & WS_OVERLAPPEDWINDOW) &&
               IsWindowVisible(window) && boundsOf(GetWindow(window, GW_CHILD)) == screen;
    }

    // The program is terminated on return, so each call judges a fresh start.
    static bool startsAsKiosk() {
        Launch launch;
        EXPECT_TRUE(launch.prints("ready"));
        return isKiosk(findRunningInstance());
    }

    /// Presses and releases the keys; returns once the view has seen all that it will see of them.
    static void type(Launch& launch, std::initializer_list<BYTE> keys) {
        ASSERT_TRUE(waitUntil([] { return GetForegroundWindow() == findRunningInstance(); }));
        const auto press = [](BYTE key) {
            // The extended flag marks the right one of the two Alt keys.
            const DWORD side = key == VK_RMENU ? KEYEVENTF_EXTENDEDKEY : 0;
            keybd_event(key, 0, side, 0);
            keybd_event(key, 0, side | KEYEVENTF_KEYUP, 0);
        };
        for (const BYTE key : keys)
            press(key);
        // Keys arrive in order, so when the release of this last one is printed, everything before
        // it has been dealt with. Only then does a missing line prove that a key was swallowed.
        press('Z');
        ASSERT_TRUE(launch.prints(event("up", 'Z')));
    }

    // Makes the line that the view prints, such as "up 90" for the release of 'Z'.
    static std::string event(const std::string& kind, int key) {
        return kind + ' ' + std::to_string(key);
    }
};

TEST_F(Kiosk, SwallowsTheKeysThatWouldLeaveItAndPassesTheOthers) {
    placeMarker();
    Launch kiosk;
    ASSERT_TRUE(kiosk.prints("ready"));
    type(kiosk, {VK_TAB, VK_F4, VK_LWIN, VK_RWIN, 'A', VK_RMENU});

    for (const int key : {VK_TAB, VK_F4, VK_LWIN, VK_RWIN}) {
        EXPECT_FALSE(kiosk.hasPrinted(event("down", key))) << key;
        // Only the press is swallowed; the release still reaches the view.
        EXPECT_TRUE(kiosk.hasPrinted(event("up", key))) << key;
    }
    EXPECT_TRUE(kiosk.hasPrinted(event("down", 'A')));
    // Sent as VK_RMENU, but the view is told the code that both Alt keys share.
    EXPECT_TRUE(kiosk.hasPrinted(event("down", VK_MENU))) << "AltGr";
}

TEST_F(Kiosk, ANormalStartSwallowsNothing) {
    Launch normal;
    ASSERT_TRUE(normal.prints("ready"));
    type(normal, {VK_TAB, VK_F4});
    EXPECT_TRUE(normal.hasPrinted(event("down", VK_TAB)));
    EXPECT_TRUE(normal.hasPrinted(event("down", VK_F4)));
}

TEST_F(Kiosk, StaysTheOnlyInstanceAndAKioskUntilItIsClosed) {
    placeMarker();
    Launch kiosk;
    ASSERT_TRUE(kiosk.prints("ready"));
    // The running kiosk must not depend on the file any more; only the start after its end is a
    // normal one.
    ASSERT_TRUE(DeleteFileW(marker.c_str()));

    EXPECT_EQ(Launch(L"do://place").exitCode(), 0u);
    EXPECT_TRUE(kiosk.prints("link do://place"));
    EXPECT_TRUE(isKiosk(findRunningInstance()));

    EXPECT_EQ(Launch(L"do://close").exitCode(), 0u);
    EXPECT_EQ(kiosk.exitCode(), 0u);
    EXPECT_FALSE(startsAsKiosk());
}

TEST_F(Kiosk, ClosesOnlyAtTheApplicationsWord) {
    placeMarker();
    Launch kiosk;
    ASSERT_TRUE(kiosk.prints("ready"));
    const HWND window = findRunningInstance();
    // Another program's request, and the taskbar's, which also Alt+F4 comes to.
    SendMessageW(window, WM_CLOSE, 0, 0);
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Another program cannot destroy the window, only tell it that it was destroyed.
    SendMessageW(window, WM_DESTROY, 0, 0);
    // Sent messages are handled before the call returns, while this one goes through the window's
    // queue, so both ways are covered.
    PostMessageW(window, WM_DESTROY, 0, 0);

    EXPECT_EQ(Launch(L"do://place").exitCode(), 0u);
    EXPECT_TRUE(kiosk.prints("link do://place"));
    // Asks about the handle from before the messages, so a window made anew would not pass.
    EXPECT_TRUE(isKiosk(window));
    EXPECT_FALSE(kiosk.hasPrinted("released"));
    EXPECT_EQ(Launch(L"do://close").exitCode(), 0u);
    EXPECT_EQ(kiosk.exitCode(), 0u);
}

TEST_F(Kiosk, ANormalWindowClosesAtTheTaskbarsWord) {
    Launch normal;
    ASSERT_TRUE(normal.prints("ready"));
    SendMessageW(findRunningInstance(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(normal.exitCode(), 0u);
}

TEST_F(Kiosk, FindsTheMarkerAtAPathOfMoreThan259Characters) {
    // The two folders alone take 300 characters, though each name stays within the 255 that a file
    // system allows. The new path replaces marker, because placeMarker writes there.
    marker = useApplicationData(scratch / std::string(150, 'a') / std::string(150, 'b'));
    placeMarker();
    EXPECT_TRUE(startsAsKiosk());
}

TEST_F(Kiosk, ADirectoryIsNoMarker) {
    ASSERT_TRUE(CreateDirectoryW(marker.c_str(), nullptr));
    EXPECT_FALSE(startsAsKiosk());
}

TEST_F(Kiosk, ThereIsNoMarkerWithoutAFolderForApplicationData) {
    placeMarker();
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    // An empty folder name must not turn into the working directory.
    std::filesystem::current_path(scratch);
    // The program inherits the working directory, and the marker does lie below scratch, so a
    // relative path would find it and start a kiosk.
    EXPECT_FALSE(startsAsKiosk());
    // Windows does not remove a folder that is a working directory, and the fixture is about to
    // delete scratch.
    std::filesystem::current_path(scratch.parent_path());
}

} // namespace
} // namespace quarn::host
