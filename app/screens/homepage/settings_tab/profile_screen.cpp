/*
 * Builds the page of the signed-in learner, from the large avatar and the name down to the tile
 * that begins deleting the account. The avatar gets its name tidied by capitalizedName, while the
 * headline shows first name and surname as the record holds them.
 */
#include "app/screens/homepage/settings_tab/profile_screen.h"

#include "app/models/records/media.h"
#include "app/models/records/profile.h"
#include "app/screens/homepage/drivingschool_tab/ticket/ticket_card.h"
#include "app/screens/homepage/settings_tab/account_deletion.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/page/simple_page.h"
#include "intl_extractor/intl.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

QString capitalizeWords(const QString& text) {
    // simplified() trims the ends and folds each run of white space into one blank, so no empty
    // word arises between two names: " anna  MARIA" becomes "Anna Maria". Empty text stays empty,
    // since left(1) and mid(1) of an empty word are empty too.
    QStringList words = text.simplified().toLower().split(' ');
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1);
    return words.join(' ');
}

} // namespace

QString capitalizedName(const V2Student& student) {
    return capitalizeWords(student.firstname + ' ' + student.surname);
}

Element CurrentUserProfileAvatar::build(Context&) const {
    // profilePicture may be null. The avatar then gets an empty URL and has just the name to draw
    // from.
    return AvatarCircle{capitalizedName(*student),
                        student->profilePicture ? student->profilePicture->url : QString(), scale};
}

Element ProfileScreen::build(Context& context) const {
    return SimplePage{intl("Benutzer"),
                      Column{
                          {.spacing = 16},
                          Center{Hero{"avatar", CurrentUserProfileAvatar{student, 3}}},
                          Text{student->firstname + ' ' + student->surname,
                               TextStyle::headlineMedium, TextAlign::center},
                          TicketCard{student},
                          ListTile{.leading = Icons::deleteForever,
                                   .title = intl("Account löschen"),
                                   .subtitle = intl("Lösche dein Benutzerkonto permanent"),
                                   .onTap = [&context] { startAccountDeletion(context); },
                                   .foreground = context.colors().error,
                                   .radii = 12},
                      }};
}

} // namespace quarn
