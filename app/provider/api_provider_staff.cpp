/*
 * Loads the signed-in user with their courses and colleagues into the personal data, and uploads
 * pictures. Both uploads end in postUserImage: a file goes out with its bytes as read, a picture
 * from memory is first re-encoded as PNG.
 */
#include "app/models/records/entities.h"
#include "app/network/backend.h"
#include "app/network/multipart_body.h"
#include "app/provider/api_provider_fetch.h"
#include "core/failure.h"
#include "core/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace quarn {

Task<Ref<entity::User>> ApiProvider::getUser() {
    return fetchNotifyListeners(ApiProviderBase::getUser(), [this](const Ref<entity::User>& user) {
        // The user must be stored first, since isEmployee() looks at the stored record.
        m_person.user = user;
        // A learner's account is the id of their profile, which is loaded next.
        if (isEmployee())
            backend().identify(user->id);
    });
}

// Gives false as long as no user is loaded.
bool ApiProvider::isEmployee() const {
    return user() && user()->edges.employee;
}

Task<List<entity::Course>> ApiProvider::getUserCourses() {
    return fetchNotifyListeners(ApiProviderBase::getUserCourses(), &PersonalData::courses);
}

Task<List<entity::Employee>> ApiProvider::getEmployeeColleagues() {
    return fetchNotifyListeners(ApiProviderBase::getEmployeeColleagues(),
                                &PersonalData::colleagues);
}

Task<Ref<entity::File>> ApiProvider::uploadImage(QString filePath) {
    const std::optional<QByteArray> bytes = readFile(filePath);
    if (!bytes)
        throw Failure("Could not read " + filePath);
    // Just the last part of the path is sent as the name: "/tmp/a/cat.jpg" becomes "cat.jpg".
    co_return co_await postUserImage({QFileInfo(filePath).fileName(), *bytes});
}

Task<Ref<entity::File>> ApiProvider::uploadImageFromRam(QByteArray picture) {
    co_return co_await postUserImage(multipartFilePngFromBytes(picture));
}

MultipartFile ApiProvider::multipartFilePngFromBytes(const QByteArray& picture) {
    QBuffer png;
    // Bytes that cannot be decoded give a null image, whose save fails, so one check covers
    // decoding and encoding. Saving also opens the buffer.
    if (!QImage::fromData(picture).save(&png, "PNG"))
        throw Failure("Failed to decode image from ByteData");
    return {"image.png", png.data()};
}

} // namespace quarn
