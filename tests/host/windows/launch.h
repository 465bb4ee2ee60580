#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace quarn::host {

/// False if `condition` has not come to hold after a generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Left, top, width and height on the screen.
using Bounds = std::array<LONG, 4>;
Bounds boundsOf(HWND window);

/// One launch of vumbel.exe, with all that it has printed. It is ended with this object.
class Launch {
public:
    /// `arguments` are as on a command line. By default the program is the one beside the tests.
    explicit Launch(const std::wstring& arguments = {}, std::filesystem::path folder = {});
    Launch(const Launch&) = delete;
    ~Launch();

    const std::string& output();
    bool hasPrinted(const std::string& line);
    /// Waits for the line.
    testing::AssertionResult prints(const std::string& line);
    /// Waits for the end.
    DWORD exitCode();
    bool hasEnded() const { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }

private:
    HANDLE m_process = nullptr;
    HANDLE m_pipe = nullptr;
    std::string m_output;
};

/// Gives each test an empty folder as the user's application data.
class WindowsHostTest : public testing::Test {
protected:
    WindowsHostTest();
    ~WindowsHostTest() override;

    /// Points the environment at `folder` and creates the profile in it; returns the marker's path.
    static std::filesystem::path useApplicationData(const std::filesystem::path& folder);

    std::filesystem::path scratch;
    std::filesystem::path marker;
};

} // namespace quarn::host
