// The one export of the library `app`: the embedding interface, implemented with Qt.
#include "host/embedding.h"

#include "app/main.h"
#include "app/platform/engine.h"
#include "app/platform/system.h"

namespace quarn {
namespace {

QuarnEngine* create(const QuarnProject* project) {
    if (QCoreApplication::instance())
        return nullptr;
    prepareApplication();
    QStringList arguments;
    for (int i = 0; i < project->argumentCount; ++i)
        arguments.append(QString::fromUtf8(project->arguments[i]));
    return new QuarnEngine(
        QString::fromUtf8(project->dataDirectory),
        [arguments](Platform& platform) { return createApplication(platform, arguments); });
}

void destroy(QuarnEngine* engine) {
    delete engine;
}

void registerDeepLinks(QuarnEngine* engine, const char* initialLink) {
    engine->deepLinks().setInitialLink(QString::fromUtf8(initialLink));
}

void deliverLink(QuarnEngine* engine, const char* link) {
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
    static const QuarnEngineApi api{.create = quarn::create,
                                    .destroy = quarn::destroy,
                                    .registerDeepLinks = quarn::registerDeepLinks,
                                    .deliverLink = quarn::deliverLink,
                                    .setNextFrameCallback = quarn::setNextFrameCallback,
                                    .forceRedraw = quarn::forceRedraw,
                                    .view = quarn::systemViewApi()};
    return version == QUARN_EMBEDDING_VERSION ? &api : nullptr;
}
