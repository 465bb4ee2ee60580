#pragma once

#include "ui/scroll/scroll_controller.h"
#include "ui/tree/component.h"

namespace quarn {

/// A page with something floating at its bottom, such as a button, that keeps out of the way of
/// the page where it starts. While the page's list lies within `showAfter` of its start and a
/// control of the page shows where the float would be, or `waitsAtStart` asks for it, the float
/// waits out of sight below the edge. It slides in once the list has been scrolled further, or as
/// soon as nothing that can be used lies there. Waiting or not, the list keeps the room at its end
/// that the float calls for, so that its end can always be scrolled clear of it: no float waits
/// for ever. A float that shows over a control of the list has the page end above it; a page too
/// low for that has it give way wherever a control lies beneath it. A control is anything that Tab
/// reaches or that a press acts on at once, such as a drawing pad; a page without a list always
/// ends above a float that would lie over one. However it waits, Tab still reaches it, and brings
/// it in; while it holds the focus, the page ends above it.
struct ParkedFloat {
    Element page;
    /// Nothing floats while it is empty.
    Element child;
    /// The page's list. Without one, the float follows the vertical scroll view beneath it;
    /// where none lies there, nothing can bring its place clear, and it shows.
    ScrollController* scroll = nullptr;
    /// As on a small screen, where the float would hide much of the page.
    bool waitsAtStart = false;
    double showAfter = 300;
    /// Between the float and the edges of the page; the float is given `height`. Without `left`
    /// or `height`, it takes its own width or height.
    std::optional<double> left = 20;
    double right = 20, bottom = 16;
    std::optional<double> height = 48;

    StatePtr createState() const;
};

} // namespace quarn
