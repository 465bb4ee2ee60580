#pragma once

#include "app/models/records/fwd.h"

namespace quarn::StudentName {

QString name(const entity::Student& student);

/// "Street 4, 1010 Wien" with whatever of it is known, or nothing.
std::optional<QString> address(const entity::Student& student);

} // namespace quarn::StudentName
