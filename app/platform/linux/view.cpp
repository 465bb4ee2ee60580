/*
 * Supplies the table of functions through which a view is driven on Linux. `create` has to run
 * before the show and raise entries, because it gives the engine the frame that they look up. The
 * message loop entry runs Qt's own event loop, which also serves the watched descriptors.
 */
#include "app/platform/engine.h"
#include "app/platform/linux/toolkit_window_frame.h"
#include "app/platform/linux/window_icon.h"

#include <QSocketNotifier>

namespace quarn {
namespace {

// The cast is unchecked and relies on `create` having installed this type of frame.
ToolkitWindowFrame& frameOf(QuarnEngine* engine) {
    return static_cast<ToolkitWindowFrame&>(*engine->windowFrame());
}

void create(QuarnEngine* engine, const char* title, int width, int height, bool kiosk) {
    QWidget& view = engine->view();
    view.setWindowTitle(QString::fromUtf8(title));
    view.setWindowIcon(windowIcon(engine->dataDirectory() + "/icon.svg"));
    engine->setWindowFrame(std::make_unique<ToolkitWindowFrame>(view));
    ToolkitWindowFrame& frame = frameOf(engine);
    frame.setSize({width, height});
    frame.center();
    // Comes last, since a kiosk's frame ignores sizing and centring.
    if (kiosk)
        frame.enterKiosk();
}

void watchDescriptor(QuarnEngine* engine, int descriptor, QuarnCallback callback, void* context) {
    // The view owns the notifier, so the watch ends with it.
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &engine->view());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [callback, context] { callback(context); });
}

} // namespace

QByteArrayList prepareToolkit(const QString&) {
    QGuiApplication::setDesktopFileName("vumbel");
    return {};
}

QuarnViewApi systemViewApi() {
    return {.create = create,
            .show = [](QuarnEngine* engine) { frameOf(engine).show(); },
            .raise = [](QuarnEngine* engine) { frameOf(engine).raise(); },
            .watchDescriptor = watchDescriptor,
            .runMessageLoop = [](QuarnEngine*) { QApplication::exec(); }};
}

} // namespace quarn
