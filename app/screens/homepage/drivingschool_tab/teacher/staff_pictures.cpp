/*
 * Connects uploaded pictures with the records that show them. A signature is cropped, uploaded,
 * turned into an image entity by imageOfUpload and handed to the given link; the provider's
 * listeners hear of it last, once all of that has worked.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/staff_pictures.h"

#include "app/models/records/entities.h"
#include "app/provider/api_provider.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "core/failure.h"
#include "ui/pictures/image_transform.h"

namespace quarn {
namespace {

// The bytes and the link are taken by value, because the coroutine runs on after the callback has
// returned. The provider is a reference and must outlive the task.
Task<> setSignature(ApiProvider& api, QByteArray png, SignatureLink link) {
    try {
        const std::optional<QByteArray> ink = co_await cropTransparentSpace(png);
        // If the crop returns nothing, the task ends quietly, without an upload or a dialog.
        if (!ink)
            co_return;
        co_await link(imageOfUpload(co_await api.uploadImageFromRam(*ink)));
        api.notifyListeners();
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

} // namespace

QString pictureUrl(const Ref<entity::Image>& image) {
    return image && image->edges.file ? image->edges.file->cdnPath : QString();
}

Ref<entity::Image> imageOfUpload(const Ref<entity::File>& file) {
    if (!file || !file->edges.image)
        throw Failure("The uploaded file has no image");
    // A copy, since the file refers to the original and the two must not keep each other alive.
    const Ref<entity::Image> image = makeRef(*file->edges.image);
    image->edges.file = file;
    return image;
}

SignatureCallback savingSignature(ApiProvider& api, SignatureLink link) {
    return [&api, link](const QByteArray& png) { launch(setSignature(api, png, link)); };
}

} // namespace quarn
