/*
 * Draws one question as a card that unfolds to show its answers. The texts are picked by the
 * learner's language, with a second language beneath if one is set. The optional answer has three
 * cases that run through the code: none shows the solution, one left unanswered fades the card,
 * and a given one tints it by whether it was correct. Whether the card is open is decided by its
 * owner, through `expanded` and `onToggle`.
 */
#include "app/screens/question/overview/question_overview_card.h"

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/features.h"
#include "app/models/records/languages.h"
#include "app/models/records/media.h"
#include "app/models/records/profile.h"
#include "app/models/records/questions.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/overview/question_query.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/pictures/desktop_fullscreen_image_view.h"
#include "app/widgets/pictures/record_image.h"
#include "app/widgets/questions/question_answer_box.h"
#include "app/widgets/questions/question_buttons.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"
#include "ui/theme/state_layers.h"

namespace quarn {
namespace {

constexpr Milliseconds kUnfolding = 256ms;
/// The width of a card's head below which its question goes under the picture.
constexpr double kRoomBesideThePicture = 420;

QColor colorOf(const std::optional<Answer>& answer, const Theme& theme) {
    // No answer at all and a question left unanswered get the same plain colour; build tells them
    // apart by fading the second.
    if (!answer || !answer->isAnswered())
        return theme.cardColor();
    // The leading 0x20 is an alpha of 32 out of 255, about an eighth. Blending it over the page
    // colour gives a solid colour with just a hint of green or red.
    const QColor tint = argb(answer->state == AnswerState::correct ? 0x2034C759 : 0x20FF3B30);
    return alphaBlend(tint, theme.scaffoldColor());
}

/// How much of a question that was left unanswered shows over the page: half, or as little more
/// as its texts need to read at rest and under the films of hover and press. Its second
/// language stands at 80 %.
double unansweredOpacity(const Theme& theme) {
    const QColor page = theme.scaffoldColor();
    const QColor card = theme.cardColor();
    const ColorScheme& colors = theme.colors;
    // The 0.8 must match the opacity that build gives the second-language text, or the check below
    // would measure a colour that is not on the screen.
    const QColor texts[] = {colors.onSurface, withOpacity(colors.onSurface, 0.8),
                            colors.onSurfaceVariant};
    const QColor layer = stateLayerFor(colors.onSurface, texts, card, kTextContrast + kBlendMargin);
    // Tests three texts on two grounds, the bare card and the card under its state layers, and all
    // six pairs have to pass.
    const auto reads = [&](double opacity) {
        return std::ranges::all_of(texts, [&](const QColor& text) {
            return std::ranges::all_of(
                std::array{card, underStateLayers(card, layer)}, [&](const QColor& ground) {
                    // Fading mixes text and ground alike with the page, so both are mixed before
                    // their contrast is measured. The text is first blended onto its ground
                    // because one of the three is translucent.
                    return contrastRatio(mix(page, alphaBlend(text, ground), opacity),
                                         mix(page, ground, opacity)) >=
                           kTextContrast + kBlendMargin;
                });
        });
    };
    // Climbs from 0.5 in steps of 0.02 to the first value that reads: if 0.5 and 0.52 fail and
    // 0.54 passes, it is about 0.54. If none passes, the loop ends at 1, and min keeps it from
    // going beyond.
    double opacity = 0.5;
    while (opacity < 1 && !reads(opacity))
        opacity = std::min(1.0, opacity + 0.02);
    return opacity;
}

Element picture(const QuestionOverviewCard& card, const QString& title, Context& context) {
    // `image` is dereferenced below without a test, so this may be called only for a question that
    // has a picture; build sees to that. The alternate picture may be missing.
    const Ref<V2Image> image = card.question->image;
    const Ref<V2Image> alternate = card.question->imageAlternating;
    const DesktopFullscreenImageView fullSize{.url = image->url,
                                              .alternateUrl =
                                                  alternate ? alternate->url : QString(),
                                              .width = image->width,
                                              .height = image->height,
                                              .heroTag = card.heroTag,
                                              .title = title};
    // Runs for each frame after picture has returned, hence the copies of everything but the
    // context. `unfolded` goes from 0 to 1, taking the picture from 90 by 60 with radius 4 to 180
    // by 120 with radius 8; halfway it is 135 by 90 with radius 6.
    const auto box = [=, &context](double unfolded) -> Element {
        const double width = 90 * (1 + unfolded);
        const double radius = 4 * (1 + unfolded);
        return Pressable{
            .onTap = [&context, fullSize] { context.navigator().push(FadePageRoute(fullSize)); },
            .radii = radius,
            .tooltip = intl("Vergrößern"),
            .child = Hero{fullSize.heroTag,
                          Clip{.radii = radius,
                               .child = simpleNetworkImageOfImage(image, Fit::cover, alternate,
                                                                  width, width * 2 / 3)}},
        };
    };
    // In a window narrower than 600 the picture keeps its small size even when the card is open.
    const bool grows = card.expanded && context.windowSize().width() >= 600;
    return AnimatedValue{.value = grows ? 1.0 : 0.0,
                         .duration = kUnfolding,
                         .curve = Curves::easeInOut,
                         .builder = box};
}

Elements buildAnswerBoxWidgets(const std::optional<Answer>& answer, const V2Question& question,
                               const V2QuestionContent& content,
                               const Ref<V2QuestionContent>& second) {
    const QList<bool> correct = Answers::correctAnswers(question);
    // The index `i` ties together the option, its correctness, the learner's selection and the
    // translation, so all four lists must be in the same order. A missing translation leaves the
    // second text empty.
    return each(content.answers, [&](const auto& option, int i) {
        const auto translation = second ? second->answers.value(i) : nullptr;
        // Without an answer the correct options are selected and revealed. With one given, the
        // learner's own selection is shown and revealed: if option 0 is correct and option 1 was
        // picked, box 1 is selected and box 0 is marked correct. For a question left unanswered
        // nothing is selected or revealed.
        return QuestionAnswerBox{.text = option->text,
                                 .secondText = translation ? translation->text : QString(),
                                 .selected =
                                     answer ? answer->isAnswered() && answer->selection.value(i)
                                            : correct.value(i),
                                 .correct = correct.value(i),
                                 .revealed = !answer || answer->isAnswered(),
                                 .margin = {0, 5, 0, 0}};
    });
}

} // namespace

Element QuestionOverviewCard::build(Context& context) const {
    const ApiProvider& api = context.watch<ApiProvider>();
    // Has to come before the language's id is read below.
    if (!api.language())
        return ErrorCard{"language is null"};

    const QString languageId = api.language()->id;
    const auto secondId = api.student() ? api.student()->secondaryLanguageID : std::nullopt;
    // `content` is null when the question has no text in the learner's language. The card then
    // shows a placeholder and no hint, and it stays folded even if `expanded` is set.
    const auto content = Answers::dataByLanguageID(*question, languageId);
    const auto second = secondId ? Answers::dataByLanguageID(*question, *secondId) : nullptr;
    const QString text = content ? content->question : intl("Keine Übersetzung");
    const QString hint = content ? content->hint.value_or("") : QString();
    const ColorScheme& colors = context.colors();

    const Element words = Column{
        {.spacing = 2},
        Text{text, TextStyle::bodyLarge},
        when(second, [&] { return Opacity{0.8, Text{second->question}}; }),
        Text{questionLabel(*question, api.questionCalculator(), languageId, false),
             TextStyle{.color = colors.onSurfaceVariant}},
    };
    const Element image = when(question->image, [&] { return picture(*this, text, context); });
    const Element hintButton =
        when(expanded && !hint.isEmpty() && api.isFeatureEnabled(Features::questionHints),
             HintIconButton{hint});
    const Element fold =
        Icon{expanded ? Icons::expandLess : Icons::expandMore, colors.onSurfaceVariant};
    // Beside a picture a narrow card would leave the question a few words a line, so there the
    // question goes under it.
    const bool pictured = question->image != nullptr;
    // Called later, once the width is known, so it holds copies of the finished elements. At
    // exactly 420 the question still stands beside the picture; at 400 it goes below, and the
    // spacer pushes the hint button and the arrow to the right edge.
    const Element header = LayoutBuilder{[=](const Constraints& room) -> Element {
        if (pictured && room.maxWidth < kRoomBesideThePicture)
            return Column{
                {.spacing = 8}, Row{{.spacing = 16}, image, Spacer{}, hintButton, fold}, words};
        return Row{{.spacing = 16}, image, Expanded{words}, hintButton, fold};
    }};
    // Copies the members it needs and not `this`, since Builder runs it later. It dereferences
    // `content`, so it relies on not being built while Collapsible is told to stay closed, which
    // is the case whenever `content` is null.
    const auto answers = [answer = answer, question = question, content,
                          second](Context&) -> Element {
        return Padding{{16, 0, 16, 16},
                       Column{buildAnswerBoxWidgets(answer, *question, *content, second)}};
    };
    // The fading covers the whole card, unfolded answers included. Without an answer, or with one
    // given, the card is fully opaque.
    return Opacity{
        answer && !answer->isAnswered() ? unansweredOpacity(context.theme()) : 1,
        Box{
            .color = colorOf(answer, context.theme()),
            .radii = radii,
            .child =
                Column{
                    Pressable{.onTap = onToggle,
                              .radii = radii,
                              .accessibility = {.role = Role::listItem, .expanded = expanded},
                              .child = Padding{{16, 12}, header}},
                    Collapsible{expanded && content, kUnfolding, Builder{answers}},
                },
        }};
}

} // namespace quarn
