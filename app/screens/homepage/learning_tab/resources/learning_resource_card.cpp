/*
 * Shows learning resources as tiles, on a card or on a page, and decides what a tap does. A
 * resource that is just one PDF is downloaded and saved without leaving the page; the others get a
 * screen of their own. Either way the viewing is reported through reportViewing(), which also
 * makes the tiles redraw.
 */
#include "app/screens/homepage/learning_tab/resources/learning_resource_card.h"

#include "app/models/records/learning_resources.h"
#include "app/models/records/media.h"
#include "app/network/api_parser.h"
#include "app/platform/download.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/learning_tab/resources/learning_resource_screen.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/simple_page.h"
#include "app/widgets/quarn_snack_bar.h"
#include "app/widgets/records/resource_icon.h"
#include "intl_extractor/intl.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Null unless the resource is of type "files" with exactly one file whose path ends in ".pdf". The
// ending is looked for in the path of the address, so "a.PDF?v=2" counts as well.
Ref<V2File> singlePdfOf(const V2LearningResource& resource) {
    const List<V2File>& files = resource.content->files;
    const bool isSinglePdf = resource.type->type == "files" && files.size() == 1 &&
                             QUrl(files[0]->url).path().endsWith(".pdf", Qt::CaseInsensitive);
    return isSinglePdf ? files[0] : nullptr;
}

// Expects a resource for which singlePdfOf() finds a file, as open() has checked. The resource is
// taken by value, so it stays alive while the download is awaited.
Task<> savePdf(ApiProvider& api, Platform& platform, Ref<V2LearningResource> resource) {
    const Ref<V2File> file = singlePdfOf(*resource);
    try {
        co_await downloadAndSavePdf(platform, co_await api.parser().getBinary(file->url),
                                    file->name);
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
        // A document that could not be fetched or saved is not reported as viewed.
        co_return;
    }
    // No page was open whose time could be measured, so a fixed second is reported.
    co_await reportViewing(api, resource, 1s);
}

void open(Context& context, const Ref<V2LearningResource>& resource) {
    if (singlePdfOf(*resource)) {
        // Shown before the download starts, because the tap opens no page that would tell the user
        // something is going on.
        showQuarnSnackbar(context, MessageKind::notice, IntlText{"Dokument wird geladen..."});
        launch(savePdf(context.of<ApiProvider>(), context.of<Platform>(), resource));
    } else {
        context.navigator().push(LearningResourceScreen{resource});
    }
}

Element tiles(const List<V2LearningResource>& resources) {
    return Column{{.spacing = 8},
                  each(resources, [](const auto& it) { return LearningResourceCard{it}; })};
}

} // namespace

Element LearningResourceCard::build(Context& context) const {
    // The result is not used; the call subscribes the tile, so that the check mark appears when
    // reportViewing() notifies.
    context.watch<ApiProvider>();
    const QColor ink = context.colors().onPrimary;
    return Pressable{
        .onTap = [&context, resource = resource] { open(context, resource); },
        .radii = 8,
        .ink = ink,
        .accessibility = {.checked = resource->viewed},
        .child =
            Box{.color = context.colors().primary,
                .radii = 8,
                .padding = 8,
                .child =
                    Row{
                        Icon{AppResourceLocalizationStyle::icon(*resource), ink},
                        Gap{4},
                        Expanded{Text{.text = resource->displayName,
                                      .style = TextStyle::bodyBold.withColor(ink),
                                      .maxLines = 1,
                                      .shrinkToFit = true}},
                        Gap{8},
                        Icon{resource->viewed ? Icons::checkCircle : Icons::radioButtonUnchecked,
                             ink},
                    }},
    };
}

Element LearningResourcesCard::build(Context&) const {
    return SimpleCard{.title = intl("Unterlagen"), .child = tiles(resources)};
}

Element LearningResourcesScreen::build(Context&) const {
    return SimplePage{intl("Unterlagen"), tiles(resources)};
}

} // namespace quarn
