/*
 * Lets the learner pick one kind of export and tick values of that kind, then requests the PDF and
 * saves it. valuesOf flattens the logbook into ExportValues once, when the dialog opens; build
 * shows those of the chosen type. The ticked values serve twice: their keys go into the request,
 * their labels into the file name. The download runs as a task of its own, because the dialog
 * closes before it begins.
 */
#include "app/screens/homepage/logbook_tab/export_dialog.h"

#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"
#include "app/models/records/profile.h"
#include "app/platform/download.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/manage/persist_frames.h"
#include "app/widgets/dialogs/banner_dialog.h"
#include "app/widgets/page/error_screen.h"
#include "app/widgets/quarn_snack_bar.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/basic/intl_text.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

// Selects both the tiles that are shown and the request that is sent. No value carries the type
// all, so choosing it shows no tiles.
enum class ExportType { all, logbookList, companion, car };

constexpr std::pair<ExportType, const char*> kTypeLabels[] = {
    {ExportType::all, "Alles"},
    {ExportType::logbookList, "Fahrtenbuch"},
    {ExportType::companion, "Begleiter"},
    {ExportType::car, "Auto"}};

/// Something that can be ticked: what the backend knows it by, and what the learner does.
struct ExportValue {
    ExportType type;
    QString key;
    QString label;

    // Compares type, key and label together; ticking and unticking find a value in the selection
    // through this.
    bool operator==(const ExportValue&) const = default;
};

QList<ExportValue> valuesOf(const V2Logbook& logbook) {
    QList<ExportValue> values;
    for (const auto& trip : logbook.inspectionTrips)
        values.append({ExportType::logbookList, trip->type, trip->designation});
    for (const auto& companion : logbook.companions)
        values.append(
            {ExportType::companion, companion->id, LogbookCompanionExtension::name(*companion)});
    for (const auto& car : logbook.cars)
        values.append({ExportType::car, car->id, LogbookCarExtension::displayName(*car)});
    return values;
}

// The member pointer chooses the text: key for the request, label for the file name. Two values
// with the keys a and b give "a,b", in the order of the list.
QString joined(const QList<ExportValue>& values, QString ExportValue::* field) {
    QStringList texts;
    for (const ExportValue& value : values)
        texts.append(value.*field);
    return texts.join(',');
}

Task<QByteArray> requestPdf(ApiProvider& api, ExportType type, const QString& keys) {
    switch (type) {
    case ExportType::logbookList: return api.getV2StudentLogbookListTypePdf(keys);
    case ExportType::companion: return api.getV2StudentLogbookCompanionPdf(keys);
    case ExportType::car: return api.getV2StudentLogbookCarPdf(keys);
    case ExportType::all: break;
    }
    // Reached for the whole logbook, where the keys play no part.
    return api.getV2StudentLogbookRangePdf();
}

QString fileName(const V2Student& student, const QList<ExportValue>& selection) {
    QString name = QString("Fahrtenbuch (%1 - %2) von %3 %4.pdf")
                       .arg(selection.isEmpty() ? "gesamt" : joined(selection, &ExportValue::label),
                            kGermanDayFormat.format(DateTime::now().localDate()), student.firstname,
                            student.surname);
    // A slash in a car's name is no folder, so what stands before it is kept.
    return safeFileName(name.replace('/', '-').replace('\\', '-'));
}

// The name is taken by value, since the coroutine needs it after waiting for the request, when the
// caller's string may be gone.
Task<> savePdf(Platform& platform, Task<QByteArray> request, QString name) {
    const QByteArray bytes = co_await request;
    // An empty answer becomes a failure before anything is saved, so the learner gets a report
    // instead of an empty document.
    if (bytes.isEmpty())
        throw Failure("The exported logbook is empty");
    co_await downloadAndSavePdf(platform, bytes, name);
}

class ExportState : public State<ExportDialog> {
    void init() override {
        // Without a logbook the list stays empty, which leaves nothing to tick under any type.
        if (const Ref<V2Logbook>& logbook = of<ApiProvider>().logbook())
            m_values = valuesOf(*logbook);
    }

    Element build() override {
        if (!watch<ApiProvider>().student())
            return ErrorScreen{"student is null"};
        const Element choices =
            Column{typeField(), Gap{8}, each(m_values, [this](const ExportValue& value) {
                       return when(value.type == m_type, tile(value));
                   })};
        return BannerDialog{
            .kind = MessageKind::question,
            .title = intl("Fahrtenbuch exportieren"),
            .text = intl("Speichere dein Fahrtenbuch als druckbares Dokument (pdf)"),
            .image = "assets/banner/banner_12_pdf_export.svg",
            .body = Constrained{.maxWidth = 420,
                                .maxHeight = 560,
                                .child = ScrollView{.padding = {16, 8, 16, 0}, .child = choices}},
            .button =
                BannerDialogButton{.text = intl("Herunterladen"),
                                   .onPressed = [this] { download(); },
                                   .disabled = m_type != ExportType::all && m_selection.isEmpty()}};
    }

    Element typeField() {
        const auto item = [this](const auto& entry) {
            const auto choose = [this, type = entry.first] {
                // Ticks belong to the type they were made under. Kept, they would be out of sight
                // and their keys would go into a request for another kind, such as a car's id
                // among the companions.
                m_selection.clear();
                setState(m_type, type);
            };
            return MenuItem{
                .label = entry.second, .onTap = choose, .selected = entry.first == m_type};
        };
        return Dropdown{.hint = intl("Fahrtenbuch exportieren"),
                        .look = kFilledField,
                        .items = menuItems(kTypeLabels, item)};
    }

    Element tile(const ExportValue& value) {
        const auto tick = [this, value](bool ticked) {
            // Removing first keeps a value from being in the list twice and puts a newly ticked
            // one last: tick A, tick B, untick A and tick it again, and the order is B, A.
            m_selection.removeAll(value);
            if (ticked)
                m_selection.append(value);
            rebuild();
        };
        return CheckboxListTile{.title = value.label,
                                .value = m_selection.contains(value),
                                .onChanged = tick,
                                .dense = true,
                                .radii = 12};
    }

    void download() {
        ApiProvider& api = of<ApiProvider>();
        // The dialog goes first and the export continues without it: the task is given the
        // providers and finished strings, and holds no reference to this state.
        route().close();
        showQuarnSnackbar(*this, MessageKind::notice, IntlText{"Fahrtenbuch wird exportiert..."});
        launch(runReportingFailure(
            savePdf(of<Platform>(), requestPdf(api, m_type, joined(m_selection, &ExportValue::key)),
                    fileName(*api.student(), m_selection))));
    }

    QList<ExportValue> m_values;
    ExportType m_type = ExportType::all;
    /// In the order of ticking.
    QList<ExportValue> m_selection;
};

} // namespace

StatePtr ExportDialog::createState() const {
    return std::make_unique<ExportState>();
}

RouteResult showLogbookExportDialog(Context& context) {
    return showDialog(context, ExportDialog{});
}

} // namespace quarn
