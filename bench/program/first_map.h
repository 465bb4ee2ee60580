#pragma once

#include <QString>

#include <memory>

namespace quarn::bench {

/// Watches an X server for the first top-level window that is mapped, as a desktop sees a program
/// appear: a window of at least 100 × 100 pixels that a window manager would manage.
class FirstMap {
public:
    /// Starts watching the display: only windows mapped after this count.
    explicit FirstMap(const QString& display);
    ~FirstMap();
    FirstMap(const FirstMap&) = delete;
    FirstMap& operator=(const FirstMap&) = delete;

    /// Waits up to `timeoutMs` for such a window; false where none came.
    bool await(int timeoutMs);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace quarn::bench
