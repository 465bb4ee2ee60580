/*
 * Holds the launch rules that need no system interface beyond `isFile`: where the profile lies,
 * whether the exam marker is there, and which argument counts as a link.
 */
#include "host/launch.h"

#include "host/system.h"

#include <algorithm>

namespace quarn::host {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSchemeCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Taking `unsigned char` matters: as a negative `char`, a UTF-8 byte such as 0xC3 would count as
// less than 0x20.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

std::filesystem::path profileDirectory(const std::filesystem::path& applicationData) {
    // Company, then product.
    return applicationData / "Vumbel" / "Vumbel";
}

bool hasExamMarker(const std::filesystem::path& applicationData) {
    return !applicationData.empty() && isFile(profileDirectory(applicationData) / "exam");
}

bool isAcceptableLink(std::string_view text) {
    const auto schemeEnd = text.find("://");
    // Finding "://" first proves that the text is not empty, which `front` requires. "://x" then
    // fails because its first character is a colon.
    return schemeEnd != std::string_view::npos && text.size() <= maximumLinkLength &&
           isLetter(text.front()) &&
           std::ranges::all_of(text.substr(0, schemeEnd), isSchemeCharacter) &&
           std::ranges::none_of(text, isControl);
}

std::string findLink(const std::vector<std::string>& arguments) {
    const auto found = std::ranges::find_if(arguments, isAcceptableLink);
    return found == arguments.end() ? std::string() : *found;
}

} // namespace quarn::host
