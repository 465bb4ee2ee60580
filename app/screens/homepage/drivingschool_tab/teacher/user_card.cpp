/*
 * Draws people as cards with a picture, a name and an optional line below. The learner's card only
 * gathers its texts and leaves the drawing to the general card.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/widgets/avatar_circle.h"
#include "core/format.h"
#include "ui/controls/card.h"
#include "ui/kit.h"

namespace quarn {

Element UserCard::build(Context&) const {
    // A subtitle of mere spaces counts as none, so no blank line is left under the name.
    const Column texts{Text{name, {.size = 24, .weight = QFont::Normal, .letterSpacing = -0.5}},
                       when(!subtitle.trimmed().isEmpty(), Text{subtitle})};
    return Card{.radii = 8,
                .padding = 16,
                .child = Row{{.spacing = 16}, flyingAvatar(name, imageUrl, 1.5), Expanded{texts}}};
}

Element StudentCard::build(Context&) const {
    QStringList facts{birthdayText(*student), student->contactPhone};
    // Without this, an unknown birthday would leave a comma in front of the phone number.
    facts.removeAll(QString());
    return UserCard{StudentName::name(*student), pictureUrl(student->edges.profilePicture),
                    facts.join(", ")};
}

Element flyingAvatar(const QString& name, const QString& imageUrl, double scale) {
    const Fitted avatar{.enlarges = true, .child = AvatarCircle{name, imageUrl, scale}};
    // The tag comes from the name alone, so both ends of the flight must pass the same name. A
    // scale of 1.5 gives a side of 67.5.
    return SizedBox{45 * scale, 45 * scale, Hero{"avatar_" + name, avatar}};
}

QString nameOf(const entity::Employee& employee) {
    return employee.firstname + ' ' + employee.surname;
}

QString birthdayText(const entity::Student& student) {
    return student.birthday ? kGermanDayFormat.format(student.birthday->localDate()) : QString();
}

} // namespace quarn
