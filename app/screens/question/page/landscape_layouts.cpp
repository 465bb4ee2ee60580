/*
 * Arranges the same blocks of a question page for desktop windows and for low ones. Both layouts
 * take their gaps from `gapFor` and put their texts into `readingColumn`, so sizes follow the
 * window's width and each column scrolls by itself.
 */
#include "app/screens/question/page/landscape_layouts.h"

#include "app/screens/question/page/page_blocks.h"
#include "app/screens/question/page/page_layout.h"
#include "app/screens/question/page/question_picture.h"
#include "ui/kit.h"

namespace quarn {
namespace {

/// Texts and gaps have their plain size in a window of this width.
constexpr double kReferenceWidth = 1024;

double gapFor(const Context& context) {
    // Gives 16 at a width of 1024, 8 at 512 or less and 32 from 2048 upwards.
    return 16 * std::clamp(context.windowSize().width() / kReferenceWidth, 0.5, 2.0);
}

Element questionHeader(const Context& context, const ShownPage& page) {
    // Narrow windows leave out this navigation and start with the question.
    return Column{when(context.windowSize().width() > kNarrowWindowWidth, PageNavigation{page}),
                  QuestionBlock{page}};
}

/// Centred where it fits and scrolling where it does not, its text growing with the window.
Element readingColumn(const Context& context, Insets padding, const Element& content) {
    // Text grows but does not shrink: a width of 1280 gives 1.25, anything up to 1024 gives 1, and
    // 1.4 is the limit.
    const double scale = std::clamp(context.windowSize().width() / kReferenceWidth, 1.0, 1.4);
    return ScrollView{.padding = padding, .child = MaxWidth{TextScale{scale, content}}};
}

} // namespace

Element DesktopLayout::build(Context& context) const {
    const double gap = gapFor(context);
    const Element question = readingColumn(context, {gap, 8},
                                           Column{
                                               questionHeader(context, page),
                                               Gap{10},
                                               AnswerList{page},
                                               Padding{{0, 16}, MainButton{page}},
                                               Explanation{page},
                                           });
    if (stacked) {
        // The picture gets two fifths of the height and the question three. The picture's lower
        // padding is 0 because the column below brings its own.
        return Column{Expanded{Padding{{gap, gap, gap, 0}, Center{QuestionPictureCard{page}}}, 2},
                      Expanded{question, 3}};
    }
    return Row{Expanded{Padding{{gap, gap, 0, gap}, Center{QuestionPictureCard{page}}}},
               Expanded{question}};
}

Element PhoneLayout::build(Context& context) const {
    const double gap = gapFor(context);
    // The answers get three fifths of the width. The left column has no right padding, since the
    // right one already starts with a gap.
    return Row{
        Expanded{
            readingColumn(
                context, {gap, 8, 0, 8},
                Column{{.spacing = 8}, QuestionPictureCard{page}, questionHeader(context, page)}),
            2},
        Expanded{readingColumn(context, {gap, 8},
                               Column{AnswerList{page},
                                      Padding{{0, 8}, PageNavigation{page, MainButton{page}}},
                                      Explanation{page}}),
                 3},
    };
}

} // namespace quarn
