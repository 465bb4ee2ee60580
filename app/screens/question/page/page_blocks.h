#pragma once

#include "app/screens/question/page/shown_page.h"
#include "ui/tree/element.h"

// The blocks that the layouts of a question page arrange, each in its own way.
namespace quarn {

/// The question with its heading, its hint and its loudspeaker.
struct QuestionBlock {
    ShownPage page;

    Element build(Context& context) const;
};

struct AnswerList {
    ShownPage page;

    Element build(Context& context) const;
};

/// Skips, checks or goes on, whichever is due.
struct MainButton {
    ShownPage page;

    Element build(Context& context) const;
};

/// The hint, once the page is revealed. It keeps its place before, so that nothing jumps.
struct Explanation {
    ShownPage page;

    Element build(Context& context) const;
};

/// `child` between the buttons that turn the page, which count the pages before and after it.
struct PageNavigation {
    ShownPage page;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
