/*
 * Celebrates the reached distance and leads on to the driving school. The page itself is fixed;
 * only the card of next steps depends on data, as it watches the student and turns the school's
 * contact details into tiles. Each tile gets its own way of opening: phone and WhatsApp go through
 * launchExternalUrl, while mail has a path of its own with a fallback to the clipboard. Confetti
 * starts once, after the layout.
 */
#include "app/screens/homepage/logbook_tab/finished_list_screen.h"

#include "app/models/records/profile.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/widgets/app_confetti.h"
#include "app/widgets/external_links.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/page/base_wave_screen.h"
#include "app/widgets/quarn_snack_bar.h"
#include "intl_extractor/intl.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_button.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarn {
namespace {

class FinishedListState : public State<FinishedListScreen> {
    void init() override {
        // Deferred because init runs before the first build, when the page has not been laid out
        // yet.
        afterLayout([this] { playConfetti(*this); });
    }

    Element build() override {
        const Element content = Column{
            Gap{64},
            Center{QuarnEmoji{"🥳", 150}},
            Gap{96},
            Text{intl("Geschafft!"), TextStyle::headlineLarge.bold(), TextAlign::center},
            Text{intl("Du hast 1000 Kilometer erreicht"), {.size = 18}, TextAlign::center},
            Gap{16},
            nextSteps(),
            Gap{32},
            SimpleButton{.label = intl("Verstanden"), .onTap = [this] { navigator().pop(); }},
            Gap{32},
        };
        return BaseWaveScreen{400, Padding{{16, 0}, MaxWidth{content}}};
    }

    Element nextSteps() {
        const Ref<V2Student>& student = watch<ApiProvider>().student();
        return SimpleCard{
            .title = intl("Nächsten Schritte"),
            .child = Column{
                Text{intl("Setze dich nun mit deiner Fahrschule in Verbindung, um mit deiner "
                          "Ausbildung fortzufahren."),
                     {.height = 1.4}},
                Gap{8},
                when(student, [&] { return contacts(*student->drivingSchool); }),
            }};
    }

    Elements contacts(const V2DrivingSchool& school) {
        return {
            tile(intl("Anrufen"), Icons::phone, school.contactPhone,
                 [this](const QString& number) { launchExternalUrl(*this, "tel:" + number); }),
            tile(intl("Anschreiben"), Icons::chat, school.contactWhatsApp,
                 [this](const QString& number) { launchExternalUrl(*this, whatsAppLink(number)); }),
            tile(intl("E-Mail senden"), Icons::mail, school.contactMail,
                 [this](const QString& address) { writeMail(address); }),
        };
    }

    // Yields an empty element when the school has no such contact, so the column simply has fewer
    // tiles. Only a missing value does that; an empty string would still make a tile.
    Element tile(const QString& title, IconData icon, const std::optional<QString>& value,
                 const std::function<void(const QString&)>& open) const {
        if (!value)
            return {};
        return ListTile{.leading = Icon{icon, colors().primary},
                        .title = title,
                        .subtitle = *value,
                        .onTap = [open, value] { open(*value); },
                        .radii = 12};
    }

    void writeMail(const QString& address) {
        const QString body = getContactMailBody(
            of<ApiProvider>(),
            "Ich habe in meinem Fahrtenbuch 1000 Kilometer erreicht. Bitte um nächsten Termin.");
        // A link that opened ends the matter here. Otherwise the address is put on the clipboard
        // before the message claims so, and the learner can paste it into any mail program.
        if (of<Platform>().opener.openLink(
                mailLink(address, "Fahrtenbuch 1000 Kilometer erreicht", body)))
            return;
        QGuiApplication::clipboard()->setText(address);
        // It follows from a mail program that did not start.
        showQuarnSnackbar(*this, MessageKind::failure, IntlText{"E-Mail Adresse kopiert"});
    }
};

} // namespace

StatePtr FinishedListScreen::createState() const {
    return std::make_unique<FinishedListState>();
}

} // namespace quarn
