#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The signed-in learner with their ticket, and the way to delete the account.
struct ProfileScreen {
    Ref<V2Student> student;

    Element build(Context& context) const;
};

/// The learner's picture or initials; `scale` is that of `AvatarCircle`.
struct CurrentUserProfileAvatar {
    Ref<V2Student> student;
    double scale = 24.0 / 45;

    Element build(Context& context) const;
};

/// First name and surname, each word with one capital.
QString capitalizedName(const V2Student& student);

} // namespace quarn
