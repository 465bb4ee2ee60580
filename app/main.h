#pragma once

#include <QStringList>

#include <memory>

class QWidget;

namespace quarn {

struct Platform;

/// The application's entry. It is called from the running event loop, with the asset directory
/// set, and returns the widget that fills the window; the window appears right after it returns.
/// `platform` outlives that widget. `arguments` is the command line without the program's name.
std::unique_ptr<QWidget> createApplication(Platform& platform, const QStringList& arguments);

} // namespace quarn
