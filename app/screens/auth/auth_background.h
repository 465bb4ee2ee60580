#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The frame of the sign-in pages: the school's colour, the logo, and the way back.
struct AuthBackground {
    Elements children;
    double contentWidth = 480;
    /// Lets the content fade in, one child after another.
    bool firstBuild = false;

    Element build(Context& context) const;
};

/// The white sheet on which a sign-in page holds its content.
struct AuthCard {
    Element child;

    Element build(Context& context) const;
};

/// The filled button of a sign-in page. While `busy` it spins and takes no press.
struct AuthButton {
    QString label;
    Callback onTap;
    bool busy = false;
    bool autofocus = false;
    /// It binds something: see `Pressable::commits`.
    bool commits = false;

    Element build(Context& context) const;
};

/// A column whose children fade and rise in one after another.
struct StaggeredFadeIn {
    Elements children;
    double spacing = 16;

    Element build(Context& context) const;
};

} // namespace quarn
