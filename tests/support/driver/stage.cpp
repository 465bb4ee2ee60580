/*
 * Sets the page, under an anchor and inside a navigator host, as the window's content, at
 * construction and on each `show`.
 */
#include "tests/support/driver/stage.h"

namespace quarn::test {

StageParts::StageParts(QSize size) {
    window.resize(size);
}

Stage::Stage(Element page, QSize size) : StageParts(size), Driver(window, clock) {
    show(std::move(page));
}

Stage& Stage::show(Element page) {
    window.setContent(NavigatorHost{Anchored{&m_page, std::move(page)}, &navigator});
    advance(0ms);
    return *this;
}

} // namespace quarn::test
