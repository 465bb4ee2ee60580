/*
 * Shows pictures as pages that are turned by swiping, arrow keys or buttons, while a vertical drag
 * moves the picture, fades the background and may close the page. `m_pages` holds the current
 * page, `m_offset` the length of the drag and `m_dismissed` the decision to close; `build` derives
 * the background and the arrows from these. `mirrored` translates wherever page numbers meet
 * picture numbers.
 */
#include "app/widgets/pictures/photo_gallery.h"

#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/picture_title.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"
#include "ui/layout/scaffold.h"
#include "ui/pictures/photo_view.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

constexpr double kDismissDistance = 50;
/// At this distance the background would have faded away.
constexpr double kFadeDistance = 1000;
constexpr double kDistancePerInset = 15;

/// Takes the vertical drags over its child, and leaves it all others.
struct KeymotionGestureDetector {
    // Gets the distance of the whole drag, not the step since the last event: the gallery sets its
    // offset to this value and does not add it up.
    std::function<void(double distance)> onUpdate;
    Callback onEnd;
    Element child;

    Element build(Context&) const {
        return Gestures{
            .dragAxis = Axis::vertical,
            .onDragUpdate = [update =
                                 onUpdate](const PointerEvent& event) { update(event.travel.y()); },
            .onDragEnd = [end = onEnd](const PointerEvent&) { end(); },
            .child = child};
    }
};

/// Pages are counted from the left, pictures in the order of their list.
class PhotoGalleryState : public State<PhotoGallery> {
    void init() override {
        // An index outside the list is moved to its nearest end, so 9 of 5 pictures becomes 4, and
        // only then turned into a page. The inner `max` keeps the upper bound at 0 for an empty
        // list, as `clamp` needs bounds in order.
        m_pages.emplace(mirrored(std::clamp(props().initialIndex, 0, std::max(0, count() - 1))));
    }

    Element build() override {
        // The arrows and key actions below are made for the current page, so they must be made
        // again whenever it changes.
        watch(*m_pages);
        // A drag of 250 up or down leaves 0.75. Dismissal makes it 0 at once, and the animation
        // below then takes the background there in 100 ms.
        const double opacity =
            m_dismissed ? 0 : std::max(0.0, 1 - std::abs(m_offset.value()) / kFadeDistance);
        const Element bar = SimpleAppBar{.title = pictureTitle(props().title),
                                         .centerTitle = true,
                                         .backgroundColor = Colors::transparent,
                                         .lightForeground = true};
        const Element body =
            Shortcuts{{{Qt::Key_Left, turnBy(-1)}, {Qt::Key_Right, turnBy(1)}},
                      Stack{{.expand = true},
                            pages(),
                            arrow(Alignment::centerLeft, Icons::chevronLeft, -1),
                            arrow(Alignment::centerRight, Icons::chevronRight, 1)}};
        // `opacity` is the target and `shown` the value on its way there. The bar follows the
        // target, so it goes as soon as the page is dismissed, while the background is still
        // fading.
        return AnimatedValue{.value = opacity, .duration = 100ms, .builder = [=](double shown) {
                                 return Scaffold{.appBar = when(opacity > 0, bar),
                                                 .body = body,
                                                 .color = withOpacity(Colors::black, shown),
                                                 .extendBodyBehindAppBar = true};
                             }};
    }

    Element pages() {
        return PageView{.count = count(),
                        .builder = [this](int page) { return picturePage(page); },
                        .controller = &*m_pages,
                        .onPageChanged =
                            [this](int page) {
                                if (props().onPageChanged)
                                    props().onPageChanged(mirrored(page));
                            }};
    }

    Element picturePage(int page) {
        // In a reversed gallery of 5, page 4 shows picture 0. The hero's tag needs this number,
        // not the page's, to match its counterpart on the page beneath.
        const int index = mirrored(page);
        const Element picture =
            Picture{.source = PictureSource::network(props().images.value(index)),
                    .width = kInfinite,
                    .placeholder = Center{CircularProgress{.color = Colors::white}},
                    .error = Center{Icon{Icons::brokenImage, Colors::grey, 48}},
                    .label = props().title};
        // Shared by the pages, and used twice: a drag of 150 shifts the picture by 150 and insets
        // it by 10, so it shrinks as it moves away.
        const double offset = m_offset.value();
        return KeymotionGestureDetector{
            .onUpdate = [this](double distance) { m_offset.jumpTo(distance); },
            .onEnd = [this] { release(); },
            .child = Transform{.offset = {0, offset},
                               .child = Padding{
                                   {std::abs(offset) / kDistancePerInset, 0},
                                   PhotoView{.active = page == m_pages->page(),
                                             .child = Center{Hero{"image_" + QString::number(index),
                                                                  picture}}}}}};
    }

    Element arrow(Alignment side, IconData icon, int step) {
        // In a reversed gallery a step to the right leads to a lower picture number: of 5
        // pictures, page 3 is picture 1 and page 4 is picture 0. The right arrow is then named as
        // the previous one.
        const bool leadsToNext = (step > 0) != props().reverse;
        // An empty action counts as false, so the arrow disappears at the end of the row.
        return when(
            turnBy(step) && !m_dismissed,
            Align{side, Padding{16, IconButton{.icon = icon,
                                               .tooltip = leadsToNext ? intl("Nächstes Bild")
                                                                      : intl("Vorheriges Bild"),
                                               .onTap = turnBy(step),
                                               .color = Colors::white,
                                               .background = withOpacity(Colors::black, 0.45),
                                               .iconSize = 32}}});
    }

    /// No action at the end of the row.
    Callback turnBy(int step) {
        // The target is settled when the action is made, not when it runs. On page 4 of 5 a step
        // of 1 would lead to 5, so there is no action.
        const int page = m_pages->page() + step;
        if (page < 0 || page >= count())
            return {};
        return [this, page] { m_pages->animateToPage(page); };
    }

    // A drag of exactly 50 still springs back. Beyond that the offset stays as it is, so the
    // picture leaves from where it was let go.
    void release() {
        if (std::abs(m_offset.value()) <= kDismissDistance)
            return m_offset.animateTo(0);
        setState(m_dismissed, true);
        route().close();
    }

    int count() const { return int(props().images.size()); }
    /// Turns a page's number into its picture's, and back.
    int mirrored(int number) const { return props().reverse ? count() - 1 - number : number; }

    // Empty until `init`, since the first page depends on the properties.
    std::optional<PageController> m_pages;
    Animation m_offset{*this, 300ms, Curves::fastOutSlowIn};
    bool m_dismissed = false;
};

} // namespace

StatePtr PhotoGallery::createState() const {
    return std::make_unique<PhotoGalleryState>();
}

void showPhotoGalleryDialog(Context& context, const PhotoGallery& gallery) {
    Route route = FadePageRoute(gallery, Curves::easeInOut);
    // The page beneath shows through while a picture is dragged away.
    route.opaque = false;
    context.navigator().push(std::move(route));
}

} // namespace quarn
