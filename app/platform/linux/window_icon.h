#pragma once

#include <QIcon>

namespace quarn {

/// The window's icon from the SVG file `path`, drawn exactly as Qt's own SVG icons are. Qt's would
/// first look through its plugins for an icon engine and read the file again for every size that
/// the window system takes, which the first window waits for.
QIcon windowIcon(const QString& path);

} // namespace quarn
