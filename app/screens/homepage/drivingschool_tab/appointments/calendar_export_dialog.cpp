#include "app/screens/homepage/drivingschool_tab/appointments/calendar_export_dialog.h"

#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/external_links.h"
#include "app/widgets/page/error_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/kit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace quarn {
namespace {

/// Always on the first backend, since the link outlasts any failover.
QString feedLink(const V2Student& student) {
    QString base = Settings::baseUrl.value().section(';', 0, 0).trimmed();
    if (base.endsWith('/'))
        base.chop(1);
    const QString code = student.ticket ? student.ticket->code : QString();
    return base + "/calendar/" + QString::fromLatin1(QUrl::toPercentEncoding(code));
}

Element link(const QString& text, const QColor& color, Callback onTap) {
    return Pressable{
        .onTap = std::move(onTap),
        .radii = 4,
        .accessibility = {.role = Role::link},
        .child = Padding{
            {0, 6},
            Text{.text = text, .style = {.color = color, .underline = true}, .maxLines = 1}}};
}

Element helpLink(Context& context, const QString& text, const Setting& address) {
    const QColor blue = argb(context.theme().isLight() ? 0xFF1565C0 : 0xFF90CAF9);
    return link(text, blue, [&context, address] { launchExternalUrl(context, address.value()); });
}

} // namespace

Element CalendarExportDialog::build(Context& context) const {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    if (!student)
        return Dialog{.kind = MessageKind::failure, .child = ErrorCard{"student is null"}};

    const QString feed = feedLink(*student);
    const Callback copy = [feed] { QGuiApplication::clipboard()->setText(feed); };
    const QColor primary = context.colors().primary;
    return AlertDialog{
        .kind = MessageKind::notice,
        .title = intl("Kalender exportieren"),
        .content =
            Column{
                {.cross = Cross::start},
                Text{intl("Du kannst diesen Link in deinem Kalender hinzufügen, dann werden deine "
                          "Termine immer aktualisiert.")},
                Gap{8},
                helpLink(context, intl("Anleitung für Google Kalendar"),
                         Settings::googleCalendarHelpUrl),
                helpLink(context, intl("Anleitung für Apple Kalender"),
                         Settings::appleCalendarHelpUrl),
                helpLink(context, intl("Anleitung für Outlook"), Settings::outlookCalendarHelpUrl),
                Gap{8},
                Row{{.spacing = 4},
                    Flexible{link(feed, primary, copy)},
                    IconButton{.icon = Icons::contentCopy,
                               .tooltip = intl("Kopieren"),
                               .onTap = copy,
                               .color = primary,
                               .iconSize = 15}},
            },
        .actions = {TextButton{.label = intl("Schließen"), .onTap = closeThen(context)}},
    };
}

} // namespace quarn
