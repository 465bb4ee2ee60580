#pragma once

#include "host/embedding.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quarn::host {

/// Where the application lies and what it is started with.
struct Project {
    /// The folder "data" beside the program.
    static Project bundled(std::vector<std::string> arguments);

    std::filesystem::path dataDirectory;
    std::vector<std::string> arguments; // UTF-8, without the program's name
};

/// Owns the engine that `app` provides. It must outlive the message loop.
class Engine {
public:
    /// Loads `app` and creates its engine; reports the reason and returns null when that fails.
    static std::unique_ptr<Engine> start(const Project& project);

    Engine(const QuarnEngineApi& api, QuarnEngine* handle) : m_api(api), m_handle(handle) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { m_api.destroy(m_handle); }

    const QuarnEngineApi& api() const { return m_api; }
    QuarnEngine* handle() const { return m_handle; }

    /// Asks for a frame and calls back once it is ready.
    void onNextFrame(QuarnCallback callback, void* context) const;

private:
    const QuarnEngineApi& m_api;
    QuarnEngine* m_handle;
};

} // namespace quarn::host
