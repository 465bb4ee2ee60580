// Stands in for `app`, without Qt: it starts as the real one does, prints what happens to it, one
// line each, and obeys links such as "do://maximize".
#include "host/embedding.h"

#include <windows.h>

#include <string>
#include <string_view>

// The state behind the single engine that `create` hands out. `view` is null until `createView`
// has run, and `onFrame` until a callback has been set, so a frame can be drawn only after both.
struct QuarnEngine {
    HWND view = nullptr;
    QuarnWindowFrame frame{};
    QuarnCallback onFrame = nullptr;
    void* onFrameContext = nullptr;
};

namespace {

constexpr UINT drawFrameMessage = WM_APP;

QuarnEngine engine;

// Writes to the handle itself with no buffer in this process, so a line is out once this returns,
// even if the process is ended right after.
void report(const std::string& text) {
    const std::string line = text + '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
              &written, nullptr);
}

// The visibility is that of the host's window, the view's parent, and is read before the callback
// runs. "ready" comes after the callback has returned, so whoever has read it can count on the
// callback's work being done.
void drawFrame() {
    report(IsWindowVisible(GetParent(engine.view)) ? "frame while visible" : "frame while hidden");
    engine.onFrame(engine.onFrameContext);
    report("ready");
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case drawFrameMessage: drawFrame(); return 0;
    case WM_KEYDOWN:
    // Keys pressed together with Alt arrive as this message. Returning 0 keeps them from
    // `DefWindowProcW`, which would turn Alt+F4 into a request to close.
    case WM_SYSKEYDOWN: report("down " + std::to_string(wParam)); return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP: report("up " + std::to_string(wParam)); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The brackets make an empty argument visible: `a`, an empty one and `b` give "[a][][b]". The
// refusals compare the whole text, so they work only with "refuse" or "refuse-silently" as the
// sole argument.
QuarnEngine* create(const QuarnProject* project, QuarnStartFailure* failure) {
    std::string arguments;
    for (int i = 0; i < project->argumentCount; ++i)
        arguments += std::string("[") + project->arguments[i] + "]";
    report("arguments " + arguments);
    if (arguments == "[refuse]") {
        lstrcpynA(failure->reason, "the probe refuses to start", sizeof failure->reason);
        return nullptr;
    }
    // The silent refusal leaves `reason` untouched, so the host has to find its own words.
    return arguments == "[refuse-silently]" ? nullptr : &engine;
}

void* createView(QuarnEngine*, void* parent, int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = L"Probe";
    windowClass.lpfnWndProc = viewProcedure;
    RegisterClassW(&windowClass);
    engine.view = CreateWindowExW(0, L"Probe", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                  static_cast<HWND>(parent), nullptr, nullptr, nullptr);
    return engine.view;
}

// The report comes after the command, so a "link" line also says that the calls to the frame have
// returned. A link that is no command is only reported.
void obey(QuarnEngine*, const char* text) {
    const QuarnWindowFrame& frame = engine.frame;
    const std::string link = text;
    if (link == "do://place") {
        frame.setMinimumSize(frame.context, 400, 350);
        frame.setSize(frame.context, 800, 600);
        frame.center(frame.context);
    } else if (link == "do://full-screen" || link == "do://leave-full-screen") {
        frame.setFullScreen(frame.context, link == "do://full-screen");
    } else if (link == "do://maximize") {
        frame.maximize(frame.context);
    } else if (link == "do://close") {
        frame.close(frame.context);
    }
    report("link " + link);
}

void setNextFrameCallback(QuarnEngine*, QuarnCallback callback, void* context) {
    engine.onFrame = callback;
    engine.onFrameContext = context;
}

// `forceRedraw` posts its message and does not wait: the frame is drawn when the view's thread
// next takes messages. `registerWindowFrame` copies the struct, but the `context` in it remains
// the host's pointer.
constexpr QuarnEngineApi api{
    .create = create,
    .destroy = [](QuarnEngine*) { report("destroyed"); },
    .registerDeepLinks = [](QuarnEngine*,
                            const char* link) { report(std::string("initial ") + link); },
    .deliverLink = obey,
    .setNextFrameCallback = setNextFrameCallback,
    .forceRedraw = [](QuarnEngine*) { PostMessageW(engine.view, drawFrameMessage, 0, 0); },
    .view =
        {
            .create = createView,
            .registerWindowFrame = [](QuarnEngine*,
                                      const QuarnWindowFrame* frame) { engine.frame = *frame; },
            .handleTopLevelMessage = [](QuarnEngine*, unsigned, uintptr_t, intptr_t,
                                        intptr_t*) { return false; },
            .reloadSystemFonts = [](QuarnEngine*) { report("fonts"); },
            .release = [](QuarnEngine*) { report("released"); },
        }};

} // namespace

// The table is given out only for the version this was built with, as a host with another one
// could read its members at the wrong places.
extern "C" QUARN_EMBEDDING_EXPORT const QuarnEngineApi* quarnEngineApi(int version) {
    return version == QUARN_EMBEDDING_VERSION ? &api : nullptr;
}
