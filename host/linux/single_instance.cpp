#include "host/linux/single_instance.h"

#include "host/launch.h"

#include <fcntl.h>
#include <poll.h>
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
constexpr std::chrono::milliseconds pauseBetweenAttempts{20};
/// The instance answers from its message loop, which may still be loading `app` from a slow disk.
constexpr std::chrono::seconds answerPatience{20};

/// A socket's path is limited to 107 bytes; going through the open directory lifts that limit.
sockaddr_un socketAddress(int directory) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", directory,
                  socketName);
    return address;
}

/// A datagram socket that hears who sends to it. Bound to a fresh abstract address unless
/// `address` is given, so that the instance can answer it.
int openSocket(const sockaddr_un* address) {
    const int descriptor = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    const sockaddr_un unnamed{.sun_family = AF_UNIX, .sun_path = {}};
    const bool bound =
        descriptor >= 0 && setsockopt(descriptor, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0 &&
        bind(descriptor, reinterpret_cast<const sockaddr*>(address ? address : &unnamed),
             address ? sizeof *address : sizeof unnamed.sun_family) == 0;
    if (!bound && descriptor >= 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

struct Datagram {
    std::string content;
    sockaddr_un sender{};
    socklen_t senderLength = 0;
};

/// Takes one datagram of up to `capacity` bytes, if it came from this user.
std::optional<Datagram> receiveFromThisUser(int socket, std::size_t capacity) {
    Datagram datagram{.content = std::string(capacity, '\0')};
    iovec content{.iov_base = datagram.content.data(), .iov_len = datagram.content.size()};
    alignas(cmsghdr) char credentials[CMSG_SPACE(sizeof(ucred))];
    msghdr message{};
    message.msg_name = &datagram.sender;
    message.msg_namelen = sizeof datagram.sender;
    message.msg_iov = &content;
    message.msg_iovlen = 1;
    message.msg_control = credentials;
    message.msg_controllen = sizeof credentials;

    const ssize_t length = recvmsg(socket, &message, 0);
    if (length < 0)
        return std::nullopt;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_CREDENTIALS)
        return std::nullopt;
    ucred sender{};
    std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
    if (sender.uid != getuid())
        return std::nullopt;
    datagram.content.resize(static_cast<std::size_t>(length));
    datagram.senderLength = message.msg_namelen;
    return datagram;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& profile) {
    std::error_code ignored;
    std::filesystem::create_directories(profile.parent_path(), ignored);
    mkdir(profile.c_str(), S_IRWXU);
    m_directory = open(profile.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_socket = openSocket(nullptr);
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
    const auto deadline = std::chrono::steady_clock::now() + answerPatience;
    // The listener that has this launch's knock; a new one never saw it.
    ino_t knocked = 0;
    for (;;) {
        if (flock(m_directory, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Outcome::First;
        }
        if (errno != EWOULDBLOCK)
            return Outcome::First;
        if (const ino_t listener = listenerIdentity(); listener != 0 && listener != knocked)
            knocked = send(link) ? listener : 0;
        if (knocked != 0 ? awaitAnswer(pauseBetweenAttempts)
                         : (std::this_thread::sleep_for(pauseBetweenAttempts), false))
            return Outcome::HandedOver;
        if (std::chrono::steady_clock::now() >= deadline)
            return Outcome::NoAnswer;
    }
}

void SingleInstance::listen() {
    unlinkat(m_directory, socketName, 0); // left behind by an instance that was killed
    const sockaddr_un address = socketAddress(m_directory);
    if (m_socket >= 0)
        close(m_socket);
    m_socket = openSocket(&address);
    m_listening = m_socket >= 0;
}

ino_t SingleInstance::listenerIdentity() const {
    struct stat status{};
    if (fstatat(m_directory, socketName, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISSOCK(status.st_mode))
        return 0;
    return status.st_ino;
}

bool SingleInstance::send(const std::string& link) const {
    const sockaddr_un address = socketAddress(m_directory);
    return m_socket >= 0 &&
           sendto(m_socket, link.data(), link.size(), 0,
                  reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0;
}

bool SingleInstance::awaitAnswer(std::chrono::milliseconds patience) const {
    pollfd readable{.fd = m_socket, .events = POLLIN, .revents = 0};
    return poll(&readable, 1, static_cast<int>(patience.count())) > 0 &&
           receiveFromThisUser(m_socket, 1).has_value();
}

std::optional<SingleInstance::Knock> SingleInstance::receive() const {
    // One byte more than allowed, so that an overlong link is refused rather than cut to size.
    std::optional<Datagram> datagram = receiveFromThisUser(m_socket, maximumLinkLength + 1);
    if (!datagram)
        return std::nullopt;
    return Knock{.link = isAcceptableLink(datagram->content) ? std::move(datagram->content) : "",
                 .sender = datagram->sender,
                 .senderLength = datagram->senderLength};
}

bool SingleInstance::answer(const Knock& knock) const {
    // A sender without an address of its own cannot be answered.
    if (knock.senderLength <= sizeof knock.sender.sun_family)
        return false;
    constexpr char taken = '1';
    return sendto(m_socket, &taken, 1, MSG_DONTWAIT,
                  reinterpret_cast<const sockaddr*>(&knock.sender), knock.senderLength) == 1;
}

} // namespace quarn::host
