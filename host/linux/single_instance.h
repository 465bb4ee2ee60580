#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quarn::host {

/// Keeps one running instance per profile. That instance holds a lock on the profile directory,
/// which the kernel frees however the process ends, and reads links from a socket inside it.
class SingleInstance {
public:
    enum class Outcome {
        First,      ///< this launch is the instance now
        HandedOver, ///< the running instance has been given the link
        NoAnswer,   ///< an instance holds the profile but cannot be reached
    };

    explicit SingleInstance(const std::filesystem::path& profile);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    /// Takes the profile, or hands `link` (which may be empty) to whoever has it. Where the profile
    /// cannot be locked at all, every launch is a first one.
    Outcome claimOrHandOver(const std::string& link);

    /// Readable when a later launch has knocked; negative when none can.
    int descriptor() const { return m_listening ? m_socket : -1; }

    /// Takes one knock: its link, empty when it brought no acceptable one. Nothing when there is no
    /// knock or it came from another user.
    std::optional<std::string> receive() const;

private:
    void listen();
    bool send(const std::string& link) const;

    int m_directory = -1;
    int m_socket = -1;
    bool m_listening = false;
};

} // namespace quarn::host
