#pragma once

#include "core/notifier.h"
#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// The frame of a page: its background, a bar on top, and the body in all the space that is left.
struct Scaffold {
    Element appBar;
    Element body;
    /// Floats over the body's bottom right corner.
    Element floatingButton;
    Element bottomBar;
    QColor color;
    /// Lets the body start at the very top, for a transparent bar.
    bool extendBodyBehindAppBar = false;

    StatePtr createState() const;
};

/// Whether the body of a Scaffold has scrolled under its bar. The Scaffold provides it, and the
/// outermost vertical scroller of the body sets it.
class ScrolledUnder : public Observable<bool> {
public:
    /// Holds until the next report, or until `scroller` is gone.
    void report(const QObject& scroller, bool hidesTop);

private:
    QMetaObject::Connection m_scrollerGone;
};

} // namespace quarn
