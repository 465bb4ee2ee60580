#pragma once

#include "app/provider/help.h"
#include "ui/tree/component.h"

namespace quarn {

/// The searchable list of the help articles that are offered to this kind of reader.
struct HelpScreen {
    HelpArticleViewType viewType = HelpArticleViewType::signedIn;

    StatePtr createState() const;
};

} // namespace quarn
