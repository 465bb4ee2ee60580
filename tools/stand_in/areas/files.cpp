/*
 * Serves drawn sample pictures and keeps uploaded ones in memory. Uploads pass through storeImage,
 * which other areas call too, and land in the Uploads state from which the upload route reads them
 * back.
 */
#include "tools/stand_in/areas/files.h"

#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/pictures.h"
#include "tools/stand_in/server.h"

#include <QImage>

namespace quarn::stand_in {
namespace {

struct Uploads {
    QMap<QString, QByteArray> byFileName;
};

Response picture(Server&, const Request& request) {
    // Takes the text before the first dot, so portrait.png and portrait both ask for the picture
    // portrait.
    const QString name = request.parameter("file").section('.', 0, 0);
    if (!hasPicture(name))
        throw Refusal{404, "No such picture"};
    return Response::bytes(pngBytes(drawPicture(name)), "image/png");
}

Response upload(Server& server, const Request& request) {
    const QByteArray bytes = server.state<Uploads>().byFileName.value(request.parameter("file"));
    if (bytes.isEmpty())
        throw Refusal{404, "No such upload"};
    return Response::bytes(bytes, "image/png");
}

/// Answers in the staff's form: a file entity with its image entity, which names the file again.
Response uploadImage(Server& server, const Request& request) {
    const FormPart part = request.part("file");
    const QJsonObject image = storeImage(server, part.content);
    const QJsonObject file{{"id", QString("file-of-" + image["id"].toString())},
                           {"cdn_path", image["url"]},
                           {"original_name", part.fileName},
                           {"size", part.content.size()}};
    // The inner file is the plain one without edges, which ends the nesting at file, image, file.
    // Its size is that of the bytes sent, not of the PNG that is stored.
    const QJsonObject imageEntity =
        merged(image, {{"format", "png"}, {"edges", QJsonObject{{"file", file}}}});
    return merged(file, {{"edges", QJsonObject{{"image", imageEntity}}}});
}

} // namespace

QJsonObject storeImage(Server& server, const QByteArray& bytes) {
    // Decoding comes first, so refused bytes use up no id.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw Refusal{400, "This is not a picture"};
    auto& uploads = server.state<Uploads>().byFileName;
    // With two uploads kept, the next is image-3. Removing uploads would make ids repeat and
    // overwrite pictures.
    const QString id = QString("image-%1").arg(uploads.size() + 1);
    // Stored as PNG whatever the format sent, to match the name's ending and the type that upload
    // answers with.
    uploads.insert(id + ".png", pngBytes(image));
    return imageRecord(id, server.url() + "uploads/" + id + ".png", image);
}

void addFiles(Server& server) {
    server.route("GET pictures/{file}", Access::anyone, picture);
    server.route("GET uploads/{file}", Access::anyone, upload);
    server.route("POST user/image", Access::signedIn, uploadImage);
}

} // namespace quarn::stand_in
