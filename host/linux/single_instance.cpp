#include "host/linux/single_instance.h"

#include "host/launch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace quarn::host {
namespace {

constexpr char socketName[] = "instance.socket";

// The lock can be held without a listening socket while an instance starts or ends.
constexpr int attempts = 100;
constexpr std::chrono::milliseconds pauseBetweenAttempts{20};

/// A socket's path is limited to 107 bytes; going through the open directory lifts that limit.
sockaddr_un socketAddress(int directory) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", directory,
                  socketName);
    return address;
}

bool isFromThisUser(const msghdr& message) {
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_CREDENTIALS)
        return false;
    ucred sender{};
    std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
    return sender.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& profile) {
    std::error_code ignored;
    std::filesystem::create_directories(profile.parent_path(), ignored);
    mkdir(profile.c_str(), S_IRWXU);
    m_directory = open(profile.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

SingleInstance::~SingleInstance() {
    if (m_listening)
        unlinkat(m_directory, socketName, 0);
    for (const int descriptor : {m_socket, m_directory}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const std::string& link) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (flock(m_directory, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Outcome::First;
        }
        if (errno != EWOULDBLOCK)
            return Outcome::First;
        if (send(link))
            return Outcome::HandedOver;
        std::this_thread::sleep_for(pauseBetweenAttempts);
    }
    return Outcome::NoAnswer;
}

void SingleInstance::listen() {
    unlinkat(m_directory, socketName, 0); // left behind by an instance that was killed
    const int on = 1;
    const sockaddr_un address = socketAddress(m_directory);
    m_listening = setsockopt(m_socket, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0 &&
                  bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool SingleInstance::send(const std::string& link) const {
    const sockaddr_un address = socketAddress(m_directory);
    return sendto(m_socket, link.data(), link.size(), 0,
                  reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0;
}

std::optional<std::string> SingleInstance::receive() const {
    // One byte more than allowed, so that an overlong link is refused rather than cut to size.
    std::string link(maximumLinkLength + 1, '\0');
    iovec content{.iov_base = link.data(), .iov_len = link.size()};
    alignas(cmsghdr) char credentials[CMSG_SPACE(sizeof(ucred))];
    msghdr message{};
    message.msg_iov = &content;
    message.msg_iovlen = 1;
    message.msg_control = credentials;
    message.msg_controllen = sizeof credentials;

    const ssize_t length = recvmsg(m_socket, &message, 0);
    if (length < 0 || !isFromThisUser(message))
        return std::nullopt;
    link.resize(static_cast<std::size_t>(length));
    return isAcceptableLink(link) ? link : std::string();
}

} // namespace quarn::host
