#pragma once

#include "host/engine.h"
#include "host/windows/win32_window.h"
#include "host/windows/window_frame_plugin.h"

namespace quarn::host {

/// The program's one window. It starts the engine, holds its view and appears with the first frame.
class MainWindow : public Win32Window {
public:
    explicit MainWindow(Project project) : m_project(std::move(project)) {}
    ~MainWindow() override { destroy(); }

    WindowFramePlugin& frame() { return m_frame; }

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onCreate() override;
    void onDestroy() override;

private:
    void registerPlugins(const Engine& engine);
    void deliverLinks();
    static void showFirstFrame(void* context);

    Project m_project;
    WindowFramePlugin m_frame;
    /// Handed over while the engine was still starting.
    std::vector<std::string> m_waitingLinks;
    /// Outlives its view: the window may be destroyed from deep inside a call of the engine.
    std::unique_ptr<Engine> m_engine;
    bool m_hasView = false;
};

} // namespace quarn::host
