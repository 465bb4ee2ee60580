#pragma once

#include "core/task.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace quarn {

class RootWidget;
enum class Flavor;
struct Platform;

/// Begins, on threads of their own, what the application's entry will need and what can be had
/// before the toolkit is up, which takes a while to start. Called on the thread that is to run the
/// toolkit, before anything else uses Qt; that thread becomes Qt's main one before any other
/// starts.
void prepareApplication();

/// The application's entry. It is called from the running event loop, with the asset directory
/// set, and returns the widget that fills the window; the window appears right after it returns.
/// `platform` outlives that widget. `arguments` is the command line without the program's name.
std::unique_ptr<QWidget> createApplication(Platform& platform, const QStringList& arguments);

/// Takes the steps of the start for an edition whose files lie in "assets/flavor/", and then shows
/// the application in `root`, or else why it could not start.
Task<> runApplication(RootWidget& root, Platform& platform, Flavor flavor);

} // namespace quarn
