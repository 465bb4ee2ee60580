/*
 * Lets the user pick exam modules and then starts one of two kinds of exam. Exam::activated
 * decides the layout and the path: a learner's PC goes through startMockExam with its readiness
 * check, an exam computer sets the language and opens the official exam directly. The chosen ids
 * are the central state; the tiles, the count in the title and the start button are derived from
 * them at each build. The tile and the action button at the end are also for use on other pages.
 */
#include "app/screens/exam/exam_models_selection.h"

#include "app/models/records/catalog.h"
#include "app/models/records/exam_computer.h"
#include "app/models/records/languages.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/screens/exam/exam_readiness.h"
#include "app/screens/exam/exam_start.h"
#include "app/screens/exam/password_dialog.h"
#include "app/screens/question/question_screen.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/records/exam_model_info.h"
#include "app/widgets/selectable_card.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/intl_localizations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_tile.h"
#include "ui/controls/simple_button.h"
#include "ui/controls/simple_card.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kSpacing = 8;
constexpr double kGridWidth = optimalMaxScreenWidth / 2;

/// Tiles of equal size, centred.
Element examModelSelection(const Elements& cards) {
    return LayoutBuilder{[cards](const Constraints& room) -> Element {
        // At 450 wide there are 3 columns: (450 - 2 * 8) / 3 gives 144.67, floored to 144, and a
        // height of 120. At 400 on a learner's PC there are 2 columns of 196. Rounding down keeps
        // a row within the room, so that the last tile does not wrap onto the next line.
        const int columns = Exam::activated || room.maxWidth >= 450 ? 3 : 2;
        const double width = std::floor((room.maxWidth - (columns - 1) * kSpacing) / columns);
        return Wrap{{.spacing = kSpacing, .runSpacing = kSpacing, .main = Main::center},
                    each(cards, [width](const Element& card) {
                        return SizedBox{width, width * 5 / 6, card};
                    })};
    }};
}

Element introduction(const QString& heading, const QString& text) {
    return Column{
        {.spacing = 8, .cross = Cross::center},
        QuarnEmoji{"📝", 80},
        Text{heading, TextStyle::headlineMedium, TextAlign::center},
        Constrained{.maxWidth = 480, .child = Text{text, TextStyle::bodyLarge, TextAlign::center}},
    };
}

class ExamModelsSelectionState : public State<ExamModelsSelection> {
    void init() override {
        const Ref<V2Student>& student = of<ApiProvider>().student();
        // Without preselect the page opens with no module chosen, and the start button is off.
        if (!props().preselect)
            return;
        // Without a student the goal is an empty list, for which preselectedModules falls back to
        // the first modules offered.
        const auto goal =
            student ? student->goal->examModelSettings : List<V2GoalExamModelSetting>();
        for (const auto& model : preselectedModules(props().examModels, goal))
            m_selectedIds.append(model->id);
    }

    Element build() override {
        // Counts the modules found, not the ids, so an id that the offered modules no longer
        // contain neither shows in the title nor enables the button.
        const qsizetype count = selected().size();
        const Callback start = [this] {
            // The exam starts from the gate's callback, so the school's flag for manual exams is
            // dealt with before startExam runs.
            passGate(*this, &V2ExamComputer::passwordPromptOnManualExam, [this] { startExam(); });
        };
        // An empty Callback stands in for start while nothing is selected, so an exam without
        // modules cannot be started from here.
        return Scaffold{
            .appBar = SimpleAppBar{.title = Text{i18nPlural("{amount} Module ausgewählt",
                                                            {{"amount", count}}, count)}},
            .body = ScrollView{.padding = 16,
                               .fillsViewport = true,
                               .child = Exam::activated ? forExamComputer() : forLearner()},
            .bottomBar = Padding{{16, 8, 16, 16},
                                 MaxWidth{SimpleButton{intl("Prüfung starten"),
                                                       count > 0 ? start : Callback()}}},
        };
    }

    Element forLearner() {
        return Column{
            {.spacing = 32, .main = Main::center},
            introduction(
                intl("Teste dein Geschick"),
                intl("Überprüfe ob du für die echte Prüfung schon fit bist. Dein Fortschritt "
                     "wird genau wie beim Lernen gespeichert.")),
            MaxWidth{modules({}), kGridWidth},
        };
    }

    Element forExamComputer() {
        const Element cards = Grid{
            {.columns = 2, .minCellWidth = 280, .spacing = 16, .runSpacing = 16},
            SimpleCard{.title = intl("Module"), .child = modules(colors().surface)},
            SimpleCard{
                .title = intl("Sprache"), .padding = Insets(0, 0, 0, 8), .child = languages()},
        };
        return Column{
            {.spacing = 24, .main = Main::center},
            introduction(intl("Vorprüfung"),
                         intl("Überprüfe ob du für die echte Prüfung schon fit bist.")),
            MaxWidth{cards},
        };
    }

    // The tap handler captures the id by value and not the record, in line with m_selectedIds, so
    // it stays valid when the records are replaced.
    Element modules(const QColor& color) {
        return examModelSelection(each(props().examModels, [&](const Ref<V2ExamModel>& model) {
            return ExamModelSelectionCard{model, m_selectedIds.contains(model->id),
                                          [this, id = model->id] { toggle(id); }, color};
        }));
    }

    Element languages() {
        const auto row = [this](const Ref<V2Language>& language) {
            // Names are shown in German whatever language is selected. A language without a German
            // name shows its id in capitals, such as "EN" for "en".
            const QString* const name = language->designations.find("de");
            return RadioListTile{
                .title = QString(language->emoji + ' ' + (name ? *name : language->id.toUpper())),
                .selected = language->id == m_languageId,
                .onTap = [this, id = language->id] { setState(m_languageId, id); },
                .dense = true};
        };
        return Column{separated(each(watch<ApiProvider>().languages(), row), Divider{1})};
    }

    // removeOne yields false when the id was not there, and only then is it added. A module that
    // is taken out and chosen again moves to the end: with 3 and 5 chosen, tapping 3 twice leaves
    // 5, 3.
    void toggle(qint64 id) {
        if (!m_selectedIds.removeOne(id))
            m_selectedIds.append(id);
        rebuild();
    }

    // Walks the ids in the outer loop, so that the result follows the order of choosing and not
    // that of the offered modules.
    List<V2ExamModel> selected() const {
        List<V2ExamModel> modules;
        for (const qint64 id : m_selectedIds)
            modules.appendAll(
                props().examModels.where([id](const auto& it) { return it->id == id; }));
        return modules;
    }

    void startExam() {
        if (!Exam::activated)
            return startMockExam(*this, selected());
        // The locale is set before the exam page is created, so that the page is built in the
        // chosen language. It applies to the whole app until something sets it again, as
        // ExamHomeScreen does.
        IntlLocalizations::setLocale(m_languageId);
        openExam(officialExam(of<ApiProvider>(), selected()));
    }

    /// In the order of choosing, which is the order of the exam's parts. Ids, since a reload of the
    /// catalogues replaces the records.
    QList<qint64> m_selectedIds;
    // Starts as German each time the page is opened; the learner's layout offers no way to change
    // it, and a mock exam does not read it.
    QString m_languageId = "de";
};

} // namespace

StatePtr ExamModelsSelection::createState() const {
    return std::make_unique<ExamModelsSelectionState>();
}

Element ExamModelSelectionCard::build(Context&) const {
    const ExamModelAdditionalInfo info = ExamModelInfoExtension::additionalInfo(*examModel);
    SelectableIconCard card{
        .icon = info.icon, .text = info.description(), .selected = selected, .color = color};
    // onChanged is set only if there is something to call, so a card without onTap, as on the
    // greeting page, has no handler. The new value is dropped because the owner toggles its own
    // state and rebuilds.
    if (onTap)
        card.onChanged = [onTap = onTap](bool) { onTap(); };
    return card;
}

Element ExamActionButton::build(Context& context) const {
    // The list is copied into the handler, which runs after this build has returned. One module
    // starts at once, several open the selection with a proposal already made, and an empty list
    // does nothing.
    const auto start = [&context, models = examModels] {
        if (models.size() == 1)
            startMockExam(context, models);
        else if (!models.isEmpty())
            context.navigator().push(ExamModelsSelection{models, true});
    };
    return FilledButton{.label = intl("Prüfung"), .icon = Icons::quiz, .onTap = start};
}

} // namespace quarn
