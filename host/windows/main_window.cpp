#include "host/windows/main_window.h"

#include "host/launch.h"
#include "host/system.h"
#include "host/windows/hand_off.h"

#include <utility>

namespace quarn::host {

bool MainWindow::onCreate() {
    if (!Win32Window::onCreate())
        return false;
    m_frame.attach(handle());

    m_engine.reset();
    m_engine = Engine::start(m_project);
    if (!m_engine)
        return false;
    const SIZE size = clientSize();
    void* view = m_engine->api().view.create(m_engine->handle(), handle(), size.cx, size.cy);
    if (!view) {
        reportFailure("The application could not create its view.");
        return false;
    }
    m_hasView = true;

    registerPlugins(*m_engine);
    setChildContent(static_cast<HWND>(view));
    m_engine->onNextFrame(showFirstFrame, this);
    deliverLinks();
    return true;
}

void MainWindow::onDestroy() {
    if (std::exchange(m_hasView, false))
        m_engine->api().view.release(m_engine->handle());
    Win32Window::onDestroy();
}

// Playback, camera, network and the rest are Qt modules inside `app` and need no registering.
void MainWindow::registerPlugins(const Engine& engine) {
    engine.api().registerDeepLinks(engine.handle(), findLink(m_project.arguments).c_str());
    const QuarnWindowFrame frame = m_frame.table();
    engine.api().view.registerWindowFrame(engine.handle(), &frame);
}

void MainWindow::deliverLinks() {
    if (!m_hasView)
        return;
    for (const std::string& link : std::exchange(m_waitingLinks, {}))
        m_engine->api().deliverLink(m_engine->handle(), link.c_str());
}

void MainWindow::showFirstFrame(void* context) {
    auto* self = static_cast<MainWindow*>(context);
    // Showing "normally" would undo a kiosk or a maximised start.
    if (!IsWindowVisible(self->handle()))
        self->show();
}

LRESULT MainWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before the view is asked, so that it holds while the application is still starting, too.
    if (message == WM_CLOSE && m_frame.refusesToClose())
        return 0;
    if (m_hasView) {
        const QuarnViewApi& view = m_engine->api().view;
        if (intptr_t result = 0;
            view.handleTopLevelMessage(m_engine->handle(), message, wParam, lParam, &result))
            return result;
        if (message == WM_FONTCHANGE)
            view.reloadSystemFonts(m_engine->handle());
    }
    if (message == WM_COPYDATA) {
        std::optional<std::string> link = receiveLink(wParam, lParam);
        if (!link)
            return FALSE;
        if (!link->empty())
            m_waitingLinks.push_back(std::move(*link));
        deliverLinks();
        raiseWindow(handle());
        // Only now may the launch end; until then it would start in this one's place.
        return TRUE;
    }
    if (const std::optional<LRESULT> result = m_frame.handleMessage(message, wParam, lParam))
        return *result;
    return Win32Window::handleMessage(window, message, wParam, lParam);
}

} // namespace quarn::host
