#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

class DriveDraft;

/// The fields of the drive form, from the car down to the signatures.
struct DriveFields {
    DriveDraft* draft = nullptr;
    Ref<V2Logbook> logbook;
    bool enabled = true;

    StatePtr createState() const;
};

} // namespace quarn
