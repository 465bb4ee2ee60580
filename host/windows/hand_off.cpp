/*
 * Passes a link from a second launch to the window of the first through `WM_COPYDATA`. The sending
 * side finds a window by class, title and user, then sends from a short-lived courier window. The
 * receiving side accepts the message only if its sender is such a courier and runs as the same
 * user.
 */
#include "host/windows/hand_off.h"

#include "host/launch.h"
#include "host/windows/text.h"
#include "host/windows/win32_window.h"

#include <iterator>
#include <string_view>

namespace quarn::host {
namespace {

constexpr wchar_t courierClassName[] = L"VumbelLinkCourier";

/// The instance may still be loading `app` from a slow disk.
constexpr UINT sendTimeoutMilliseconds = 20'000;

/// The user whom a process runs as.
class ProcessUser {
public:
    // Any step that fails leaves `m_known` false, and both handles are closed on every path that
    // opened them.
    explicit ProcessUser(DWORD processId) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
        if (!process)
            return;
        if (HANDLE token = nullptr; OpenProcessToken(process, TOKEN_QUERY, &token)) {
            DWORD size = 0;
            m_known = GetTokenInformation(token, TokenUser, m_record, sizeof m_record, &size);
            CloseHandle(token);
        }
        CloseHandle(process);
    }
    ProcessUser(const ProcessUser&) = delete; // the record points into itself

    bool isSameAs(const ProcessUser& other) const {
        // Two users that could not be determined do not count as the same, so a failed query ends
        // in a refusal.
        return m_known && other.m_known && EqualSid(sid(), other.sid());
    }

private:
    PSID sid() const { return reinterpret_cast<const TOKEN_USER*>(m_record)->User.Sid; }

    // Windows writes the SID behind the `TOKEN_USER` that points to it, so the buffer has room for
    // the longest SID as well.
    alignas(TOKEN_USER) BYTE m_record[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE]{};
    bool m_known = false;
};

bool belongsToThisUser(HWND window) {
    DWORD processId = 0;
    return GetWindowThreadProcessId(window, &processId) &&
           ProcessUser(processId).isSameAs(ProcessUser(GetCurrentProcessId()));
}

/// A sender can name any window as its own. A courier exists only for the moment of a hand-off,
/// so a stranger finds none of this user's to name.
bool isCourier(HWND window) {
    // One character more than the class name needs: its 17 characters and null take 18 places, and
    // this has 19. A longer name that begins alike is thus cut to 18 characters and still differs.
    wchar_t name[std::size(courierClassName) + 1]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == courierClassName;
}

HWND createCourier() {
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = courierClassName;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpfnWndProc = DefWindowProcW;
    // Registering again in the same process fails, but the class from the first time remains
    // usable.
    RegisterClassW(&windowClass);
    // A message-only window, which is never visible and is not found among the top-level windows.
    return CreateWindowExW(0, courierClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

} // namespace

HWND findRunningInstance() {
    const std::wstring title = toUtf16(windowTitle);
    HWND window = nullptr;
    do {
        // Each search continues behind the previous window, so another user's window with the same
        // class and title is passed over. Null ends the search.
        window = FindWindowExW(nullptr, window, windowClassName, title.c_str());
    } while (window && !belongsToThisUser(window));
    return window;
}

bool sendLink(HWND instance, const std::string& link) {
    const HWND courier = createCourier();
    COPYDATASTRUCT data{.dwData = linkMessageId,
                        .cbData = static_cast<DWORD>(link.size()),
                        .lpData = const_cast<char*>(link.data())};
    DWORD_PTR answer = FALSE;
    // Waits for the receiver, so `link` and the courier stay alive while it reads the one and
    // checks the other. Zero means failure or a timeout.
    const bool sent = SendMessageTimeoutW(instance, WM_COPYDATA, reinterpret_cast<WPARAM>(courier),
                                          reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                                          sendTimeoutMilliseconds, &answer) != 0;
    DestroyWindow(courier);
    return sent && answer == TRUE;
}

std::optional<std::string> receiveLink(WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(wParam);
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data.dwData != linkMessageId || !isCourier(sender) || !belongsToThisUser(sender))
        return std::nullopt;
    const std::string_view link(static_cast<const char*>(data.lpData),
                                data.lpData ? data.cbData : 0);
    // Copied because the data is valid only during the message. An unacceptable link gives an
    // empty text rather than nothing, which tells a genuine hand-off from a foreign message.
    return isAcceptableLink(link) ? std::string(link) : std::string();
}

void raiseWindow(HWND window) {
    WINDOWPLACEMENT placement{};
    // `GetWindowPlacement` requires the length to be set beforehand.
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED: ShowWindow(window, SW_RESTORE); break;
    // Kept apart from the default, since `SW_SHOWNORMAL` would take a maximised window back to its
    // normal size.
    case SW_SHOWMAXIMIZED: ShowWindow(window, SW_SHOWMAXIMIZED); break;
    default: ShowWindow(window, SW_SHOWNORMAL); break;
    }
    // The zeros are ignored because of the flags; only the stacking order and visibility change.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

} // namespace quarn::host
