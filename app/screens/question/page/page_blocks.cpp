/*
 * Builds the blocks of a question page, which hold no state of their own. Their taps call the run
 * or the read-aloud player, and the result comes back through the ShownPage of a later build or
 * through the stores and the player they watch. What a block shows depends mainly on whether the
 * page is an exam, a preview or already judged, so blocks side by side agree as long as they are
 * given the same page.
 */
#include "app/screens/question/page/page_blocks.h"

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/features.h"
#include "app/models/records/languages.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/question_screen_options.h"
#include "app/screens/question/overview/question_query.h"
#include "app/screens/question/page/play_audio_icon_button.h"
#include "app/screens/question/page/read_aloud.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/info_box.h"
#include "app/widgets/questions/answer_colors.h"
#include "app/widgets/questions/question_answer_box.h"
#include "app/widgets/questions/question_buttons.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr QColor kNavigationGrey = argb(0xFFBDBDBD);

/// In such a window the blocks save what width they can.
bool isCramped(const Context& context) {
    // Upright windows do not count, however narrow: 600 × 400 is cramped, 600 × 800 is not.
    const QSizeF window = context.windowSize();
    return window.width() < 640 && window.width() > window.height();
}

// The text is taken by value, because the coroutine may still need it after the tap handler has
// returned. A std::exception ends here in a dialog, as the handler that launches this awaits no
// result.
Task<> readOrComplain(ReadAloud& readAloud, QString text, double rate) {
    try {
        co_await readAloud.playTts(text, rate);
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

// Without a player there is no button, so callers can pass their pointer on unchecked. Watching
// the player keeps the button in step with the playback.
Element ttsButton(Context& context, ReadAloud* readAloud, const QString& text) {
    if (!readAloud)
        return {};
    // Held by reference and read on the tap, so that a changed speed counts without a rebuild.
    const auto& speed = storeOf<QuestionScreenTtsSpeedNotifier>(context);
    return PlayAudioIconButton{
        .onPlay = [=, &speed] { launch(readOrComplain(*readAloud, text, speed.value())); },
        .onStop = [=] { readAloud->stop(); },
        .playing = context.watch(*readAloud).isPlaying(text),
        .duration = readAloud->playbackDuration()};
}

/// The page's hint, if the school offers it as `feature`; exams give none away.
QString hintOf(const ShownPage& page, const ApiProvider& api, const MappedFeature& feature) {
    // An empty string stands for no hint, whatever the reason, and callers test for that.
    // QuestionBlock and Explanation show the same text, each under a feature of its own.
    return !page.isExam() && api.isFeatureEnabled(feature) ? page.content->hint.value_or("") : "";
}

QString secondAnswerText(const ShownPage& page, int position) {
    // If the second language has fewer answers, value() gives a null answer and the result is an
    // empty string, not an access out of range.
    const auto answer = page.secondContent ? page.secondContent->answers.value(position) : nullptr;
    return answer ? answer->text : QString();
}

QString mainButtonLabel(const ShownPage& page) {
    // A missing selection outranks the rest. With one, a practice page goes from "Überprüfen" to
    // "Nächste Frage" once the verdict shows, while an exam page says "Nächste Frage" at once.
    if (!page.run->hasSelection(page.index))
        return intl("Überspringen");
    return page.isExam() || page.showsVerdict() ? intl("Nächste Frage") : intl("Überprüfen");
}

/// Keeps its width when there is no page to turn to, so that what lies between stays centred.
Element navigationButton(const Context& context, const QString& name, int pages,
                         const Element& face, Callback onTap) {
    // Whether the button appears depends on `pages` alone; with a null onTap it still stands
    // there.
    const Pressable button{.onTap = std::move(onTap),
                           .radii = kPill,
                           .tooltip = name,
                           .accessibility = {.name = name, .value = QString::number(pages)},
                           .child = Styled{.text = TextStyle::labelLarge.withColor(
                                               context.theme().legible(kNavigationGrey)),
                                           .iconSize = 24,
                                           .child = Fitted{.child = face}}};
    return SizedBox{isCramped(context) ? 40 : 72, 40, when(pages > 0, button)};
}

} // namespace

Element QuestionBlock::build(Context& context) const {
    const auto& api = context.of<ApiProvider>();
    const ColorScheme& colors = context.colors();
    const QString hint = hintOf(page, api, Features::questionHints);
    // A function, so that secondContent is dereferenced only if it is there.
    const auto secondQuestion = [&] {
        return Text{.text = page.secondContent->question,
                    .style = TextStyle::bodyMedium.withColor(withOpacity(colors.onSurface, 0.8)),
                    .maxLines = 9};
    };
    const auto heading = [&] {
        return Text{.text = questionLabel(page.question(), api.questionCalculator(),
                                          api.language()->id, true),
                    .style = TextStyle::bodySmall.withColor(colors.onSurfaceVariant)};
    };
    const Column texts{
        {.spacing = 4},
        Text{.text = page.content->question,
             .style = TextStyle::titleMedium.withHeight(1.35),
             .maxLines = 9,
             .shrinkToFit = true},
        when(page.secondContent, secondQuestion),
        when(page.run->mode() != QuestionScreenMode::quarnExam, heading),
    };
    const Row buttons{{.spacing = 4},
                      when(!hint.isEmpty(), HintIconButton{hint}),
                      ttsButton(context, page.readAloud, page.content->question)};
    // Beside the texts the buttons would take width from them, so here they go below.
    if (isCramped(context))
        return Column{texts, buttons};
    return Row{{.spacing = 4, .cross = Cross::start}, Expanded{texts}, buttons};
}

Element AnswerList::build(Context& context) const {
    const auto row = [&](const Ref<V2QuestionContentAnswer>& answer, int position) -> Element {
        // A preview shows the correct answers alone. The others yield an empty element and stay in
        // the count, so the remaining positions still match the run and the second language.
        if (page.isPreview() && !answer->correct)
            return {};
        // With a loudspeaker the answer is at least 40 high, as high as the pie on that button.
        return Row{{.spacing = 4, .cross = Cross::start},
                   Expanded{QuestionAnswerBox{
                       .text = answer->text,
                       .secondText = secondAnswerText(page, position),
                       .selected = page.isSelected(position),
                       .correct = answer->correct,
                       .revealed = page.showsVerdict(),
                       .minHeight = page.readAloud ? 40.0 : 36.0,
                       .margin = {0, 2},
                       .onTap = [run = page.run, position] { run->clickedAnswer(position); }}},
                   ttsButton(context, page.readAloud, answer->text)};
    };
    return Column{{.spacing = 4}, each(page.content->answers, row)};
}

Element MainButton::build(Context& context) const {
    const bool judged = page.showsVerdict() && !page.isPreview();
    // Worked out in any case, but without effect on icon and colours unless `judged` is true.
    const bool correct = page.run->isSelectionCorrect(page.index);
    const bool symbols = watchStore<SymbolPreferenceNotifier>(context).value();
    return Center{SimpleButton{
        .label = Row{{.spacing = 8},
                     when(symbols && judged,
                          Icon{.icon = correct ? Icons::check : Icons::close, .size = 24}),
                     Text{.text = mainButtonLabel(page), .maxLines = 1, .shrinkToFit = true}},
        .onTap = [run = page.run] { run->revealClicked(); },
        .color = judged ? verdictColor(context, correct) : context.colors().primary,
        .foreground = judged ? onVerdictColor(context) : context.colors().onPrimary}};
}

Element Explanation::build(Context& context) const {
    const QString hint = hintOf(page, context.of<ApiProvider>(), Features::questionExplanations);
    // Without a hint, or in a preview, not even the space is kept.
    if (hint.isEmpty() || page.isPreview())
        return {};
    Element box = InfoBox{hint};
    // Before the verdict the box is laid out unseen; with it, the box fades in if animations are
    // on and is simply there if not.
    if (!page.showsVerdict())
        box = Visibility{.visible = false, .keepsSpace = true, .child = box};
    else if (watchStore<QuestionScreenAnimationNotifier>(context).value())
        box = FadeMoveIn{.duration = 200ms, .offset = 30, .child = box};
    return Padding{{0, 0, 0, 16}, box};
}

Element PageNavigation::build(Context& context) const {
    QuestionRun* run = page.run;
    // At index 2 of 10 pages the buttons count 2 and 7; on the last page `after` is 0, which hides
    // its button. Going back also needs the run's consent, without which the button gets a null
    // callback.
    const int before = page.index;
    const int after = run->pageCount() - page.index - 1;
    return Row{
        navigationButton(context, intl("Vorherige Seite"), before,
                         Row{Icon{Icons::chevronLeft}, Text{QString::number(before)}},
                         run->canGoBack(page.index) ? Callback([run] { run->goBack(); }) : nullptr),
        Expanded{child},
        navigationButton(context, intl("Nächste Seite"), after,
                         Row{Text{QString::number(after)}, Icon{Icons::chevronRight}},
                         [run] { run->goToNextQuestion(); }),
    };
}

} // namespace quarn
