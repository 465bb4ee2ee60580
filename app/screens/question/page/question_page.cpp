/*
 * Turns one page of a run into a ShownPage and hands it to the layout that suits the window,
 * wrapped in the page's keys. A build first looks up the language and the content; if either is
 * missing, a notice takes the page's place, so the layouts can rely on the content being set. The
 * read-aloud player is what lasts from build to build: it is created on first use and stopped when
 * reading aloud is no longer on offer.
 */
#include "app/screens/question/page/question_page.h"

#include "app/models/extensions/questions.h"
#include "app/models/records/learning_resources.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/question_screen_options.h"
#include "app/screens/question/options/option_controls.h"
#include "app/screens/question/page/landscape_layouts.h"
#include "app/screens/question/page/official_exam_layout.h"
#include "app/screens/question/page/page_layout.h"
#include "app/screens/question/page/read_aloud.h"
#include "app/screens/question/page/sliding_panel_layout.h"
#include "app/widgets/page/error_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/empty_view.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr int kAnswerKeys = 4;
constexpr Qt::Key kPadWithoutNumLock[kAnswerKeys] = {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown,
                                                     Qt::Key_Left};

std::vector<Shortcut> keyMap(QuestionRun& run) {
    // Does nothing on the last page. In an exam the right arrow does the same as Space, elsewhere
    // it moves on directly.
    const auto forward = [&run] {
        if (!run.isLastPage(run.currentPage()))
            isExam(run.mode()) ? run.revealClicked() : run.goToNextQuestion();
    };
    std::vector<Shortcut> keys{{Qt::Key_Left, [&run] { run.goBack(); }},
                               {Qt::Key_Right, forward},
                               {Qt::Key_Space, [&run] { run.revealClicked(); }},
                               {Qt::Key_Return, [&run] { run.revealClicked(); }}};
    for (int position = 0; position < kAnswerKeys; ++position) {
        const auto choose = [&run, position] { run.clickedAnswer(position); };
        // Digits and letters have consecutive key codes, so position 2 answers to 3 and to C.
        for (const Qt::Key first : {Qt::Key_1, Qt::Key_A})
            keys.push_back({Qt::Key(first + position), choose});
        // In front, so that the pad's 4 does not turn the page.
        keys.insert(keys.begin(), {Qt::KeypadModifier | kPadWithoutNumLock[position], choose});
    }
    return keys;
}

// These are the same strings that the question and answer blocks later pass to the player.
QStringList spokenTexts(const V2QuestionContent& content) {
    QStringList texts{content.question};
    for (const Ref<V2QuestionContentAnswer>& answer : content.answers)
        texts.append(answer->text);
    return texts;
}

// One request covers all the texts. They are taken by value, as the coroutine can outlive the
// caller's arguments.
Task<QStringList> synthesize(ApiProvider& api, QStringList texts) {
    co_return (co_await api.postTextToSpeech({texts}))->values;
}

class QuestionPageState : public State<QuestionPage> {
    Element build() override {
        const V2Question& question = *watch(*props().run).pages()[props().index];
        const Ref<V2Language> language = api().language();
        if (!language)
            return Center{ErrorCard{"language is null"}};
        const Ref<V2QuestionContent> content = Answers::dataByLanguage(question, *language);
        if (!content) {
            return Center{EmptyView{
                Icons::quiz, intl("Konnte keine passenden Inhalte zur aktuellen Sprache laden.")}};
        }

        const ShownPage page{.run = props().run,
                             .index = props().index,
                             .content = content,
                             .secondContent = inSecondLanguage(question),
                             .readAloud = readAloudFor(*content)};
        // The autofocus lets the keys work before anything on the page has been clicked.
        return Shortcuts{keyMap(*props().run), Focus{.autofocus = true, .child = arranged(page)}};
    }

    Element arranged(const ShownPage& page) const {
        // There is no default case, so that a compiler can warn when a new layout is not handled.
        switch (choosePageLayout(windowSize(), props().officialLayout)) {
        case PageLayout::officialExam:
            return OfficialExamLayout{page, props().learningSession, props().onExit};
        case PageLayout::slidingPanel:
            // This layout is measured by the room it really gets, as the window's size includes
            // the app bar.
            return LayoutBuilder{[page](const Constraints& room) {
                return SlidingPanelLayout{page, room.biggest()};
            }};
        case PageLayout::phone: return PhoneLayout{page};
        case PageLayout::desktopStacked: return DesktopLayout{.page = page, .stacked = true};
        case PageLayout::desktopSideBySide: return DesktopLayout{.page = page};
        }
        Q_UNREACHABLE();
    }

    Ref<V2QuestionContent> inSecondLanguage(const V2Question& question) const {
        const Ref<V2Student>& learner = api().student();
        // Null stands for no learner, no second language or no content in it; the blocks then
        // leave the second texts out.
        if (!learner || !learner->secondaryLanguageID)
            return nullptr;
        return Answers::dataByLanguageID(question, *learner->secondaryLanguageID);
    }

    ReadAloud* readAloudFor(const V2QuestionContent& content) {
        // The setting comes first, where no other test can cut it short, so it is watched in every
        // build and a change rebuilds the page.
        if (!watchStore<QuestionScreenTtsNotifier>(*this).value() || props().officialLayout ||
            isReadAloudLocked(props().run->mode(), api())) {
            // Its stop button goes too.
            if (m_readAloud)
                m_readAloud->stop();
            return nullptr;
        }
        if (!m_readAloud) {
            // std::ref passes on the provider itself, where bind_front would otherwise store a
            // copy.
            m_readAloud.emplace(spokenTexts(content), std::bind_front(synthesize, std::ref(api())),
                                of<Platform>().audio);
        }
        // The player lives in the state, so later builds hand out the same one and playback
        // carries on through them.
        return &*m_readAloud;
    }

    ApiProvider& api() const { return of<ApiProvider>(); }

    std::optional<ReadAloud> m_readAloud;
};

} // namespace

StatePtr QuestionPage::createState() const {
    return std::make_unique<QuestionPageState>();
}

} // namespace quarn
