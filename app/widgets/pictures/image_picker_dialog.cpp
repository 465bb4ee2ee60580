/*
 * Leads from a choice of source through the camera or file dialog to a dialog that cuts out a
 * square. `pick` ties the steps together: it awaits the picture, has it cropped, saves the result
 * as a JPEG file and hands its path on. Each step yields an optional picture, and an empty one
 * ends the run with the first dialog still open. What a step throws is shown by `pick` as well.
 */
#include "app/widgets/pictures/image_picker_dialog.h"

#include "app/platform/platform.h"
#include "app/widgets/dialogs/closing_action.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/dialogs/error_report.h"
#include "app/widgets/pictures/camera_view.h"
#include "core/files.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/localized_message.h"
#include "ui/basic/effects.h"
#include "ui/controls/buttons.h"
#include "ui/controls/dialog.h"
#include "ui/layout/sizing.h"
#include "ui/pictures/image_codec.h"
#include "ui/pictures/square_cropper.h"
#include "ui/tree/watch.h"

#include <QTemporaryDir>

namespace quarn {
namespace {

constexpr QSize kLargestPicture(500, 750);
constexpr int kJpegQuality = 90;

// Bounding the limit by the picture itself keeps small pictures from being enlarged: 200 by 100
// stays, while 3000 by 2000 becomes 500 by 333. A picture of 10000 by 10 would come out with a
// height of 0, hence the least size of 1 by 1.
QSize reduced(QSize size) {
    return size.scaled(size.boundedTo(kLargestPicture), Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// On white, since JPEG would turn what is transparent black.
QImage opaque(const QImage& image) {
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    // The painter is a temporary, so it has finished with the image before that is returned.
    QPainter(&result).drawImage(0, 0, image);
    return result;
}

// Returns a null image both for a file that cannot be read and for one that holds no known
// picture; `chooseFile` turns that into a message.
QImage readPicture(const QString& path) {
    const QByteArray bytes = readFile(path).value_or(QByteArray());
    const std::optional<ImageInfo> info = inspectImage(bytes);
    return info ? decodeImage(bytes, reduced(info->size)) : QImage();
}

QString saveTemporarily(const QImage& image) {
    // Made on the first call and kept until the program ends, when its destructor deletes the
    // folder with the pictures in it. The count gives each picture a name of its own, so a path
    // handed out earlier keeps its content.
    static const QTemporaryDir folder;
    static int count = 0;
    const QString path = folder.filePath(QString("picture_%1.jpg").arg(++count));
    try {
        // Thrown inside the `try`, so that a missing folder reaches the learner by the same
        // message as a failed write.
        if (!folder.isValid())
            throw WriteRefusal(path, {WriteFailure::Kind::other, folder.errorString()});
        writeRequestedFile(path, encodeImage(image, "jpeg", kJpegQuality));
    } catch (const WriteRefusal& refusal) {
        // Its name is ours, so the learner hears of the picture.
        throw LocalizedMessage(intl("Speichern fehlgeschlagen"),
                               intl("Das Bild konnte nicht gespeichert werden.") + ' ' +
                                   reasonOf(refusal.failure()));
    }
    return path;
}

/// A step of picking, which closes with its picture or, when cancelled, with none.
Element stepDialog(Context& context, const QString& title, const Element& stage,
                   const Element& accept) {
    return AlertDialog{
        .kind = MessageKind::question,
        .title = title,
        .content = Constrained{.maxHeight = 380, .child = stage},
        .actions = {TextButton{.label = intl("Abbrechen"), .onTap = closeThen(context)}, accept},
        .width = 520,
        .scrollable = false};
}

struct CameraDialog {
    StatePtr createState() const;
};

class CameraDialogState : public State<CameraDialog> {
    // The state owns the feed, which `build` and `shoot` use without a check, so it has to be
    // opened before either runs.
    void init() override { m_feed = of<Platform>().camera.open(); }

    Element build() override {
        // Enabled only while there is a frame and no failure, because `shoot` scales the frame
        // without looking at it first.
        const Element shutter =
            Watch{*m_feed, [this] { return !m_feed->hasFailed() && !m_feed->frame().isNull(); },
                  [this](bool isReady) {
                      return FilledButton{.label = intl("Foto aufnehmen"),
                                          .onTap = [this] { shoot(); },
                                          .enabled = isReady};
                  }};
        return stepDialog(
            *this, intl("Foto aufnehmen"),
            Clip{.radii = 12, .child = AspectRatio{4.0 / 3, CameraView{m_feed.get()}}}, shutter);
    }

    void shoot() {
        // The view mirrors only what it paints. The frame taken here is not flipped, so writing in
        // the photo stays readable.
        const QImage frame = m_feed->frame();
        route().close(
            frame.scaled(reduced(frame.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    std::unique_ptr<CameraFeed> m_feed;
};

StatePtr CameraDialog::createState() const {
    return std::make_unique<CameraDialogState>();
}

struct CropDialog {
    QImage image;

    StatePtr createState() const;
};

class CropDialogState : public State<CropDialog> {
    void init() override { m_square = SquareCropper::initialSquare(props().image.size()); }

    Element build() override {
        return stepDialog(*this, intl("Bild zuschneiden"),
                          SquareCropper{props().image, m_square,
                                        [this](QRectF square) { setState(m_square, square); }},
                          FilledButton{.label = intl("Bestätigen"), .onTap = [this] { crop(); }});
    }

    void crop() {
        // The square is in the picture's pixels. Rounding both corner and side down keeps the cut
        // within it: x 10.7 and width 99.9 become 10 and 99, which ends at 109 instead of 110.6.
        // Taking one side for both directions keeps the result square.
        const QPoint corner(int(m_square.x()), int(m_square.y()));
        const int side = std::max(1, int(m_square.width()));
        route().close(props().image.copy({corner, QSize(side, side)}));
    }

    QRectF m_square;
};

StatePtr CropDialog::createState() const {
    return std::make_unique<CropDialogState>();
}

struct ImagePickerDialog {
    std::function<void(const QString&)> onPicked;

    StatePtr createState() const;
};

class ImagePickerState : public State<ImagePickerDialog> {
    Element build() override {
        return AlertDialog{
            .kind = MessageKind::question,
            .title = intl("Bild auswählen"),
            .actions = {TextButton{.label = intl("Foto aufnehmen"),
                                   .onTap = [this] { launch(pick(takePhoto())); }},
                        TextButton{.label = intl("Bild auswählen"),
                                   .onTap = [this] { launch(pick(chooseFile())); }},
                        TextButton{.label = intl("Abbrechen"), .onTap = closeThen(*this)}}};
    }

    Task<std::optional<QImage>> takePhoto() {
        co_return co_await showDialog<QImage>(*this, CameraDialog{});
    }

    Task<std::optional<QImage>> chooseFile() {
        const auto path = co_await of<Platform>().fileDialogs.chooseFileToOpen(
            intl("Bild auswählen"), {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.bmp", "*.gif"});
        if (!path)
            co_return std::nullopt;
        // Reading and decoding may take a while, so both happen off the interface's thread, on a
        // copy of the path.
        const QImage image = co_await runOnWorker([path] { return readPicture(*path); });
        if (image.isNull())
            throw LocalizedMessage(intl("Fehler"), intl("Diese Datei ist kein lesbares Bild."));
        co_return opaque(image);
    }

    Task<> pick(Task<std::optional<QImage>> source) {
        try {
            const std::optional<QImage> picked = co_await source;
            if (!picked)
                co_return;
            // The arguments are evaluated first, so the file is written before `closeThen` gets to
            // close anything. If saving throws, the first dialog is still there for another try.
            // The last pair of brackets runs the callback that `closeThen` returns.
            if (const auto cropped = co_await showDialog<QImage>(*this, CropDialog{*picked}))
                closeThen(*this, std::bind_front(props().onPicked, saveTemporarily(*cropped)))();
        } catch (const std::exception& failure) {
            // The buttons launch this task without awaiting it, so a failure has to be dealt with
            // here.
            DialogExtension::handle(failure);
        }
    }
};

StatePtr ImagePickerDialog::createState() const {
    return std::make_unique<ImagePickerState>();
}

} // namespace

void showImagePickerDialog(Context& context, std::function<void(const QString& path)> onPicked) {
    showDialog(context, ImagePickerDialog{std::move(onPicked)});
}

} // namespace quarn
