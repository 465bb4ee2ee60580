#pragma once

#include "ui/tree/element.h"

namespace quarn {

struct V2Image;

/// A logo that is hardly wider than high has no room for a name.
bool isEmblem(const V2Image& logo);

/// The edition's banner or logo, else the product's.
struct EditionBrand {
    double height = 32;

    Element build(Context& context) const;
};

/// The brand, as the title of a bar: the school's logo if it has one and the user wants the
/// school's look, else the `EditionBrand`.
struct DynamicWhitelabelAppBar {
    double height = 32;

    Element build(Context& context) const;
};

} // namespace quarn
