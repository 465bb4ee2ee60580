#pragma once

#include "ui/animation/animation.h"

#include <QColor>

class QImage;
class QPainter;

namespace quarn {

/// One moment of a page's coming or going.
struct TransitionFrame {
    /// Runs evenly from 0 (gone) to 1 (in place), and back when closing.
    double progress = 0;
    bool closing = false;
    /// The route was closed before it had fully opened.
    bool interrupted = false;
    /// The navigator's area, in which the painter's coordinates lie, and a picture of the page.
    const Node& area;
    const QImage& page;
};

using Transition = std::function<void(QPainter&, const TransitionFrame&)>;

/// A page or dialog, and how it is to be shown. The functions below make the usual ones.
struct Route {
    Element page;
    /// To recognise the route by, as in `popUntil`.
    QString name;
    /// Whether it hides all beneath it, which then rests.
    bool opaque = true;
    /// The colour that dims what is beneath.
    QColor barrier;
    /// Whether Escape, the back key, and a click beside a route that is not opaque close it.
    bool dismissible = true;
    /// Tells the app bar to offer "close" rather than "back".
    bool fullscreenDialog = false;
    Milliseconds duration = 300ms;
    bool animatesIn = true;
    /// By default the page fades in while it rises a little.
    Transition transition;
    /// Called with true when a transition starts, and with false when the last one has ended.
    std::function<void(bool)> onMoving;
};

Route FadePageRoute(Element page, Curve curve = Curves::easeInOut);
/// The page's background covers what is beneath; then the page fades in while it grows slightly.
Route fadeThroughRoute(Element page);
/// Is there at once, and closes like any page.
Route NoForwardAnimationMaterialPageRoute(Element page);

/// `dialog` is given the whole area, and places itself as `Dialog` does.
Route dialogRoute(Element dialog, bool dismissible = true);
/// `sheet` slides up from the bottom edge, and can be dragged back down.
Route bottomSheetRoute(Element sheet, bool dismissible = true);

} // namespace quarn
