#include "core/held_for_file.h"

#include <algorithm>

namespace quarn {
namespace {

/// Only the UI thread makes, asks and destroys holders.
std::vector<HeldForFile*>& holders() {
    static std::vector<HeldForFile*> all;
    return all;
}

} // namespace

HeldForFile::HeldForFile(Content content) : m_content(content) {
    holders().push_back(this);
}

HeldForFile::~HeldForFile() {
    std::erase(holders(), this);
}

std::vector<const HeldForFile*> writeAllHeld() {
    std::vector<const HeldForFile*> refused;
    // A copy: writing may make or end a holder.
    for (HeldForFile* const holder : std::vector(holders())) {
        if (std::ranges::find(holders(), holder) != holders().end() && !holder->writeHeld())
            refused.push_back(holder);
    }
    return refused;
}

} // namespace quarn
