#pragma once

#include "ui/input/focus.h"

namespace quarn {

/// Puts a Qt widget into the tree. It fills the width, and is as high as `height` says, else as
/// its size hint, unless the constraints decide. It is clipped, faded and covered like any other
/// element, and keeps the keyboard, input methods and accessibility of a widget. Keys that it
/// ignores travel up the tree.
struct Hosted {
    /// Called once; the tree owns the widget.
    std::function<QWidget*()> create;
    /// Called after `create` and on every rebuild.
    std::function<void(QWidget&)> configure;
    /// The height for a given width. Rebuild when its answer changes.
    std::function<double(QWidget&, double width)> height;
    /// For a widget that must draw itself, such as a web view. It is cut off only by rectangles,
    /// and replaced by a still picture while anything covers it.
    bool native = false;
    bool autofocus = false;
    FocusHandle* focus = nullptr;

    NodePtr createNode() const;
};

} // namespace quarn
