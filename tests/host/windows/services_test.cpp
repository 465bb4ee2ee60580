/*
 * Tries the Windows services against the real system: the user's credentials and registry, the
 * thread's power requests and programs of the system folder. What a test stores there outlives the
 * process, so each one removes its own entries at the end.
 */
#include "app/platform/windows/win32_services.h"
#include "core/preferences/windows/credential_manager.h"
#include "host/windows/theme_setting.h"
#include "tests/host/windows/launch.h"

namespace quarn::win32 {
namespace {

// A null `name` reads the key's default value. `nullopt` stands for a missing value, one that is
// no string and one that does not fit the buffer; an empty string is a value.
std::optional<std::wstring> userValue(const wchar_t* key, const wchar_t* name) {
    wchar_t text[MAX_PATH];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text, &size))
        return std::nullopt;
    return text;
}

TEST(CredentialManager, KeepsASecretOf2000BytesUntilItIsRemoved) {
    const std::wstring name = L"Vumbel tests/auth_token";
    // The bytes run from 0 to 250 over and over, so the secret contains nulls and is not valid
    // UTF-8. Storing it as text would cut or change it.
    std::string secret;
    for (int i = 0; i < 2000; ++i)
        secret += static_cast<char>(i % 251);

    writeCredential(name, "replaced");
    writeCredential(name, secret);
    EXPECT_EQ(readCredential(name), secret);

    removeCredential(name);
    EXPECT_EQ(readCredential(name), std::nullopt);
    // Removing what is already gone is no error.
    EXPECT_NO_THROW(removeCredential(name));
}

TEST(CredentialManager, TellsAnEmptySecretFromAMissingOne) {
    const std::wstring name = L"Vumbel tests/exam_password";
    writeCredential(name, "");
    EXPECT_EQ(readCredential(name), "");
    removeCredential(name);
}

TEST(Win32Services, BindsASchemeWithProgramAndLinkInQuotes) {
    ASSERT_TRUE(registerUrlScheme(L"quarn-test", LR"(C:\Fahrschule Süd\vumbel.exe)"));
    EXPECT_EQ(userValue(LR"(Software\Classes\quarn-test)", L"URL Protocol"), L"");
    // The path has a space in it, so without the quotes it could be split into two arguments.
    EXPECT_EQ(userValue(LR"(Software\Classes\quarn-test\shell\open\command)", nullptr),
              LR"("C:\Fahrschule Süd\vumbel.exe" "%1")");
    RegDeleteTreeW(HKEY_CURRENT_USER, LR"(Software\Classes\quarn-test)");
}

TEST(Win32Services, KeepsTheDisplayAwakeUntilToldOtherwise) {
    // The only way to read the state is to replace it.
    setKeepAwake(true);
    // The call returns the thread's previous state and sets a new one. It asks for the display
    // again so that `setKeepAwake(false)` has a request to clear.
    EXPECT_TRUE(SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED) & ES_DISPLAY_REQUIRED);
    setKeepAwake(false);
    EXPECT_FALSE(SetThreadExecutionState(ES_CONTINUOUS) & ES_DISPLAY_REQUIRED);
}

// `logOff` itself would end the session of whoever runs these tests on Windows.
TEST(Win32Services, RunsProgramsOfTheSystemFolderOnlyAndGivesTheirExitCode) {
    EXPECT_EQ(runSystemProgram(L"cmd.exe", L"/c exit"), 0u);
    EXPECT_EQ(runSystemProgram(L"cmd.exe", L"/c exit 1190"), 1190u);
    // The program exists, but not in the system folder. It gives `nullopt`, since any number could
    // be an exit code.
    EXPECT_EQ(runSystemProgram(L"vumbel.exe", L""), std::nullopt);
}

TEST(Win32Services, ReadsTheThemeSetting) {
    // A scratch key stands in for the user's own.
    HKEY scratch = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Vumbel tests", &scratch);
    const wchar_t* key = LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)";
    // From here on this process finds its `HKEY_CURRENT_USER` under the scratch key, where the
    // setting is missing at first.
    RegOverridePredefKey(HKEY_CURRENT_USER, scratch);
    EXPECT_EQ(appsUseDarkTheme(), std::nullopt);
    for (const DWORD light : {0, 1}) {
        RegSetKeyValueW(scratch, key, L"AppsUseLightTheme", REG_DWORD, &light, sizeof light);
        EXPECT_EQ(appsUseDarkTheme(), light == 0);
    }
    // The real key has to be back before the deletion below, whose path starts from it.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(scratch);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Vumbel tests");
}

} // namespace
} // namespace quarn::win32
