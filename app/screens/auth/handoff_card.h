#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The QR code by which the signed-in phone app hands its sign-in to this computer. The channel is
/// open for as long as the card exists.
struct HandoffCard {
    StatePtr createState() const;
};

} // namespace quarn
