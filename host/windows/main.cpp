#include "host/launch.h"
#include "host/system.h"
#include "host/windows/console.h"
#include "host/windows/end_process.h"
#include "host/windows/hand_off.h"
#include "host/windows/kiosk.h"
#include "host/windows/main_window.h"
#include "host/windows/text.h"

#include <windows.h>

#include <objbase.h>
#include <shobjidl.h>

#include <optional>

namespace quarn::host {
namespace {

/// Makes this thread a single-threaded COM apartment, which dialogs and the clipboard need.
class ComApartment {
public:
    ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() { CoUninitialize(); }
};

ExitCode runUntilClosed(MainWindow& window) {
    window.setQuitOnClose(true);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return ExitSuccess;
}

ExitCode runNormally(const Project& project) {
    const ComApartment com;
    MainWindow window(project);
    window.frame().configure(WindowFramePlugin::OwnFrame);
    if (!window.create(toUtf16(windowTitle), {10, 10}, {windowWidth, windowHeight}))
        return ExitFailure;
    return runUntilClosed(window);
}

ExitCode runKioskWindow(const Project& project) {
    const ComApartment com;
    MainWindow window(project);
    window.frame().lockPlacement();
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!window.create(toUtf16(windowTitle), {0, 0}, screen))
        return ExitFailure;
    enterKiosk(window.handle());
    return runUntilClosed(window);
}

ExitCode runAsKiosk(const Project& project) {
    const KioskKeyboardHooks hooks;
    const ExitCode code = runKioskWindow(project);
    showTaskbar();
    return code;
}

/// A launch just before this one may not have opened its window yet.
void waitForEarlierLaunch() {
    // The handle stays open until the process ends.
    CreateMutexW(nullptr, FALSE, L"Local\\" QUARN_APP_USER_MODEL_ID);
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return;
    for (int tries = 0; tries < 100 && !findRunningInstance(); ++tries)
        Sleep(50);
}

enum class HandOver { Taken, NoInstance, NoAnswer };

/// Counts only once the running instance has answered. One that ends first, even with its window
/// still on the way out, leaves this launch to start in its place.
HandOver handOver(const std::string& link) {
    const HWND instance = findRunningInstance();
    if (!instance)
        return HandOver::NoInstance;
    if (sendLink(instance, link)) {
        // This launch may bring a window to the front; the instance itself may not.
        raiseWindow(instance);
        return HandOver::Taken;
    }
    return IsWindow(instance) ? HandOver::NoAnswer : HandOver::NoInstance;
}

ExitCode run(const Project& project) {
    waitForEarlierLaunch();
    const std::string link = findLink(project.arguments);
    const auto handedOver = [&](ExitCode codeWhenTaken) {
        switch (handOver(link)) {
        case HandOver::Taken: return std::optional(codeWhenTaken);
        case HandOver::NoInstance: return std::optional<ExitCode>();
        case HandOver::NoAnswer: break;
        }
        reportFailure("Vumbel is already running, but does not answer.");
        return std::optional(ExitFailure);
    };
    if (const std::optional<ExitCode> code = handedOver(ExitSuccess))
        return *code;

    SetCurrentProcessExplicitAppUserModelID(L"" QUARN_APP_USER_MODEL_ID);

    // Another launch may have opened its window in the meantime. This launch hands over to it as
    // well, but ends with 1, as it always has when it lost that race.
    if (const std::optional<ExitCode> code = handedOver(ExitFailure))
        return *code;

    attachConsole();
    return hasExamMarker(applicationDataDirectory()) ? runAsKiosk(project) : runNormally(project);
}

} // namespace
} // namespace quarn::host

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace quarn::host;
    endProcess(run(Project::bundled(entryArguments(GetCommandLineW()))));
}
