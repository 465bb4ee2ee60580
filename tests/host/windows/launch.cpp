/*
 * Starts the program for the Windows tests, collects what it prints through a pipe and gives each
 * test its own folder for application data. The program inherits the test's environment, so a
 * change to APPDATA affects the launches after it. Waiting is done by polling with a limit of one
 * minute, so a program that hangs fails the test instead of blocking the run.
 */
#include "tests/host/windows/launch.h"

#include "host/system.h"
#include "host/windows/hand_off.h"

namespace quarn::host {
namespace {

constexpr DWORD patienceMilliseconds = 60'000;

} // namespace

bool waitUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + patienceMilliseconds;
    // The condition is tried before the clock, so one that already holds succeeds without a pause.
    while (!condition()) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(5);
    }
    return true;
}

Bounds boundsOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // Turns edges into a size: left 100 and right 740 give a width of 640.
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Launch::Launch(const std::wstring& arguments, std::filesystem::path folder) {
    if (folder.empty())
        folder = programDirectory();
    std::wstring commandLine = L'"' + (folder / "vumbel.exe").native() + L"\" " + arguments;

    HANDLE writeEnd = nullptr;
    // Asks for 64 KiB, so that the program can print for a while before anyone reads; a full pipe
    // would block it.
    CreatePipe(&m_pipe, &writeEnd, nullptr, 1 << 16);
    // Only the end for writing is inherited; the one for reading stays with the test.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    // The command line is passed as a writable buffer, since CreateProcessW may modify it.
    EXPECT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &startup, &process));
    // The program holds its own copy by now. With this one closed, the pipe breaks when the
    // program ends, which output() treats as no news.
    CloseHandle(writeEnd);
    CloseHandle(process.hThread);
    m_process = process.hProcess;
}

Launch::~Launch() {
    // Does nothing to a program that has already ended. Termination is not immediate, hence the
    // wait.
    TerminateProcess(m_process, 1);
    WaitForSingleObject(m_process, patienceMilliseconds);
    CloseHandle(m_process);
    CloseHandle(m_pipe);
}

const std::string& Launch::output() {
    DWORD count = 0;
    // Asks how much is there first, as reading from an empty pipe would block until the program
    // prints again.
    if (PeekNamedPipe(m_pipe, nullptr, 0, nullptr, &count, nullptr) && count > 0) {
        std::string news(count, '\0');
        ReadFile(m_pipe, news.data(), count, &count, nullptr);
        m_output.append(news, 0, count);
    }
    return m_output;
}

bool Launch::hasPrinted(const std::string& line) {
    // Compares whole lines: the newline put in front lets the first line match as well, and "up 9"
    // is not found in "up 90".
    return ('\n' + output()).find('\n' + line + '\n') != std::string::npos;
}

testing::AssertionResult Launch::prints(const std::string& line) {
    if (waitUntil([&] { return hasPrinted(line); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "It printed:\n" << output();
}

DWORD Launch::exitCode() {
    // If the time runs out, the code stays STILL_ACTIVE, so a comparison with 0 fails.
    WaitForSingleObject(m_process, patienceMilliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process, &code);
    return code;
}

WindowsHostTest::WindowsHostTest()
    : scratch(std::filesystem::temp_directory_path() / "vumbel_tests" /
              testing::UnitTest::GetInstance()->current_test_info()->name()),
      marker(useApplicationData(scratch)) {}

WindowsHostTest::~WindowsHostTest() {
    // A window left over from this test would receive the next test's launch, so it has to be gone
    // first.
    EXPECT_TRUE(waitUntil([] { return !findRunningInstance(); }));
    std::error_code ignored;
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::filesystem::remove_all(scratch, ignored);
}

std::filesystem::path WindowsHostTest::useApplicationData(const std::filesystem::path& folder) {
    SetEnvironmentVariableW(L"APPDATA", folder.c_str());
    // Folder by folder in the extended form, as only that may be of any length.
    std::wstring path = LR"(\\?\)" + folder.root_name().native();
    // For C:\t this creates \\?\C:\t, then the two folders below it. Failures are ignored, as the
    // upper folders usually exist already.
    for (const auto& name : folder.relative_path() / "Vumbel" / "Vumbel") {
        path += L'\\' + name.native();
        CreateDirectoryW(path.c_str(), nullptr);
    }
    return path + L"\\exam";
}

} // namespace quarn::host
