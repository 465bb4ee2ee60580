#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// A person's picture and name on a card.
struct UserCard {
    QString name;
    QString imageUrl;
    QString subtitle;

    Element build(Context& context) const;
};

/// The `UserCard` of a learner, with birthday and phone number.
struct StudentCard {
    Ref<entity::Student> student;

    Element build(Context& context) const;
};

/// A person's avatar, which flies from their card to their page.
Element flyingAvatar(const QString& name, const QString& imageUrl, double scale);

QString nameOf(const entity::Employee& employee);
/// "14.05.2008"; empty if it is not known.
QString birthdayText(const entity::Student& student);

} // namespace quarn
