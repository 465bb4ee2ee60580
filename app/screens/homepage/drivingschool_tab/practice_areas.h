#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// The list of the places where the school's learners may practise.
struct PracticeAreas {
    static void showPracticeAreaDetails(Context& context, const Ref<V2PracticeArea>& area);

    Element build(Context& context) const;
};

struct PracticeAreaSheetContent {
    Ref<V2PracticeArea> area;

    Element build(Context& context) const;
};

/// A map for coordinates; for a link or a postal address, a row that opens it.
struct PracticeAreaLocation {
    QString location;

    Element build(Context& context) const;
};

} // namespace quarn
