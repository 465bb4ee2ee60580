#include "app/platform/engine.h"
#include "app/platform/windows/host_window_frame.h"
#include "host/windows/theme_setting.h"

#include <windows.h>

#include <QVariant>

namespace quarn {
namespace {

HostWindowFrame* frameOf(QuarnEngine* engine) {
    return static_cast<HostWindowFrame*>(engine->windowFrame());
}

void* create(QuarnEngine* engine, void* parent, int width, int height) {
    QWidget& view = engine->view();
    // Read when the native window is made: it becomes a child, and Qt knows that it is embedded.
    view.setProperty("_q_embedded_native_parent_handle",
                     QVariant::fromValue(reinterpret_cast<WId>(parent)));
    view.setGeometry({QPoint(), QSize(width, height) / view.devicePixelRatio()});
    const WId window = view.winId();
    view.show();
    return reinterpret_cast<void*>(window);
}

void registerWindowFrame(QuarnEngine* engine, const QuarnWindowFrame* table) {
    engine->setWindowFrame(std::make_unique<HostWindowFrame>(*table));
}

void noteSize(QuarnEngine* engine, WPARAM kind) {
    const WindowState state = kind == SIZE_MINIMIZED   ? WindowState::minimized
                              : kind == SIZE_MAXIMIZED ? WindowState::maximized
                                                       : WindowState::normal;
    engine->post([engine, state] {
        if (HostWindowFrame* frame = frameOf(engine))
            frame->setState(state);
    });
}

void noteSettings(QuarnEngine* engine) {
    engine->post([engine] { engine->darkMode().set(win32::appsUseDarkTheme().value_or(false)); });
}

/// Alt+F4 and the taskbar: the window closes only once the application agrees.
bool askBeforeClosing(QuarnEngine* engine, intptr_t* result) {
    const HostWindowFrame* frame = frameOf(engine);
    if (!frame || frame->isClosing())
        return false;
    engine->post([engine] {
        if (HostWindowFrame* frame = frameOf(engine))
            frame->requestClose();
    });
    *result = 0;
    return true;
}

bool handleTopLevelMessage(QuarnEngine* engine, unsigned message, uintptr_t wParam, intptr_t,
                           intptr_t* result) {
    switch (message) {
    case WM_SIZE: noteSize(engine, wParam); return false;
    case WM_SETTINGCHANGE:
    case WM_DWMCOLORIZATIONCOLORCHANGED: noteSettings(engine); return false;
    case WM_ERASEBKGND: *result = TRUE; return true; // the view covers it all
    case WM_CLOSE: return askBeforeClosing(engine, result);
    default: return false;
    }
}

void reloadSystemFonts(QuarnEngine* engine) {
    // The change is broadcast to top-level windows only, and the view is none.
    SendMessageW(reinterpret_cast<HWND>(engine->view().winId()), WM_FONTCHANGE, 0, 0);
    engine->view().update();
}

void release(QuarnEngine* engine) {
    engine->setNextFrameCallback(nullptr);
    if (HostWindowFrame* frame = frameOf(engine))
        frame->release();
    QCoreApplication::exit(0); // leaves the nested loop of a system dialog
}

} // namespace

QByteArrayList prepareToolkit(const QString& dataDirectory) {
    QCoreApplication::setLibraryPaths({dataDirectory + "/plugins"});
    // The default font engine loses labels that contain colour emoji.
    return {"-platform", "windows:fontengine=freetype"};
}

QuarnViewApi systemViewApi() {
    return {.create = create,
            .registerWindowFrame = registerWindowFrame,
            .handleTopLevelMessage = handleTopLevelMessage,
            .reloadSystemFonts = reloadSystemFonts,
            .release = release};
}

} // namespace quarn
