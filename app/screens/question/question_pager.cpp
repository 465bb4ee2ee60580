/*
 * Keeps the page view, the run and the shared position in step. A swipe goes from the view to the
 * run through onPageChanged; a change in the run comes back through its listener and turns the
 * view. The position follows the view's controller, so it moves along with a swipe.
 */
#include "app/screens/question/question_pager.h"

#include "app/navigator/store_access.h"
#include "app/provider/question_screen_options.h"
#include "app/screens/question/run/question_run.h"
#include "ui/kit.h"

namespace quarn {
namespace {

class QuestionPagerState : public State<QuestionPager> {
    void init() override {
        m_pages.jumpToPage(run().currentPage());
        run().listen(this, [this] { animateToPage(run().currentPage()); });
        m_pages.position().listen(this,
                                  [this] { props().position->set(m_pages.position().value()); });
    }

    Element build() override {
        const bool practises = !isExam(run().mode());
        const PageView pages{.count = run().pageCount(),
                             .builder = props().page,
                             .controller = &m_pages,
                             .swipeable = practises,
                             .onPageChanged = [this](int page) { run().showPage(page); }};
        const bool animates =
            practises && watchStore<QuestionScreenAnimationNotifier>(*this).value();
        return SimplePageTransitionSwitcher{
            .child = keyed(m_turns, pages), .duration = animates ? 300ms : 0ms, .motion = m_motion};
    }

    /// Does nothing after a swipe, which has brought the page into view by itself.
    void animateToPage(int page) {
        if (page == m_pages.page())
            return;
        // Compared before the jump, while the controller still holds the old page: from 4 to 2 is
        // backward.
        m_motion = page > m_pages.page() ? SwitchMotion::forward : SwitchMotion::backward;
        m_pages.jumpToPage(page);
        props().position->set(page);
        // The count is the key of the page view, so the switcher gets a new child; with the same
        // key it would have nothing to change to.
        setState(m_turns, m_turns + 1);
    }

    QuestionRun& run() const { return *props().run; }

    PageController m_pages;
    /// Each turn makes a new page view, for the switcher to change to.
    int m_turns = 0;
    SwitchMotion m_motion = SwitchMotion::forward;
};

} // namespace

StatePtr QuestionPager::createState() const {
    return std::make_unique<QuestionPagerState>();
}

} // namespace quarn
