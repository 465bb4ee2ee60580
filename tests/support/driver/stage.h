#pragma once

#include "tests/support/driver/driver.h"
#include "ui/navigation/navigator.h"

namespace quarn::test {

/// What a Stage is made of; a base of its own, so that it exists before the Driver.
struct StageParts {
    explicit StageParts(QSize size);

    ManualClock clock;
    Navigator navigator;
    RootWidget window;
};

/// A window with a manual clock and a navigator, to test elements without the application.
/// Declare what the elements refer to before the Stage, so that it outlives them.
class Stage : public StageParts, public Driver {
public:
    explicit Stage(Element page = {}, QSize size = {800, 600});

    /// Makes `page` the first page. What matches the page before keeps its state.
    Stage& show(Element page);
    /// A context on the first page, as for `showDialog`.
    Context& context() const { return *m_page; }

private:
    Anchor m_page;
};

} // namespace quarn::test
