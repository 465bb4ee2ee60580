#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// Adds a car or, given one, edits or deletes it.
struct CarPersistScreen {
    Ref<V2LogbookCar> car;

    StatePtr createState() const;
};

/// The same fields as a dialog, for the drive form and the first steps.
struct CarPersistDialog {
    Ref<V2LogbookCar> car;
    std::function<void(const Ref<V2LogbookCar>&)> onSaved;

    StatePtr createState() const;
};

} // namespace quarn
