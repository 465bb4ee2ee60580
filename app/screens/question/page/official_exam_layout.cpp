/*
 * Builds the official exam's screen from one set of metrics, which is worked out from the window
 * size at each build. The question and its picture stand on top, the answer rows and a tall arrow
 * bar share the middle, and progress and caption close the page. Nothing is stored here: taps on
 * answers and on the bar go to the page's run, and selection, mode and progress are read back from
 * it in a later build.
 */
#include "app/screens/question/page/official_exam_layout.h"

#include "app/provider/api_provider.h"
#include "app/screens/question/page/exam_caption.h"
#include "app/screens/question/page/page_layout.h"
#include "app/screens/question/page/question_picture.h"
#include "app/widgets/pictures/record_image.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr QColor kGrey = argb(0xFFE0E0E0);
constexpr QColor kLightBlue = argb(0xFFBBDEFB);
constexpr QColor kPaleBlue = argb(0xFFE3F2FD);
/// In a low window the texts stop shrinking with it.
constexpr double kSmallestText = 10;

// The size follows the window's height until it meets the floor: at scale 0.5 a size of 30 becomes
// 15, while 16 would become 8 and is held at 10. The limit for shrinkToFit lies below that floor,
// so a long text can still give way a little.
Text scaledText(const QString& text, double size, const OfficialLayoutMetrics& metrics) {
    return {.text = text,
            .style = {.color = Colors::black,
                      .size = std::max(kSmallestText, size * metrics.scale),
                      .height = 1.25},
            .shrinkToFit = true,
            .minSize = 8};
}

// The picture is its own close button. Its accessible name says so, as nothing visible does.
void showEnlarged(Context& context, const V2Question& question) {
    const Pressable picture{.onTap = [&navigator = context.rootNavigator()] { navigator.pop(); },
                            .feedback = false,
                            .autofocus = true,
                            .accessibility = {.name = intl("Schließen")},
                            .child = simpleNetworkImageOfImage(question.image, Fit::contain,
                                                               question.imageAlternating)};
    // It shows what the question shows, larger.
    showDialog(context,
               Message{MessageKind::notice,
                       FractionalSize{.width = 0.9,
                                      .height = 0.9,
                                      .child = Center{AspectRatio{kPictureCardAspect, picture}}}});
}

Element topBox(Context& context, const ShownPage& page, const OfficialLayoutMetrics& metrics) {
    const double width = context.windowSize().width();
    // The box's height limits the picture too: at 1920 × 1080 the box is 298.2 high, so the
    // picture is 447.3 wide instead of 768, and it cannot grow taller than the box. The picture's
    // 0.4 and the text's 0.6 add up to the full width, which keeps them from overlapping.
    const double pictureWidth = std::min(0.4 * width, metrics.topHeight * kPictureCardAspect);
    const double textWidth = (page.question().image ? 0.6 : 0.9) * width;
    // The handler keeps its own copy of the page, since it runs after this function has returned.
    const QuestionPicture picture{
        .page = page, .onTap = [&context, page] { showEnlarged(context, page.question()); }};
    return Box{
        .height = metrics.topHeight,
        .border = {Colors::black, 0.4},
        .child = Stack{
            {.expand = true},
            Align{Alignment::centerRight,
                  SizedBox{pictureWidth, pictureWidth / kPictureCardAspect, picture}},
            Align{Alignment::centerLeft,
                  Constrained{.maxWidth = textWidth,
                              .child = Padding{{32 * metrics.scale, 8},
                                               scaledText(page.content->question, 30, metrics)}}},
        }};
}

// Positions count from 0 in the run and from 1 on the screen: the row at position 0 shows "1", or
// "X" while it is selected. A tap changes nothing here; the row looks different once isSelected
// says so in a later build.
Element answerRow(const ShownPage& page, int position, const OfficialLayoutMetrics& metrics) {
    const QString& text = page.content->answers[position]->text;
    const bool selected = page.isSelected(position);
    const double side = 50 * metrics.scale;
    const Box mark{.width = side,
                   .height = side,
                   .color = selected ? kLightBlue : kGrey,
                   .alignment = Alignment::center,
                   .child =
                       scaledText(selected ? "X" : QString::number(position + 1), 24, metrics)};
    return Pressable{.onTap = [run = page.run, position] { run->clickedAnswer(position); },
                     .ink = Colors::blue,
                     .accessibility = {.role = Role::checkBox, .name = text, .checked = selected},
                     .child = Box{.color = selected ? kPaleBlue : Colors::white,
                                  .padding = {32 * metrics.scale, 2},
                                  .child = Row{{.spacing = 24 * metrics.scale},
                                               mark,
                                               Expanded{scaledText(text, 20, metrics)}}}};
}

/// A ">" that is stretched to suit its bar.
void paintArrow(QPainter& painter, QSizeF size, const QFont& font) {
    // The origin has to move before the scaling, or the shift would be stretched as well: in a bar
    // of 80 × 200 it goes to (40, 100) and not to (92, 450).
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(2.3, 4.5);
    painter.setFont(font);
    painter.setPen(Colors::black);
    // drawText starts at the baseline, so the centre of the glyph's inked area is subtracted to
    // bring that centre onto the origin.
    painter.drawText(-QFontMetricsF(font).tightBoundingRect(">").center(), ">");
}

Element nextBar(const Context& context, QuestionRun* run, const OfficialLayoutMetrics& metrics) {
    // Resolved while there is a context; the painting function keeps a copy of the font.
    const QFont font = TextStyle{.size = 43 * metrics.scale}.resolve({context.colors()}).font;
    const CustomPaint arrow{metrics.nextBar, [font](QPainter& painter, QSizeF size) {
                                paintArrow(painter, size, font);
                            }};
    return Pressable{.onTap = [run] { run->revealClicked(); },
                     .accessibility = {.name = intl("Weiter")},
                     .child = Box{.color = kGrey, .child = arrow}};
}

Element captionLine(const ExamCaption& caption, const OfficialLayoutMetrics& metrics) {
    return FractionalSize{
        .width = 0.8,
        .child = Row{{.spacing = 16, .main = Main::spaceBetween},
                     scaledText(caption.name, 16, metrics),
                     scaledText(caption.modules, 16, metrics),
                     scaledText(intl("Fragenkatalog") + ' ' + caption.catalogDate, 16, metrics)}};
}

} // namespace

Element OfficialExamLayout::build(Context& context) const {
    const auto& api = context.of<ApiProvider>();
    const OfficialLayoutMetrics metrics(context.windowSize());
    // Expanded divides the height of metrics.answers evenly among the rows, however many answers
    // there are.
    const Elements rows = times(int(page.content->answers.size()), [&](int position) -> Element {
        return Expanded{answerRow(page, position, metrics)};
    });
    // Put together in every mode but shown in officialExam mode alone, since a separate flag
    // chooses this layout.
    const IconButton exit{.icon = Icons::exitToApp,
                          .tooltip = intl("Prüfung abbrechen"),
                          .onTap = onExit,
                          .color = Colors::black};
    // The cast keeps the fraction: 3 answered of 30 pages give 0.1, where whole numbers would give
    // 0.
    const LinearProgress progress{.value =
                                      double(page.run->answeredCount()) / page.run->pageCount(),
                                  .height = 12 * metrics.scale,
                                  .color = Colors::blue,
                                  .trackColor = kGrey,
                                  .radii = 0};
    // The Spacer takes the height that is left over, which holds everything after it at the
    // bottom.
    return Box{
        .color = Colors::white,
        .child = Column{
            topBox(context, page, metrics),
            Row{{.spacing = 8},
                SizedBox{metrics.answers.width(), metrics.answers.height(), Column{{}, rows}},
                nextBar(context, page.run, metrics)},
            Spacer{},
            when(page.run->mode() == QuestionScreenMode::officialExam,
                 Padding{{24, 0, 24, 4}, Align{Alignment::centerLeft, exit}}),
            Padding{{32, 0}, progress},
            Padding{
                {0, 12 * metrics.scale},
                captionLine(ExamCaption::of(learningSession, api.student(), api.questionCatalogs()),
                            metrics)},
        }};
}

} // namespace quarn
