/*
 * Turns the API provider's learner into a QR code, either inside an unfolding list entry or on a
 * page of its own. Both watch the provider, so they follow a change of learner, and both have a
 * text to show while there is none. The page encodes the learner's id; the entry does so only if
 * the record brings no code.
 */
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"

#include "app/models/qr_code_codec.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/qr_code.h"
#include "intl_extractor/intl.h"
#include "ui/controls/expansion_tile.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

QString identityPayload(const V2Student& student) {
    return QrCodeCodec::identity().encode(student.id);
}

/// Never higher than a page has room for, since a code that is cut off cannot be scanned.
Element roundedCode(Context& context, const QString& data) {
    // A QR code is square, so capping its width caps its height too. If a bar were 50 high, a
    // window of 600 would leave 600 - 2 * 50 = 500.
    const double room = context.windowSize().height() - 2 * SimpleAppBar::kHeight;
    return MaxWidth{Clip{.radii = 8, .child = QrCode{data}}, room};
}

} // namespace

Element IdentityCode::build(Context& context) const {
    return MaxWidth{Column{{.spacing = 4},
                           roundedCode(context, data),
                           Text{intl("Bei Aufforderung bitte kurz herzeigen"),
                                {.size = 12, .height = 1.1},
                                TextAlign::center}},
                    320};
}

Element QrCodeExpandableTile::build(Context& context) const {
    // Stays as it is without a learner, so the entry can still be unfolded and says why it has no
    // code.
    Element content = Padding{16, Text{intl("Konnte keinen QR-Code erzeugen")}};
    if (const Ref<V2Student>& student = context.watch<ApiProvider>().student()) {
        // The code from the record wins, but the payload from the id is worked out in either case,
        // being an argument of `value_or`.
        const QString data = student->identificationQrCode.value_or(identityPayload(*student));
        content = Column{Padding{{16, 0, 16, 4}, IdentityCode{data}},
                         Divider{.thickness = 2, .color = color}};
    }
    return ExpansionTile{
        .leading = Icons::qrCode, .title = intl("Mein Fahrschulausweis"), .child = content};
}

Element MyQrCodeTab::build(Context& context) const {
    const Ref<V2Student>& student = context.watch<ApiProvider>().student();
    // Must come before the content below, which dereferences `student`.
    if (!student)
        return ErrorScreen{"qr code content is null"};
    const Column content{
        {.spacing = 16},
        SimpleCard{.radii = 8, .child = roundedCode(context, identityPayload(*student))},
        Padding{{16, 0},
                Text{intl("Zeige bei Aufforderungen diesen QR-Code deinen Lehrer oder deiner "
                          "Fahrschule, damit man dich direkt im System zuordnen kann."),
                     TextStyle::bodyLarge, TextAlign::center}},
    };
    return Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Mein QR-Code")}},
                    .body = ScrollView{.padding = 16, .child = MaxWidth{content, 448}}};
}

} // namespace quarn
