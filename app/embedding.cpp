// The one export of the library `app`: the embedding interface, implemented with Qt.
#include "host/embedding.h"

#include "app/main.h"
#include "app/platform/engine.h"
#include "app/platform/system.h"

#include <cstdio>

namespace quarn {
namespace {

// A reason longer than the failure's buffer is cut, and snprintf still ends it with a zero byte.
// The "%s" keeps percent signs in an exception's text from being read as formats.
void tell(QuarnStartFailure* failure, const char* reason) {
    std::snprintf(failure->reason, sizeof failure->reason, "%s", reason);
}

QuarnEngine* create(const QuarnProject* project, QuarnStartFailure* failure) {
    // First, so that no thread that it starts can make itself Qt's main thread.
    prepareApplication();
    // Qt allows a single application object per process, so this is checked before anything of the
    // engine is built.
    if (QCoreApplication::instance()) {
        tell(failure, "Qt's application object exists already in this process.");
        return nullptr;
    }
    QStringList arguments;
    for (int i = 0; i < project->argumentCount; ++i)
        arguments.append(QString::fromUtf8(project->arguments[i]));
    // The host calls through a table of plain functions, so a std::exception becomes a null result
    // with a reason instead of unwinding into the host.
    try {
        // The caller owns the engine and gives it back through destroy. The lambda holds its own
        // copy of the arguments and so does not depend on the project's pointers.
        return new QuarnEngine(
            QString::fromUtf8(project->dataDirectory),
            [arguments](Platform& platform) { return createApplication(platform, arguments); });
    } catch (const std::exception& refusal) {
        tell(failure, refusal.what());
        return nullptr;
    }
}

void destroy(QuarnEngine* engine) {
    delete engine;
}

void registerDeepLinks(QuarnEngine* engine, const char* initialLink) {
    engine->deepLinks().setInitialLink(QString::fromUtf8(initialLink));
}

void deliverLink(QuarnEngine* engine, const char* link) {
    // The text is copied into a QString before posting, since the host's pointer need not outlive
    // this call. The engine itself is captured as a bare pointer.
    engine->post([engine, link = QString::fromUtf8(link)] { engine->deepLinks().deliver(link); });
}

void setNextFrameCallback(QuarnEngine* engine, QuarnCallback callback, void* context) {
    engine->setNextFrameCallback([callback, context] { callback(context); });
}

void forceRedraw(QuarnEngine* engine) {
    engine->forceRedraw();
}

} // namespace
} // namespace quarn

extern "C" QUARN_EMBEDDING_EXPORT const QuarnEngineApi* quarnEngineApi(int version) {
    // Static, so that the returned pointer stays valid until the program ends. A host built for
    // any other version gets null rather than a table whose layout it might misread.
    static const QuarnEngineApi api{.create = quarn::create,
                                    .destroy = quarn::destroy,
                                    .registerDeepLinks = quarn::registerDeepLinks,
                                    .deliverLink = quarn::deliverLink,
                                    .setNextFrameCallback = quarn::setNextFrameCallback,
                                    .forceRedraw = quarn::forceRedraw,
                                    .view = quarn::systemViewApi()};
    return version == QUARN_EMBEDDING_VERSION ? &api : nullptr;
}
