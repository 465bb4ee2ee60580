/*
 * Shows a newcomer the three steps to a first drive as buttons in a card. Each step counts as done
 * as soon as the logbook holds one record of its kind, so no progress is stored anywhere. The card
 * watches the ApiProvider to follow what the dialogs add, and leaves the third step to the
 * callback of its owner.
 */
#include "app/screens/homepage/logbook_tab/list/logbook_initial_guide_card.h"

#include "app/models/records/logbook.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/manage/car_editing.h"
#include "app/screens/homepage/logbook_tab/manage/companion_persist_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// A finished step changes only its icon and colour. It keeps its onTap, so a second car or
// companion can be added from here too.
Element step(const Theme& theme, const QString& label, IconData icon, bool done, Callback onTap) {
    return TextButton{.label = label,
                      .icon = done ? Icons::check : icon,
                      .onTap = std::move(onTap),
                      .foreground = done ? theme.legible(Colors::green) : QColor()};
}

} // namespace

Element LogbookInitialGuideCard::build(Context& context) const {
    const Ref<V2Logbook>& logbook = context.watch<ApiProvider>().logbook();
    if (!logbook)
        return {};
    // The numbers only suggest an order: no step waits for the one before it.
    const Element steps = Column{
        {.cross = Cross::start},
        Text{intl("Im Fahrtenbuch kannst du all deine Fahrten für deinen Führerschein "
                  "protokollieren. Diese werden automatisch und sicher bei deiner Fahrschule "
                  "gespeichert, damit du dich aufs Fahren konzentrieren kannst.")},
        Gap{8},
        step(context.theme(), intl("1. Auto hinzufügen"), Icons::directionsCar,
             !logbook->cars.isEmpty(), [&context] { showDialog(context, CarPersistDialog{}); }),
        step(context.theme(), intl("2. Begleiter hinzufügen"), Icons::personAdd,
             !logbook->companions.isEmpty(),
             [&context] { showDialog(context, CompanionPersistDialog{}); }),
        step(context.theme(), intl("3. Erste Fahrt aufzeichnen"), Icons::edit,
             !logbook->entries.isEmpty(), onNewDrive),
    };
    return ScrollView{
        .padding = 16,
        .child = MaxWidth{SimpleCard{.title = intl("Die ersten Schritte"), .child = steps}}};
}

} // namespace quarn
