/*
 * Shows one learner to staff: a header with picture, name and contact facts, and
 * StudentDetailsWidget below. The header reads m_student, which init picks once, while the details
 * come from the separate `details` record. A new picture is uploaded, assigned at the backend and
 * then set on that same m_student object; the provider's notification makes the page show it.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/student_view.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"
#include "app/screens/homepage/drivingschool_tab/teacher/student_details_widget.h"
#include "app/screens/homepage/drivingschool_tab/teacher/user_card.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/external_links.h"
#include "app/widgets/glyphs.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/image_picker_dialog.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QFile>
#include <QUrl>

namespace quarn {
namespace {

/// From here on the large name is out of sight, and the app bar takes it over.
constexpr double kNameScrolledAway = 180;

// The id, record and path are held by value, so the task can finish after the page has closed. The
// order matters: the local record changes and listeners are told after the backend has accepted
// the picture, so a failed upload or patch leaves the old one on show.
Task<> replacePicture(ApiProvider& api, QString studentId, Ref<entity::Student> student,
                      QString path) {
    try {
        const Ref<entity::File> file = co_await api.uploadImage(path);
        // This throws if the upload has no image, and so before the patch is sent. The record
        // later gets this copy, which carries the file that pictureUrl reads the address from.
        const Ref<entity::Image> image = imageOfUpload(file);
        co_await api.patchEmployeeStudentProfilePicture(studentId, {file->edges.image});
        student->edges.profilePicture = image;
        api.notifyListeners();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
    // It is the picker's own copy, which must not outlast a visit to a public PC.
    QFile::remove(path);
}

// Models without a localized abbreviation are skipped. A student without a ticket and one whose
// models were all skipped get the same text.
QString modulesText(const ApiProvider& api, const entity::Student& student) {
    QStringList modules;
    if (const auto& ticket = student.edges.ticket) {
        for (const auto& model : ticket->edges.examModels) {
            if (const auto abbreviation = api.localizeOld(model->edges.abbreviations))
                modules.append(*abbreviation);
        }
    }
    return modules.isEmpty() ? intl("Keine Module") : modules.join(", ");
}

// Slash, question mark and comma stay as they are, and the rest is encoded as usual: "Weg 1, Wien"
// becomes "Weg%201,%20Wien". The setting is joined on directly, so it has to end with its own
// slash.
QString addressLink(const QString& address) {
    return Settings::mapsUrl.value() + "maps?q=" + QUrl::toPercentEncoding(address, "/?,");
}

class StudentViewState : public State<StudentView> {
    void init() override {
        const auto& own = props().participation->edges.student;
        // The participation's student is preferred, and `details` stands in if it has none. The
        // Ref shares the object, so replacePicture changes the very record the header reads.
        m_student = own ? own : props().details;
        // The pixel offset is reduced to a yes or no: 180 still counts as not scrolled, 181 as
        // scrolled. build watches that value instead of the offset.
        m_scroll.listen(this, [this] { m_scrolled.set(m_scroll.offset() > kNameScrolledAway); });
    }

    Element build() override {
        const QString name = StudentName::name(*m_student);
        // One number drives both names in opposite directions: at 1 the bar's title is visible and
        // the headline has opacity 0, at 0 it is the other way round.
        const double scrolled = watch(m_scrolled).value() ? 1 : 0;
        const Text headline{name, TextStyle::headlineMedium.bold(), TextAlign::center};
        return Scaffold{
            .appBar =
                SimpleAppBar{.title = AnimatedOpacity{.opacity = scrolled,
                                                      .child = Text{.text = name, .maxLines = 1}}},
            .body = ScrollView{.controller = &m_scroll,
                               .padding = {16, 0, 16, 16},
                               .child = MaxWidth{Column{
                                   {.spacing = 16},
                                   Center{avatar(name)},
                                   AnimatedOpacity{.opacity = 1 - scrolled, .child = headline},
                                   facts(),
                                   StudentDetailsWidget{props().details}}}}};
    }

    Element avatar(const QString& name) {
        // The upload captures the provider, id and student instead of `this`, so it needs nothing
        // from this state once the picture has been chosen.
        const auto upload = [&api = of<ApiProvider>(), id = props().participation->studentID,
                             student = m_student](const QString& path) {
            launch(replacePicture(api, id, student, path));
        };
        const IconButton button{.icon = Icons::addAPhoto,
                                .tooltip = intl("Bild auswählen"),
                                .onTap = [this, upload] { showImagePickerDialog(*this, upload); },
                                .color = colors().onPrimary,
                                .iconSize = 20,
                                .padding = 10};
        return Stack{{.alignment = Alignment::bottomRight},
                     flyingAvatar(name, pictureUrl(m_student->edges.profilePicture), 8.0 / 3),
                     Box{.color = colors().primary, .radii = 20, .elevation = 2, .child = button}};
    }

    // Watching the provider here ties the page to its notifications, which is how a replaced
    // picture reaches avatar. The address row is made in a lambda, so the optional is dereferenced
    // only if there is an address.
    Element facts() {
        const std::optional<QString> address = StudentName::address(*m_student);
        return Column{
            {.spacing = 8},
            Grid{
                {.columns = 2, .spacing = 8, .runSpacing = 8},
                fact(Icons::calendarToday, birthdayText(*m_student)),
                fact(Icons::school, modulesText(watch<ApiProvider>(), *m_student)),
                contact(Icons::phone, "tel:", m_student->contactPhone, intl("Keine Telefonnummer")),
                contact(Icons::email, "mailto:", m_student->contactMail, intl("Keine Email"))},
            when(address, [&] { return fact(Icons::locationOn, *address, addressLink(*address)); }),
        };
    }

    // An empty value gives the `none` text without a link. Otherwise "@" and "+" stay readable in
    // the link while spaces are encoded: "+43 1 23" becomes "tel:+43%201%2023".
    Element contact(IconData icon, const QString& scheme, const QString& value,
                    const QString& none) {
        return value.isEmpty() ? fact(icon, none)
                               : fact(icon, value, scheme + QUrl::toPercentEncoding(value, "@+"));
    }

    // An empty link means plain text. With a link the label is underlined and wrapped in a
    // Pressable that has the link role, so that assistive technology announces it as one.
    Element fact(IconData icon, const QString& text, const QString& link = {}) {
        Element label = Text{.text = text,
                             .style = {.underline = !link.isEmpty()},
                             .maxLines = 1,
                             .shrinkToFit = true};
        if (!link.isEmpty()) {
            label = Pressable{.onTap = [this, link] { launchExternalUrl(*this, link); },
                              .radii = 4,
                              .accessibility = {.role = Role::link},
                              .child = label};
        }
        return Row{{.spacing = 8}, IconContainer{Icon{.icon = icon, .size = 16}}, Flexible{label}};
    }

    // Set once in init, before the first build, and dereferenced without a check afterwards.
    Ref<entity::Student> m_student;
    ScrollController m_scroll;
    Observable<bool> m_scrolled;
};

} // namespace

StatePtr StudentView::createState() const {
    return std::make_unique<StudentViewState>();
}

} // namespace quarn
