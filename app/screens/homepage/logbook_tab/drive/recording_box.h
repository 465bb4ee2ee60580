#pragma once

#include "ui/tree/component.h"

namespace quarn {

class DriveDraft;

/// The live map of a new drive with the button that records it. The recording lives as long as
/// this does, and each stop writes its distance and places into the draft.
struct RecordingBox {
    DriveDraft* draft = nullptr;

    StatePtr createState() const;
};

} // namespace quarn
