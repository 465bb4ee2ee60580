/* The embedding interface: all that the program Vumbel and the library `app` know of each other.
 * It is plain C, so the host needs neither Qt nor the C++ run time that `app` was built with.
 *
 * Every function is called on the host's one UI thread. Texts are UTF-8 and are copied by whoever
 * keeps them. A process has at most one engine at a time. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised with every change to this file, so a host never calls into an `app` of another shape. */
#define QUARN_EMBEDDING_VERSION 2

/* The running application together with its view. */
typedef struct QuarnEngine QuarnEngine;

typedef void (*QuarnCallback)(void* context);

/* What an engine runs. */
typedef struct QuarnProject {
    const char* dataDirectory; /* holds `app` and the folder "assets" */
    const char* const* arguments;
    int argumentCount;
} QuarnProject;

/* Why an engine did not start, for the host to tell the user: UTF-8, ended by a null, cut short to
 * fit, and empty when there is nothing more to say than that it did not. */
typedef struct QuarnStartFailure {
    char reason[1024];
} QuarnStartFailure;

#ifdef _WIN32

/* Sides of the window; a corner is the sum of two. */
enum { QuarnEdgeLeft = 1, QuarnEdgeTop = 2, QuarnEdgeRight = 4, QuarnEdgeBottom = 8 };

/* The host's top-level window, as the application's own caption drives it. Sizes are pixels at
 * 96 DPI. */
typedef struct QuarnWindowFrame {
    void* context;
    void (*setMinimumSize)(void* context, int width, int height);
    void (*setSize)(void* context, int width, int height);
    void (*center)(void* context);
    void (*show)(void* context);
    void (*maximize)(void* context);
    void (*restore)(void* context);
    void (*minimize)(void* context);
    void (*close)(void* context);
    void (*startDrag)(void* context);
    void (*startResize)(void* context, int edges);
    void (*setFullScreen)(void* context, int enabled);
} QuarnWindowFrame;

/* On Windows the host owns the top-level window and the message loop; the view is a child. */
typedef struct QuarnViewApi {
    /* Creates the view inside `parent` and returns its HWND, or null. */
    void* (*create)(QuarnEngine* engine, void* parent, int width, int height);
    void (*registerWindowFrame)(QuarnEngine* engine, const QuarnWindowFrame* frame);
    /* Offers a message of the top-level window; true when it was handled and `result` is set. */
    bool (*handleTopLevelMessage)(QuarnEngine* engine, unsigned message, uintptr_t wParam,
                                  intptr_t lParam, intptr_t* result);
    void (*reloadSystemFonts)(QuarnEngine* engine);
    /* The top-level window is going away: the engine makes no further call into the host. */
    void (*release)(QuarnEngine* engine);
} QuarnViewApi;

#else

/* On Linux only the toolkit knows which display server there is, so the view is itself the
 * top-level window and the engine runs the message loop. */
typedef struct QuarnViewApi {
    /* Creates the window, hidden. A kiosk is top-most, fills the screen and stays so. */
    void (*create)(QuarnEngine* engine, const char* title, int width, int height, bool kiosk);
    void (*show)(QuarnEngine* engine);
    /* Restores the window when it is minimised and brings it to the front. */
    void (*raise)(QuarnEngine* engine);
    /* Calls back from the message loop whenever `descriptor` can be read. */
    void (*watchDescriptor)(QuarnEngine* engine, int descriptor, QuarnCallback callback,
                            void* context);
    /* Returns when the window has been closed. */
    void (*runMessageLoop)(QuarnEngine* engine);
} QuarnViewApi;

#endif

typedef struct QuarnEngineApi {
    /* Null when the engine cannot start, with `failure` saying why. Called before anything else of
     * the process uses Qt, on the thread that is to run it. The application itself starts on the
     * first turn of the message loop, so the host creates the view and registers its plug-ins
     * before that. */
    QuarnEngine* (*create)(const QuarnProject* project, QuarnStartFailure* failure);
    /* Only after the message loop has ended. */
    void (*destroy)(QuarnEngine* engine);

    /* `initialLink` is the link that this launch was given, or empty. */
    void (*registerDeepLinks)(QuarnEngine* engine, const char* initialLink);
    /* Passes on the link of a second launch. */
    void (*deliverLink)(QuarnEngine* engine, const char* link);

    /* Calls back once, when the frame that `forceRedraw` asks for is ready to be shown. */
    void (*setNextFrameCallback)(QuarnEngine* engine, QuarnCallback callback, void* context);
    void (*forceRedraw)(QuarnEngine* engine);

    QuarnViewApi view;
} QuarnEngineApi;

#ifdef _WIN32
#define QUARN_EMBEDDING_EXPORT __declspec(dllexport)
#else
#define QUARN_EMBEDDING_EXPORT __attribute__((visibility("default")))
#endif

/* The one export of `app`. It answers null for any version but its own. */
#define QUARN_ENGINE_ENTRY_NAME "quarnEngineApi"
typedef const QuarnEngineApi* (*QuarnEngineEntry)(int version);

#ifdef __cplusplus
}
#endif
