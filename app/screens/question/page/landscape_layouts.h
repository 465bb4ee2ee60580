#pragma once

#include "app/screens/question/page/shown_page.h"
#include "ui/tree/element.h"

namespace quarn {

/// The picture beside the question, or above it in a window that is tall rather than wide.
struct DesktopLayout {
    ShownPage page;
    bool stacked = false;

    Element build(Context& context) const;
};

/// For low windows: the question moves under the picture, to leave the answers the whole height.
struct PhoneLayout {
    ShownPage page;

    Element build(Context& context) const;
};

} // namespace quarn
