#pragma once

#include <QString>

#include <memory>

class QUrl;

namespace quarn {

/// Hands links and files to the programs that the user has set for them. Each call returns whether
/// one was started.
class Opener {
public:
    virtual ~Opener() = default;

    /// Refuses all but http, https, mailto and tel, so the link may come from outside.
    bool openLink(const QString& link);
    /// For a file that this program has written; never pass a path from outside.
    bool openFile(const QString& path);

protected:
    virtual bool open(const QUrl& url) = 0;
};

std::unique_ptr<Opener> createSystemOpener();

} // namespace quarn
