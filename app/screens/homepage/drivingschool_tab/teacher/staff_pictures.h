#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "app/widgets/signature/signature_screen.h"
#include "core/task.h"

namespace quarn {

class ApiProvider;

/// The address of an image entity's file; empty if there is none.
QString pictureUrl(const Ref<entity::Image>& image);

/// The image of an uploaded file, in the form in which records refer to one. Throws if the backend
/// made no image of the file.
Ref<entity::Image> imageOfUpload(const Ref<entity::File>& file);

/// Tells the backend whose signature an image is and, once that has worked, the loaded record.
using SignatureLink = std::function<Task<>(Ref<entity::Image>)>;

/// Crops a signature, uploads it and links it; a failure shows the error dialog. The work belongs
/// to the store, so closing the lesson's page loses no signature.
SignatureCallback savingSignature(ApiProvider& api, SignatureLink link);

} // namespace quarn
