#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

#include <variant>

namespace quarn {

using Person = std::variant<Ref<entity::Employee>, Ref<entity::Student>>;

/// A person's row in the search.
struct PeopleSearchTileForSections {
    Person person;
    Callback onTap;

    Element build(Context& context) const;
};

/// The headings over the colleagues and over the learners.
struct ContactEmployeeHeading {
    Element build(Context& context) const;
};

struct ContactStudentHeading {
    Element build(Context& context) const;
};

} // namespace quarn
