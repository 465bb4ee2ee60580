#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// Lets the user take or choose a picture and cut a square out of it. `onPicked` gets the path of
/// a JPEG file, which is deleted when the program ends.
void showImagePickerDialog(Context& context, std::function<void(const QString& path)> onPicked);

} // namespace quarn
