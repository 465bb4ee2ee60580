#pragma once

#include "app/screens/question/page/shown_page.h"
#include "ui/pictures/picture.h"

namespace quarn {

/// The width of a question's picture card by its height.
inline constexpr double kPictureCardAspect = 945.0 / 630;

/// Fills its space with the page's picture, if it has one. The pictures of the pages that may
/// follow are laid out unseen beneath it, so that they are decoded at this size when they are due.
struct QuestionPicture {
    ShownPage page;
    Fit fit = Fit::fitWidth;
    Callback onTap;

    Element build(Context& context) const;
};

/// The picture on a rounded card; a click shows it as large as the window.
struct QuestionPictureCard {
    ShownPage page;

    Element build(Context& context) const;
};

struct QuestionNoPictureIndicator {
    Element build(Context& context) const;
};

} // namespace quarn
