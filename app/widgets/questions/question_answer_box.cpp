/*
 * Draws one answer as a tappable box, with the second-language text beneath it when there is one.
 * Each build turns the props and the theme into a set of four colours, which the box and the line
 * beneath it share. Taps pass through a filter that drops repeats before they reach the owner's
 * callback. The time of the last accepted press is the one thing the state keeps; selection and
 * verdict come from the props.
 */
#include "app/widgets/questions/question_answer_box.h"

#include "app/navigator/store_access.h"
#include "app/provider/question_screen_options.h"
#include "app/widgets/questions/answer_colors.h"
#include "intl_extractor/intl.h"
#include "ui/input/loose_tap.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr QColor kNearWhite = argb(0xFFFFFBFF);
constexpr Radii kRadii = 8;
/// A press this soon after the last is the same one: a double click, or a tap reported twice.
constexpr Milliseconds kSamePress = 300ms;

// The second text lies below the box, on the page, so its colour is chosen apart from `text`,
// which lies on `fill`.
struct Look {
    QColor fill;
    QColor border;
    QColor text;
    QColor secondText;
};

// A revealed verdict outranks the selection. A wrong answer that was selected gets a red fill; the
// right one that was not keeps the card's colour and gets a green outline and green text.
Look lookOf(const QuestionAnswerBox& box, const Context& context) {
    const Theme& theme = context.theme();
    if (box.revealed) {
        const QColor verdict = verdictColor(context, box.correct);
        return box.selected ? Look{verdict, {}, onVerdictColor(context), verdict}
                            : Look{theme.cardColor(), withAlpha(verdict, 200), verdict, verdict};
    }
    if (box.selected) {
        // Near-white where it reads on the lightened primary colour; a dark theme's primary
        // colour is too pale for it.
        const QColor fill = withAlpha(theme.colors.primary, 200);
        // The fill is translucent (200 of 255), so the ink is chosen against the blend with the
        // page that the eye sees, not against the pure primary colour.
        const QColor seen = alphaBlend(fill, theme.scaffoldColor());
        const QColor dark = colorOr(theme.colors.onPrimaryFixed, Colors::black);
        return {fill, {}, readableOn(seen, dark, kNearWhite), fill};
    }
    // Grey, as dark or light as an edge must be to stand out from the card and the page.
    QColor edge = Colors::grey;
    for (const QColor& ground : {theme.cardColor(), theme.scaffoldColor()})
        edge = legibleOn(edge, ground, kEdgeContrast);
    return {theme.cardColor(), edge, theme.isLight() ? Colors::black : kNearWhite,
            theme.colors.onSurface};
}

class QuestionAnswerBoxState : public State<QuestionAnswerBox> {
    Element build() override {
        const Look look = lookOf(props(), *this);
        // The tap area around the column and the box inside it share this callback, so
        // `handlePress` has to cope with one press arriving by both. It is null when the box must
        // not react.
        const Callback press = isInteractive() ? Callback([this] { handlePress(); }) : nullptr;
        return Padding{props().margin,
                       LooseTap{.onTap = press,
                                .child = Column{
                                    Pressable{.onTap = press,
                                              .radii = kRadii,
                                              .ink = look.text,
                                              .accessibility = accessibility(),
                                              .child = face(look)},
                                    when(!props().secondText.isEmpty(), secondText(look)),
                                }}};
    }

    Element face(const Look& look) const {
        const bool symbols = watchStore<SymbolPreferenceNotifier>(*this).value();
        const IconData symbol = !props().revealed ? Icons::remove
                                : props().correct ? Icons::check
                                                  : Icons::close;
        return Constrained{
            .minHeight = props().minHeight - 4,
            .child = Box{.color = look.fill,
                         .radii = kRadii,
                         .border = {look.border},
                         .padding = 8,
                         .child = Row{{.spacing = 4},
                                      when(symbols, Icon{symbol, look.text, 16}),
                                      Expanded{Text{props().text,
                                                    TextStyle::bodySmall.withColor(look.text)}}}}};
    }

    Element secondText(const Look& look) const {
        // The factor scales the alpha the colour already has: a selected answer's 200/255 becomes
        // about 0.63, an opaque colour 0.8.
        const QColor color =
            theme().legible(withOpacity(look.secondText, 0.8 * look.secondText.alphaF()));
        return Padding{{8, 2, 0, 2},
                       Text{props().secondText, {.color = color, .size = 12, .height = 1.3}}};
    }

    // The value stays empty until the reveal, so that a screen reader does not give the verdict
    // away.
    Accessibility accessibility() const {
        const QString verdict = props().correct ? intl("Richtig") : intl("Falsch");
        return {.role = Role::checkBox,
                .name = props().text,
                .value = props().revealed ? verdict : QString(),
                .checked = props().selected};
    }

    bool isInteractive() const { return props().onTap && props().enabled && !props().revealed; }

    // The interval runs from the last accepted press, and dropped ones do not extend it: of
    // presses at 0, 200 and 350 ms, the second is dropped and the third counts. The time is stored
    // before `onTap` runs, so a press arriving during the call is dropped too.
    void handlePress() {
        const Milliseconds now = Clock::current().elapsed();
        if (m_lastPress && now - *m_lastPress <= kSamePress)
            return;
        m_lastPress = now;
        props().onTap();
    }

    std::optional<Milliseconds> m_lastPress;
};

} // namespace

StatePtr QuestionAnswerBox::createState() const {
    return std::make_unique<QuestionAnswerBoxState>();
}

} // namespace quarn
