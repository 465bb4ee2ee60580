/*
 * Shows a question's picture, plain or on a card, and prepares the pictures that may come next.
 * The card wraps the plain picture and gives it a tap that opens the fullscreen view; both carry
 * the same hero tag, which ties them together for the transition. Which pictures are prepared
 * follows from the run's list of pages and the page's index.
 */
#include "app/screens/question/page/question_picture.h"

#include "app/widgets/pictures/desktop_fullscreen_image_view.h"
#include "app/widgets/pictures/record_image.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr auto kHeroTag = "question_image";

Element pictureOf(const Ref<V2Question>& question, Fit fit) {
    // Past the last page value() gives a null question, so preloading needs no check of its own.
    if (!question || !question->image)
        return {};
    return simpleNetworkImageOfImage(question->image, fit, question->imageAlternating);
}

void openFullscreen(Context& context, const ShownPage& page) {
    // Reached by a tap on the picture, which is there only if the question has an image; hence the
    // image is used unchecked.
    const V2Question& question = page.question();
    const DesktopFullscreenImageView view{
        .url = question.image->url,
        .alternateUrl = question.imageAlternating ? question.imageAlternating->url : QString(),
        .width = int(question.image->width),
        .height = int(question.image->height),
        .heroTag = kHeroTag,
        .title = page.content->question};
    context.navigator().push(FadePageRoute(view, Curves::easeInOut));
}

} // namespace

Element QuestionPicture::build(Context&) const {
    const auto pictureAt = [this](int ahead) {
        return pictureOf(page.run->pages().value(page.index + ahead), fit);
    };
    const auto preloaded = [&](int ahead) {
        return Visibility{.visible = false, .keepsSpace = true, .child = pictureAt(ahead)};
    };
    // Later children lie on top, so the current picture covers the unseen ones. At index 3 an exam
    // prepares the pages at 4 and 5, other modes the one at 4 alone.
    return Stack{
        {.expand = true},
        preloaded(1),
        // An exam passes over the additional question of a wrong answer.
        when(page.isExam(), preloaded(2)),
        when(page.question().image, Pressable{.onTap = onTap,
                                              .feedback = false,
                                              .accessibility = {.name = intl("Vergrößern")},
                                              .child = pictureAt(0)}),
    };
}

Element QuestionPictureCard::build(Context& context) const {
    const bool hasPicture = bool(page.question().image);
    // QuestionPicture goes in even if this question has no picture, because it also prepares those
    // of the following pages.
    const Box card{
        .color = context.theme().cardColor(),
        .radii = 16,
        .clip = hasPicture,
        .child = Stack{
            {.expand = true},
            QuestionPicture{.page = page,
                            .onTap = [&context, page = page] { openFullscreen(context, page); }},
            when(!hasPicture, Center{QuestionNoPictureIndicator{}}),
        }};
    return AspectRatio{kPictureCardAspect, Hero{kHeroTag, card}};
}

Element QuestionNoPictureIndicator::build(Context& context) const {
    const QColor grey = context.theme().legible(Colors::grey);
    // The no-break spaces leave one place for a line break, between "hat" and "kein".
    const Text label{
        intl("Frage\u00a0hat kein\u00a0Bild"), {.color = grey, .size = 22}, TextAlign::center};
    return Fitted{.child = Constrained{
                      .minWidth = 164,
                      .maxWidth = 164,
                      .minHeight = 164,
                      .child = Column{{.spacing = 16, .main = Main::center, .cross = Cross::center},
                                      Icon{Icons::noPhotography, grey, 48},
                                      label}}};
}

} // namespace quarn
