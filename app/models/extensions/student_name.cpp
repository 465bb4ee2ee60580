#include "app/models/extensions/student_name.h"

#include "app/models/records/student_entities.h"

namespace quarn::StudentName {

namespace {

using OptionalText = std::optional<QString>;

OptionalText join(const OptionalText& first, const char* separator, const OptionalText& second) {
    if (first && second)
        return *first + separator + *second;
    return first ? first : second;
}

} // namespace

QString name(const entity::Student& student) {
    return student.firstname + ' ' + student.surname;
}

OptionalText address(const entity::Student& student) {
    const OptionalText street =
        student.street ? join(student.street, " ", student.apartmentNumber) : std::nullopt;
    return join(street, ", ", join(student.postalCode, " ", student.city));
}

} // namespace quarn::StudentName
