/*
 * Lays a draggable panel with question, answers and explanation below a picture that takes the
 * height left over. One number drives it all: the position, 0 when collapsed and 1 when open, from
 * which build() works out the panel's height. Drags, and taps on the picture, change it through
 * the animation, whose callback scrolls the picture and rebuilds. After a layout the content is
 * measured, since the metrics depend on its height.
 */
#include "app/screens/question/page/sliding_panel_layout.h"

#include "app/screens/question/page/page_blocks.h"
#include "app/screens/question/page/page_layout.h"
#include "app/screens/question/page/question_picture.h"
#include "app/widgets/scroll_up_sheet_slider.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kHandleRowHeight = 40;

/// A drag belongs to whoever claims it first, so the panel holds still while the pages are swiped,
/// and the pages while the panel is dragged.
class SlidingPanelState : public State<SlidingPanelLayout> {
    void init() override {
        // Remembers how far the learner has scrolled the collapsed picture. Scrolling that
        // followPanel() causes during a drag or an animation must not count, or it would overwrite
        // the anchor it is computed from.
        m_pictureScroll.listen(this, [this] {
            if (!m_position.isRunning() && !m_dragging && position() == 0)
                m_anchorX = m_pictureScroll.offset();
        });
    }

    Element build() override {
        afterLayout([this] { measureContent(); });
        const double height = metrics().heightAt(position());
        return Column{Expanded{picture(props().size.height() - height)},
                      SizedBox{.height = height, .child = panel()}};
    }

    Element picture(double height) {
        const ShownPage& page = props().page;
        const QuestionPicture picture{page, Fit::cover, [this] { togglePanel(); }};
        if (!page.question().image)
            return Stack{{.expand = true}, picture, Center{QuestionNoPictureIndicator{}}};
        // The picture covers the room both ways and keeps its aspect. With 400 by 600 of room and
        // an aspect of 1.5 it is 900 wide and can be scrolled by 500; with 400 by 200 it is 400
        // wide and about 267 high, more than the room.
        const double width = std::max(props().size.width(), height * metrics().aspect);
        const Element whole = SizedBox{width, width / metrics().aspect, picture};
        return ScrollView{
            .axis = Axis::horizontal,
            .controller = &m_pictureScroll,
            .child = Gestures{
                .onDown = [this](const PointerEvent& event) { m_pressX = event.position.x(); },
                .child = Stack{SizedBox{width, height},
                               Positioned{.left = 0, .top = 0, .child = whole}}}};
    }

    Element panel() {
        const ShownPage& page = props().page;
        const Element handle = ScrollUpSheetSlider{};
        const Column content{{.spacing = 10},
                             QuestionBlock{page},
                             AnswerList{page},
                             MainButton{page},
                             Explanation{page}};
        return Gestures{
            .dragAxis = Axis::vertical,
            .onDragUpdate = [this](const PointerEvent& event) { drag(-event.delta.y()); },
            .onDragEnd = [this](const PointerEvent& event) { letGo(-event.velocity.y()); },
            .child =
                Box{.color = theme().scaffoldColor(),
                    .radii = {16, 0},
                    .elevation = 3,
                    .child = Column{
                        SizedBox{.height = kHandleRowHeight,
                                 .child = page.isExam() ? handle : PageNavigation{page, handle}},
                        Expanded{ScrollView{.child = Column{Anchored{
                                                &m_content, Padding{{16, 0, 16, 16}, content}}}}},
                    }}};
    }

    SlidingPanelMetrics metrics() const {
        const Ref<V2Image>& image = props().page.question().image;
        const auto size = image ? std::optional(QSizeF(image->width, image->height)) : std::nullopt;
        return SlidingPanelMetrics::of(props().size, size, m_contentHeight);
    }

    /// The panel follows the size of window and content until the learner has moved it.
    double position() const { return m_moved ? m_position.value() : metrics().start; }

    void measureContent() {
        const double height = kHandleRowHeight + m_content->rectInWindow().height();
        // A new height causes a rebuild, which measures again; the tolerance of half a pixel lets
        // that come to rest.
        if (std::abs(height - m_contentHeight) > 0.5)
            setState(m_contentHeight, height);
    }

    void takeHold() {
        // The position is copied before the flag is set, because afterwards position() reads the
        // animation and the panel would jump away from its start.
        m_position.jumpTo(position());
        m_moved = true;
    }

    void drag(double upwards) {
        const SlidingPanelMetrics panel = metrics();
        const double travel = std::max(1.0, panel.open - panel.collapsed);
        takeHold();
        m_dragging = true;
        // Turns pixels into a share of the way: with 300 between collapsed and open, a drag of 75
        // upwards adds 0.25.
        m_position.jumpTo(std::clamp(position() + upwards / travel, 0.0, 1.0));
    }

    void letGo(double velocity) {
        m_dragging = false;
        m_position.animateTo(metrics().restingPosition(position(), velocity));
    }

    void togglePanel() {
        const bool opens = position() == 0;
        // On closing, the x of the press becomes the scroll offset of the collapsed picture.
        if (!opens)
            m_anchorX = m_pressX;
        takeHold();
        m_position.animateTo(opens ? 1 : 0);
    }

    void followPanel() {
        // With an anchor of 200 the picture is scrolled by 150 at position 0.25, and by 0 when the
        // panel is open.
        m_pictureScroll.jumpTo(m_anchorX * (1 - m_position.value()));
        rebuild();
    }

    Animation m_position{*this, 250ms, Curves::easeOutCubic, [this] { followPanel(); }};
    bool m_moved = false;
    bool m_dragging = false;
    Anchor m_content;
    double m_contentHeight = 0;
    ScrollController m_pictureScroll;
    double m_pressX = 0;
    /// How far the picture is scrolled sideways when the panel is collapsed.
    double m_anchorX = 0;
};

} // namespace

StatePtr SlidingPanelLayout::createState() const {
    return std::make_unique<SlidingPanelState>();
}

} // namespace quarn
