/*
 * Runs vumbel.exe as a process of its own and judges it from outside, by its exit code, the lines
 * that the probe prints and the state of its window. Most tests wait for "ready" before they look
 * up the window, which is shown by then. Commands go in as links through `tell`, and the effect is
 * read from the window's bounds or the output. For the races between two launches, `FakeInstance`
 * puts up a window in this process that poses as the running program; it answers only while this
 * thread serves messages.
 */
#include "host/launch.h"
#include "host/system.h"
#include "host/windows/hand_off.h"
#include "host/windows/text.h"
#include "host/windows/win32_window.h"
#include "tests/host/windows/launch.h"

namespace quarn::host {
namespace {

using Program = WindowsHostTest;

// `GW_CHILD` gives the topmost child, or null if there is none.
HWND viewOf(HWND window) {
    return GetWindow(window, GW_CHILD);
}

/// Unlike a second launch, this does not raise the window as well.
void tell(const std::string& link) {
    // Tests read the window's bounds straight after this call, so they count on the link having
    // been obeyed when `sendLink` returns.
    EXPECT_TRUE(sendLink(findRunningInstance(), link)) << link;
}

/// Looks like a running instance's window, but goes at the first knock without answering it, as
/// one whose process is killed at that moment.
LRESULT CALLBACK endAtTheFirstKnock(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Creating a window sends messages too, and a FALSE in reply to `WM_NCCREATE` would make the
    // creation fail, so the rest goes to the default procedure.
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wParam, lParam);
    // The window is gone before the sender has its answer, so a launch that looks again finds no
    // instance here.
    DestroyWindow(window);
    return FALSE;
}

/// A window of the host's class and title, served by `procedure` on this thread.
class FakeInstance {
public:
    explicit FakeInstance(WNDPROC procedure) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = windowClassName;
        // Registration fails if this process still has a class of that name. The result is kept
        // for `isValid`, since a window could then be created from the older class with another
        // procedure.
        m_registered = RegisterClassW(&windowClass) != 0;
        window = CreateWindowExW(0, windowClassName, toUtf16(windowTitle).c_str(), 0, 0, 0, 100,
                                 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    FakeInstance(const FakeInstance&) = delete;
    // A class can't be unregistered while a window of it exists, so the windows go first;
    // otherwise the next `FakeInstance` could not register its own procedure. `DestroyWindow`
    // works only on the thread that made the window, so this object has to end on the thread that
    // created it.
    ~FakeInstance() {
        // Those that the procedure made, too.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND left, LPARAM) {
                DestroyWindow(left);
                return TRUE;
            },
            0);
        UnregisterClassW(windowClassName, GetModuleHandleW(nullptr));
    }

    bool isValid() const { return m_registered && window; }

    /// Takes the messages sent to this thread's windows until `condition` holds.
    static bool serveUntil(const std::function<bool()>& condition) {
        // Sent messages, such as a launch's link, reach the window procedure inside
        // `PeekMessageW`, even when it finds nothing to return. The queue is emptied before each
        // look at `condition`, which therefore sees the effects of what has just arrived.
        return waitUntil([&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            return condition();
        });
    }

    HWND window = nullptr;

private:
    bool m_registered = false;
};

TEST_F(Program, AppearsWithTheFirstFrameAndIsFilledByTheView) {
    Launch first;
    ASSERT_TRUE(first.prints("ready"));
    EXPECT_TRUE(first.hasPrinted("frame while hidden"));
    const HWND window = findRunningInstance();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(boundsOf(window), (Bounds{10, 10, 1280, 720}));
    // The two are equal only if the window has no border or title bar beside the view.
    EXPECT_EQ(boundsOf(viewOf(window)), boundsOf(window));

    SendMessageW(window, WM_FONTCHANGE, 0, 0);
    EXPECT_TRUE(first.prints("fonts"));
}

TEST_F(Program, PassesItsArgumentsAsUtf8AndEmptiesABrokenOne) {
    // `\xD800` is half of a surrogate pair and has no UTF-8 form. It becomes an empty argument
    // instead of vanishing, so the link after it stays in third place.
    Launch first(L"\"zwei Wörter\" \xD800 quarn://frage/č");
    EXPECT_TRUE(first.prints("arguments [zwei Wörter][][quarn://frage/č]"));
    EXPECT_TRUE(first.prints("initial quarn://frage/č"));
}

TEST_F(Program, ASecondLaunchHandsOverItsLinkAndRestoresTheWindow) {
    Launch first;
    ASSERT_TRUE(first.prints("ready"));
    const HWND window = findRunningInstance();
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));

    Launch second(L"quarn://frage/1,2,ä");
    EXPECT_EQ(second.exitCode(), 0u);
    // The probe prints its arguments as soon as it is asked for an engine, so empty output shows
    // that the second launch never got that far.
    EXPECT_EQ(second.output(), "");
    EXPECT_TRUE(first.prints("link quarn://frage/1,2,ä"));
    EXPECT_FALSE(IsIconic(window));
}

/// The link that the successor of a dying instance's window was handed.
std::string linkOfTheSuccessor;

/// Goes at the first knock, as `endAtTheFirstKnock`, but another launch opens its window in that
/// moment; that one takes the next knock.
LRESULT CALLBACK giveWayAtTheFirstKnock(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wParam, lParam);
    // The user data of a new window is 0 and only the successor's is set to 1, so this tells the
    // two windows apart although they share the procedure.
    if (GetWindowLongPtrW(window, GWLP_USERDATA)) {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The text is copied by its length, as the data is valid only while the message is being
        // handled.
        linkOfTheSuccessor.assign(static_cast<const char*>(data.lpData), data.cbData);
        return TRUE;
    }
    DestroyWindow(window);
    // The successor is opened before the first knock is answered, so it is already there when the
    // sender learns that its link was not taken.
    const HWND successor =
        CreateWindowExW(0, windowClassName, toUtf16(windowTitle).c_str(), 0, 0, 0, 100, 100,
                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(successor, GWLP_USERDATA, 1);
    return FALSE;
}

TEST_F(Program, StartsInPlaceOfAnInstanceThatEndsBeforeItAnswers) {
    const FakeInstance dying(endAtTheFirstKnock);
    ASSERT_TRUE(dying.isValid());

    Launch second(L"quarn://frage/7");
    // The knock is a sent message, taken while this thread looks for messages.
    EXPECT_TRUE(FakeInstance::serveUntil([&] { return !IsWindow(dying.window); }));
    // The link that could not be handed over is not lost: it becomes the new instance's own
    // initial link.
    EXPECT_TRUE(second.prints("initial quarn://frage/7"));
    EXPECT_TRUE(second.prints("ready"));
}

TEST_F(Program, HandsOverToAWindowThatOpenedDuringItsStartAndEndsWith1) {
    // The variable outlives a test, so an earlier run's link could pass for this one's.
    linkOfTheSuccessor.clear();
    const FakeInstance dying(giveWayAtTheFirstKnock);
    ASSERT_TRUE(dying.isValid());

    Launch second(L"quarn://frage/8");
    // This thread has to answer both knocks, the one that ends the first window and the one that
    // its successor takes, so it serves messages until the process has ended.
    EXPECT_TRUE(FakeInstance::serveUntil([&] { return second.hasEnded(); }));
    EXPECT_EQ(second.exitCode(), 1u);
    EXPECT_EQ(linkOfTheSuccessor, "quarn://frage/8");
    EXPECT_EQ(second.output().find("arguments"), std::string::npos) << "It started the engine";
}

TEST_F(Program, RefusesAnOverlongLinkAndOneFromAnUnknownSender) {
    Launch first;
    ASSERT_TRUE(first.prints("ready"));
    tell("bad://" + std::string(maximumLinkLength, '1'));

    std::string forged = "bad://forged";
    COPYDATASTRUCT data{linkMessageId, static_cast<DWORD>(forged.size()), forged.data()};
    const HWND window = findRunningInstance();
    // `wParam` names the sender of a `WM_COPYDATA`. Neither no window nor the receiver's own
    // window may pass for another launch.
    for (const HWND claimedSender : {HWND{}, window})
        SendMessageW(window, WM_COPYDATA, reinterpret_cast<WPARAM>(claimedSender),
                     reinterpret_cast<LPARAM>(&data));

    // A good link goes last. Once it has been printed, a refused one that had slipped through
    // would already stand before it in the output.
    tell("quarn://frage/1");
    ASSERT_TRUE(first.prints("link quarn://frage/1"));
    EXPECT_EQ(first.output().find("bad://"), std::string::npos);
}

TEST_F(Program, LetsTheApplicationPlaceMaximizeAndCloseTheWindow) {
    Launch first;
    ASSERT_TRUE(first.prints("ready"));
    const HWND window = findRunningInstance();
    const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);

    // The view gets the 800 by 600, centred on the screen: at 1920 by 1080 its corner is at (560,
    // 240).
    tell("do://place");
    EXPECT_EQ(boundsOf(viewOf(window)),
              (Bounds{(screenWidth - 800) / 2, (screenHeight - 600) / 2, 800, 600}));
    SetWindowPos(window, nullptr, 0, 0, 100, 100, SWP_NOZORDER);
    EXPECT_EQ(boundsOf(window), (Bounds{0, 0, 400, 350}));

    tell("do://full-screen");
    EXPECT_EQ(boundsOf(viewOf(window)), (Bounds{0, 0, screenWidth, screenHeight}));
    tell("do://leave-full-screen");
    EXPECT_EQ(boundsOf(window), (Bounds{0, 0, 400, 350}));

    // Full screen entered from a maximized window has to lead back to a maximized one, not to the
    // 400 by 350 from before.
    tell("do://maximize");
    tell("do://full-screen");
    tell("do://leave-full-screen");
    EXPECT_EQ(boundsOf(viewOf(window)), (Bounds{0, 0, screenWidth, screenHeight}));
    // A launch without a link also ends with 0, and raising the window must not undo its maximized
    // state.
    EXPECT_EQ(Launch().exitCode(), 0u);
    EXPECT_TRUE(IsZoomed(window));

    tell("do://close");
    EXPECT_EQ(first.exitCode(), 0u);
    // The view is released before the engine is destroyed, with no line between the two.
    EXPECT_TRUE(first.prints("released\ndestroyed"));
}

TEST_F(Program, SaysWhyWhenTheApplicationIsMissing) {
    // Only the program is copied, so there is no app.dll beside it.
    std::filesystem::copy(programDirectory() / "vumbel.exe", scratch / "vumbel.exe");
    Launch first({}, scratch);
    EXPECT_EQ(first.exitCode(), 1u);
    EXPECT_NE(first.output().find("app.dll"), std::string::npos) << first.output();
}

TEST_F(Program, SaysWhyWhenTheEngineDoesNotStart) {
    Launch first(L"refuse");
    EXPECT_EQ(first.exitCode(), 1u);
    EXPECT_NE(first.output().find(": the probe refuses to start"), std::string::npos)
        << first.output();
    // Without a reason from the engine, the message still has to say that it did not start.
    Launch second(L"refuse-silently");
    EXPECT_EQ(second.exitCode(), 1u);
    EXPECT_NE(second.output().find("did not start"), std::string::npos) << second.output();
}

TEST_F(Program, CarriesItsIconManifestAndVersion) {
    const std::filesystem::path program = programDirectory() / "vumbel.exe";
    // As a data file the program is only mapped for its resources and none of its code runs.
    const HMODULE image = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_TRUE(FindResourceW(image, MAKEINTRESOURCEW(101), RT_GROUP_ICON));
    const HRSRC manifestResource =
        FindResourceW(image, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_TRUE(manifestResource);
    // A resource has no terminating null, so its size sets the length. The copy is needed because
    // the pointer is good only until `FreeLibrary`.
    const std::string manifest(
        static_cast<const char*>(LockResource(LoadResource(image, manifestResource))),
        SizeofResource(image, manifestResource));
    // Positions and sizes in physical pixels, and no prompt for an administrator.
    EXPECT_NE(manifest.find(">PerMonitorV2<"), std::string::npos);
    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    FreeLibrary(image);

    // Without version information the size is 0 and the next call fails, which ends the test
    // there.
    std::string block(GetFileVersionInfoSizeW(program.c_str(), nullptr), '\0');
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, block.size(), block.data()));
    // A missing name gives an empty text, so the comparison fails with that name instead of
    // reading through a null pointer. `text` points into `block`.
    const auto value = [&](const std::wstring& name) {
        void* text = nullptr;
        UINT length = 0;
        const std::wstring path = LR"(\StringFileInfo\040904B0\)" + name;
        return VerQueryValueW(block.data(), path.c_str(), &text, &length)
                   ? toUtf8(static_cast<wchar_t*>(text))
                   : "";
    };
    const std::pair<const wchar_t*, std::string> values[] = {
        {L"CompanyName", "Vumbel"},
        {L"ProductName", "Vumbel"},
        {L"FileDescription", "Vumbel"},
        {L"OriginalFilename", "vumbel.exe"},
        {L"ProductVersion", EXPECTED_VERSION},
        {L"FileVersion", EXPECTED_VERSION},
    };
    for (const auto& [name, expected] : values)
        EXPECT_EQ(value(name), expected) << toUtf8(name);
}

} // namespace
} // namespace quarn::host
