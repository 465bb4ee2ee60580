/*
 * Shows one learning resource in the form its type asks for, and measures how long it is looked
 * at. init() starts the clock, marks the resource as viewed and begins to load its pictures ahead;
 * dispose() reports the time through reportViewing(), which the tile of a single PDF uses too. The
 * resource is a shared record, so the mark set here is seen wherever else it is shown.
 */
#include "app/screens/homepage/learning_tab/resources/learning_resource_screen.h"

#include "app/models/records/learning_resources.h"
#include "app/models/records/media.h"
#include "app/models/records/profile.h"
#include "app/platform/platform.h"
#include "app/platform/window_frame.h"
#include "app/provider/api_provider.h"
#include "app/screens/help/markdown_source.h"
#include "app/screens/help/quarn_markdown_widget.h"
#include "app/screens/homepage/logbook_tab/map/map_motion.h"
#include "app/widgets/external_links.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/page/simple_page.h"
#include "app/widgets/pictures/photo_gallery.h"
#include "app/widgets/records/resource_icon.h"
#include "app/widgets/video/video_screen.h"
#include "core/format.h"
#include "core/log.h"
#include "core/web_address.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/controls/empty_view.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"
#include "ui/pictures/image_cache.h"

#include <QRegularExpression>

namespace quarn {
namespace {

/// The time for which the window has not been minimised since this was made.
class ActiveScreenTime : public QObject {
public:
    // The window must outlive this object, whose lambda holds a reference to it.
    explicit ActiveScreenTime(const Observable<WindowState>& window) {
        // Runs at each change of the window state and closes the stretch of time so far. Opened at
        // 10 s, minimised at 25 s, restored at 40 s: at 50 s the total is 15 + 10 = 25 s.
        const auto follow = [this, &window] {
            // Has to come before `m_since` changes, as total() still needs the old start.
            m_accumulated = total();
            m_since = window.value() == WindowState::minimized
                          ? std::nullopt
                          : std::optional(Clock::current().elapsed());
        };
        window.listen(this, follow);
        // Starts the count for the state the window is in now, without waiting for a change.
        follow();
    }

    Milliseconds total() const {
        return m_accumulated + (m_since ? Clock::current().elapsed() - *m_since : 0ms);
    }

private:
    Milliseconds m_accumulated{};
    // Start of the running stretch; empty while the window is minimised, when total() stands
    // still.
    std::optional<Milliseconds> m_since;
};

// The addresses for preloading and for the gallery. Types other than "images" and "markdown" give
// an empty list.
QStringList pictureAddressesOf(const V2LearningResource& resource) {
    // Matches a Markdown picture and captures its address. The lazy `.*?` keeps two pictures on
    // one line apart, so "![a](p.png) ![b](q.png)" yields both.
    static const QRegularExpression picture(R"(!\[.*?\]\((.*?)\))");
    QStringList addresses;
    if (resource.type->type == "images") {
        for (const auto& image : resource.content->images)
            addresses.append(image->url);
    } else if (resource.type->type == "markdown" && resource.content->markdown) {
        for (const auto& match : picture.globalMatch(resource.content->markdown->content)) {
            const QUrl url(match.captured(1));
            // Picture syntax can also hold videos, which are left out here, as are targets that
            // are no web address. The query of the rest is cut off.
            if (isWebAddress(url) && !url.path().endsWith(".mp4", Qt::CaseInsensitive))
                addresses.append(url.adjusted(QUrl::RemoveQuery).toString(QUrl::FullyEncoded));
        }
    }
    return addresses;
}

Element titled(const QString& title, const Element& body) {
    return Scaffold{.appBar = SimpleAppBar{.title = Text{title}}, .body = body};
}

class LearningResourceScreenState : public State<LearningResourceScreen> {
    void init() override {
        // Built in place, since a QObject can be neither copied nor moved.
        m_time.emplace(of<Platform>().windowFrame.state());
        resource().viewed = true;
        launch(preloadPictures());
    }

    void dispose() override {
        // Passes the resource and the finished number, not the state, which is about to go away
        // while the report is still under way.
        launch(reportViewing(of<ApiProvider>(), props().resource, m_time->total()));
    }

    Element build() override {
        const QString& kind = resource().type->type;
        const V2LearningResourceContent& content = *resource().content;
        const QString& title = resource().displayName;
        // Each form needs both the right type and content to go with it; a resource that lacks
        // either falls through to the empty view at the end.
        if (kind == "images" && !content.images.isEmpty())
            return PhotoGallery{.images = pictureAddressesOf(resource()), .title = title};
        if (kind == "video" && content.video)
            return VideoScreen{title, content.video};
        if (kind == "files" && !content.files.isEmpty())
            return SimplePage{title, files(content.files)};
        if (kind == "markdown" && content.markdown)
            return titled(title, markdown(*content.markdown));

        // Files and images get this far only with an empty list, so there is nothing in them. A
        // video or text that is missing, or an unknown type, is something that cannot be shown.
        const bool isEmpty = kind == "files" || kind == "images";
        return titled(title, Center{EmptyView{AppResourceLocalizationStyle::icon(resource()),
                                              isEmpty ? intl("Kein Inhalt")
                                                      : intl("Kann Inhalt nicht anzeigen")}});
    }

    Element files(const List<V2File>& files) {
        const QColor ink = colors().onSurface;
        const double opacity = readableOpacity(ink, theme().cardColor(), 0.54);
        const TextStyle sizeStyle{.color = withOpacity(ink, opacity), .size = 10};
        const auto tile = [this, sizeStyle](const Ref<V2File>& file) {
            return Card{.radii = 8,
                        .child =
                            ListTile{.leading = QuarnEmoji{"📄", 32},
                                     .title = file->name,
                                     .subtitle = Text{formatBytes(file->size, 0), sizeStyle},
                                     .onTap = [this, file] { openWebAddress(*this, file->url); },
                                     .radii = 8}};
        };
        return Column{{.spacing = 8}, each(files, tile)};
    }

    Element markdown(const V2LearningResourceMarkdownContent& text) {
        if (!text.splitByHeaderLevels)
            return QuarnMarkdownWidget{text.content};
        // Text without a heading, such as an introduction, stands directly in the list; a section
        // with one becomes a tile that opens it as a page.
        const auto entry = [this](const MarkdownSection& section) -> Element {
            if (!section.heading)
                return QuarnMarkdownWidget{section.content, false};
            const Element page = titled(*section.heading, QuarnMarkdownWidget{section.content});
            return ListTile{.title = *section.heading,
                            .trailing = Icons::arrowForward,
                            .onTap = [this, page] { navigator().push(page); },
                            .radii = 12};
        };
        return ScrollView{.child = MaxWidth{Column{each(splitByHeadings(text.content), entry)}}};
    }

    Task<> preloadPictures() {
        for (const QString& address : pictureAddressesOf(resource())) {
            // Inside the loop, so that one picture that fails does not stop the ones after it.
            try {
                co_await ImageCacheManager::instance().prefetch(address);
            } catch (const std::exception&) {
                logDebug("A picture is left to load when it is shown");
            }
        }
    }

    V2LearningResource& resource() const { return *props().resource; }

    std::optional<ActiveScreenTime> m_time;
};

} // namespace

// `api` is held by reference across the request and must outlive it; the resource is kept alive by
// its own Ref.
Task<> reportViewing(ApiProvider& api, Ref<V2LearningResource> resource, Milliseconds time) {
    resource->viewed = true;
    // A page that a sign-out has closed has nobody left to report for.
    if (!api.student())
        co_return;
    // The time goes out in seconds, with its fraction: 1500 ms become 1.5.
    try {
        co_await api.postV2StudentLearningResourcesView(
            resource->id,
            {.time = double(time.count()) / 1000, .languageID = resource->languageID});
    } catch (const std::exception&) {
        logWarning("The viewing of a learning resource was not reported");
    }
    // Reached after a failed request too, because `viewed` has changed in any case and the tiles
    // have to show it.
    api.notifyListeners();
}

StatePtr LearningResourceScreen::createState() const {
    return std::make_unique<LearningResourceScreenState>();
}

} // namespace quarn
