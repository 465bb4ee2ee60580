/*
 * Builds the frame of a page as a column of bar, body and bottom bar over a background. Where the
 * body extends behind the bar, the bar moves out of the column into a layer over the body; the two
 * opposite conditions keep it in exactly one place. Below it all, a `ScrolledUnder` is provided
 * for a scroller to report to.
 */
#include "ui/layout/scaffold.h"

#include "ui/basic/box.h"
#include "ui/layout/flex.h"
#include "ui/layout/stack.h"
#include "ui/scroll/parked_float.h"
#include "ui/theme/theme.h"
#include "ui/tree/component.h"

namespace quarn {
namespace {

class ScaffoldState : public State<Scaffold> {
    Element build() override {
        const Scaffold& page = props();
        const bool barFloats = page.extendBodyBehindAppBar;
        // The floating button keeps out of the way of the page as it opens, as every floating
        // button does: it waits while a control lies beneath it.
        const Element middle =
            ParkedFloat{.page = Stack{{.expand = true},
                                      page.body,
                                      when(barFloats, Positioned{.left = 0,
                                                                 .top = 0,
                                                                 .right = 0,
                                                                 .child = page.appBar,
                                                                 .covers = true})},
                        .child = page.floatingButton,
                        .left = {},
                        .right = 16,
                        .bottom = 16,
                        .height = {}};
        return Provide<ScrolledUnder>{
            &m_scrolledUnder,
            Box{.width = kInfinite,
                .height = kInfinite,
                .color = colorOr(page.color, theme().scaffoldColor()),
                .child = Column{when(!barFloats, page.appBar), Expanded{middle}, page.bottomBar}}};
    }

    // Belongs to the state, so the address handed out in `build` stays the same from one build to
    // the next.
    ScrolledUnder m_scrolledUnder;
};

} // namespace

void ScrolledUnder::report(const QObject& scroller, bool hidesTop) {
    // Otherwise the end of an earlier scroller would reset what a later one has reported. On the
    // first report there is no connection yet, and this does nothing.
    disconnect(m_scrollerGone);
    m_scrollerGone = connect(&scroller, &QObject::destroyed, this, [this] { set(false); });
    set(hidesTop);
}

StatePtr Scaffold::createState() const {
    return std::make_unique<ScaffoldState>();
}

} // namespace quarn
