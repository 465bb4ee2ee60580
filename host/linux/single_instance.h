#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quarn::host {

/// Keeps one running instance per profile. That instance holds a lock on the profile directory,
/// which the kernel frees however the process ends, and reads links from a socket inside it. A
/// later launch counts its link as handed over only once the instance has answered it.
class SingleInstance {
public:
    enum class Outcome {
        First,      ///< this launch is the instance now
        HandedOver, ///< the running instance has taken the link
        NoAnswer,   ///< an instance holds the profile but has not answered in time
    };

    /// A later launch's request, which waits for an answer.
    struct Knock {
        /// Empty when the launch brought no acceptable link.
        std::string link;
        sockaddr_un sender{};
        socklen_t senderLength = 0;
    };

    explicit SingleInstance(const std::filesystem::path& profile);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    /// Takes the profile, or hands `link` (which may be empty) to whoever has it and waits for
    /// its answer. Where that instance ends before it answers, this launch takes the profile.
    /// Where the profile cannot be locked at all, every launch is a first one.
    Outcome claimOrHandOver(const std::string& link);

    /// Readable when a later launch has knocked; negative when none can.
    int descriptor() const { return m_listening ? m_socket : -1; }

    /// Takes one knock. Nothing when there is none or it came from another user.
    std::optional<Knock> receive() const;

    /// Lets the launch that knocked end. False when it has gone already.
    bool answer(const Knock& knock) const;

private:
    bool lock();
    void listen();
    /// The identity of the socket that an instance listens on, or 0 when there is none.
    ino_t listenerIdentity() const;
    bool send(const std::string& link) const;
    bool awaitAnswer(std::chrono::milliseconds patience) const;

    int m_directory = -1;
    int m_socket = -1;
    bool m_listening = false;
};

} // namespace quarn::host
