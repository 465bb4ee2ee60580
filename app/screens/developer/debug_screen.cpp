/*
 * Shows a few developer pages beside a drawer that switches between them. Each page is a
 * `Destination` with its id, label, icon and builder function. A choice in the drawer stores just
 * the id; the rebuild then finds the page by it and takes the title from its label.
 */
#include "app/screens/developer/debug_screen.h"

#include "app/screens/developer/border_check_map_widget.h"
#include "app/screens/homepage/home_drawer.h"
#include "app/screens/homepage/logbook_tab/finished_list_screen.h"
#include "app/screens/shared/open_barrier.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/qr_scanner.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element borderPage(Context&) {
    return BorderCheckMapWidget{};
}

Element gatePage(Context& context) {
    // Each scanned text is parsed and starts a task of its own, which the scanner does not wait
    // for.
    const auto open = [&context](const QString& text) {
        launch(openBarrier(context, BarrierQrPayload::parse(text)));
    };
    return Padding{16, Clip{.radii = 16, .child = QrScanner{open}}};
}

Element finishedLogbookPage(Context&) {
    return FinishedListScreen{};
}

// Made anew on each build, so `intl` is asked for the labels every time.
std::vector<Destination> pages() {
    return {
        {"border", intl("Österreich Grenze"), Icon{Icons::map}, {}, borderPage},
        {"gate", intl("Schranken QR Code öffnen"), Icon{Icons::cameraAlt}, {}, gatePage},
        {"finished", intl("L17 Erledigt"), Icon{Icons::flag}, {}, finishedLogbookPage},
    };
}

class DebugState : public State<DebugScreen> {
    Element build() override {
        const std::vector<Destination> all = pages();
        const Destination& shown = destinationOrFirst(all, m_pageId);
        const HomeDrawer drawer{.destinations = all,
                                .selectedId = shown.id,
                                .onSelect = [this](const QString& id) { setState(m_pageId, id); },
                                .showsBrand = false};
        // The id serves as the key, so another page counts as a new component and not as an update
        // of the last one.
        return Scaffold{.appBar = SimpleAppBar{.title = Text{shown.label}},
                        .body = Row{{.cross = Cross::stretch},
                                    drawer,
                                    Expanded{keyed(shown.id, Builder{shown.page})}}};
    }

    // Empty until the first choice, which makes the border page, first in the list, the one shown.
    QString m_pageId;
};

} // namespace

StatePtr DebugScreen::createState() const {
    return std::make_unique<DebugState>();
}

} // namespace quarn
