/*
 * Turns a project into a running engine: it loads the entry point from the data directory, asks it
 * for the interface of this host's embedding version and has that interface create the engine.
 * When one of these steps fails, the reason is reported and the caller gets null. On success the
 * handle passes to an `Engine`, whose destructor returns it to the same interface.
 */
#include "host/engine.h"

#include "host/system.h"

namespace quarn::host {
namespace {

std::string toUtf8(const std::filesystem::path& path) {
    // The units are `char8_t`, which `std::string` does not accept as they are, so they are copied
    // one by one.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

QuarnEngine* createEngine(const QuarnEngineApi& api, const Project& project,
                          QuarnStartFailure& failure) {
    const std::string dataDirectory = toUtf8(project.dataDirectory);
    std::vector<const char*> arguments;
    for (const std::string& argument : project.arguments)
        arguments.push_back(argument.c_str());
    // Only borrows its texts: `dataDirectory` and the strings in `project` outlive the call below.
    // No null ends the array, so the count alone bounds it.
    const QuarnProject description{.dataDirectory = dataDirectory.c_str(),
                                   .arguments = arguments.data(),
                                   .argumentCount = static_cast<int>(arguments.size())};
    return api.create(&description, &failure);
}

} // namespace

Project Project::bundled(std::vector<std::string> arguments) {
    return {.dataDirectory = programDirectory() / "data", .arguments = std::move(arguments)};
}

std::unique_ptr<Engine> Engine::start(const Project& project) {
    const auto fail = [&](const std::string& reason) {
        reportFailure("Cannot start the application in " + toUtf8(project.dataDirectory) + ": " +
                      reason);
        return nullptr;
    };

    std::string error;
    const QuarnEngineEntry entry = loadEngineEntry(project.dataDirectory, error);
    if (!entry)
        return fail(error);
    const QuarnEngineApi* api = entry(QUARN_EMBEDDING_VERSION);
    if (!api)
        return fail("it belongs to another version of this program");
    QuarnStartFailure failure{};
    QuarnEngine* handle = createEngine(*api, project, failure);
    if (!handle) {
        // Ends the text even if all 1024 bytes were filled, since it is read as a C string next.
        failure.reason[sizeof failure.reason - 1] = '\0';
        return fail(*failure.reason ? failure.reason : "its engine did not start");
    }
    return std::make_unique<Engine>(*api, handle);
}

void Engine::onNextFrame(QuarnCallback callback, void* context) const {
    // Set before the redraw is forced, so that the frame cannot be ready before its callback is
    // known.
    m_api.setNextFrameCallback(m_handle, callback, context);
    m_api.forceRedraw(m_handle);
}

} // namespace quarn::host
