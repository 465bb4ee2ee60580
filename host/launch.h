#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the hosts for Windows and Linux decide alike about a launch.
namespace quarn::host {

enum ExitCode { ExitSuccess = 0, ExitFailure = 1 };

/// Also the kiosk's title: a second launch finds the running window by it.
inline constexpr char windowTitle[] = "Vumbel";
inline constexpr int windowWidth = 1280;
inline constexpr int windowHeight = 720;

/// In bytes; room for more than a thousand question numbers.
inline constexpr std::size_t maximumLinkLength = 8192;

/// The application-support directory within the user's folder for application data.
std::filesystem::path profileDirectory(const std::filesystem::path& applicationData);

/// Whether an administrator has made this PC an exam kiosk. Anything but a directory counts as
/// the marker; an empty `applicationData` has none.
bool hasExamMarker(const std::filesystem::path& applicationData);

/// Whether `text` has the form "scheme://…", a sane length and no control characters. What the
/// link means is the application's business.
bool isAcceptableLink(std::string_view text);

/// The first argument that is an acceptable link, or empty.
std::string findLink(const std::vector<std::string>& arguments);

} // namespace quarn::host
