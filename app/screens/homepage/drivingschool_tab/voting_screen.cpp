/*
 * Lets the learner tick one or more of a fixed number of answers and sends the ticks with the
 * current time. Taps change the selection, and the button passes it to a coroutine that posts it
 * and reports the outcome in a snack bar. A flag marks the page as busy for as long as the request
 * runs.
 */
#include "app/screens/homepage/drivingschool_tab/voting_screen.h"

#include "app/models/records/feedback.h"
#include "app/provider/api_provider.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/quarn_snack_bar.h"
#include "app/widgets/questions/question_answer_box.h"
#include "intl_extractor/intl.h"
#include "ui/controls/loadable.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"
#include "ui/pictures/picture.h"

namespace quarn {
namespace {

// Sets both the number of boxes and the length of `m_selection`. The two must agree, since
// `answer` uses its index on the list directly.
constexpr int kAnswers = 4;

class VotingScreenState : public State<VotingScreen> {
    Element build() override {
        // Reaches the button only while an answer is ticked. Otherwise the button gets an empty
        // callback, so a vote without an answer is not sent.
        const Callback send = [this] { launch(uploadAnswer()); };
        // The gaps of 0 do have an effect: the column puts 8 on either side of them, which makes
        // 16 between the texts, the boxes and the button.
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{intl("Kurs Abstimmung")}},
            .body = Loadable{m_sending,
                             ScrollView{
                                 .padding = 16,
                                 .child = MaxWidth{Column{
                                     {.spacing = 8},
                                     Picture{.source = PictureSource::asset(
                                                 "assets/banner/banner_21_exercise_questions.svg"),
                                             .height = 200},
                                     Text{intl("Wähle eine Antwort aus"), TextStyle::titleLarge,
                                          TextAlign::center},
                                     Text{intl("Für die aktuelle Frage im Kurs"),
                                          TextStyle::titleSmall, TextAlign::center},
                                     Gap{0},
                                     times(kAnswers, [this](int index) { return answer(index); }),
                                     Gap{0},
                                     Center{SimpleButton{
                                         .label = intl("Absenden"),
                                         .onTap = m_selection.contains(true) ? send : Callback()}},
                                 }}}},
        };
    }

    // Each box flips its own flag, so several can be ticked at once. The index counts from 0 and
    // the text from 1: index 2 reads "Antwort 3 ist richtig".
    Element answer(int index) {
        return QuestionAnswerBox{
            .text = QString("Antwort %1 ist richtig").arg(index + 1),
            .selected = m_selection[index],
            .minHeight = 48,
            .onTap = [this, index] { setState(m_selection[index], !m_selection[index]); }};
    }

    Task<> uploadAnswer() {
        setState(m_sending, true);
        try {
            co_await of<ApiProvider>().postV2StudentVote(
                {.answersSelection = m_selection, .date = DateTime::now()});
            // Reached only if the post did not throw; after a failure the ticks stay and can be
            // sent again. Filling keeps the length of the list, which clearing would not.
            m_selection.fill(false);
            showQuarnSnackbar(*this, MessageKind::notice, "Deine Antwort wurde gesendet!");
        } catch (const std::exception&) {
            showQuarnSnackbar(*this, MessageKind::failure, "Konnte Antwort nicht senden");
        }
        // Stands after the `try`, so that both outcomes end the busy state. This update also shows
        // the boxes emptied above.
        setState(m_sending, false);
    }

    // One flag per answer, sent as it is: ticking just the second box gives false, true, false,
    // false.
    QList<bool> m_selection = QList<bool>(kAnswers, false);
    bool m_sending = false;
};

} // namespace

StatePtr VotingScreen::createState() const {
    return std::make_unique<VotingScreenState>();
}

} // namespace quarn
