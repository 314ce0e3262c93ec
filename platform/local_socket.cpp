// The user's socket folder, checked before every use, and the listening
// socket whose peers must prove with their credentials that they are ours.
#include "platform/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velko {

std::string socket_folder(std::string *why) {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime ? std::string(runtime) + "/velko"
                                                   : "/tmp/velko-" + std::to_string(getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        if (why) *why = "the folder " + folder + " cannot be made: " + std::strerror(errno);
        return "";
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (why) *why = folder + " is not a folder";
        return "";
    }
    if (st.st_uid != getuid()) {
        if (why) *why = folder + " belongs to another user";
        return "";
    }
    if ((st.st_mode & 077) != 0) {
        if (why) *why = folder + " may be entered by other users";
        return "";
    }
    return folder;
}

LocalListener::~LocalListener() { close(); }

bool LocalListener::open(const std::string &name, std::string *why) {
    close();
    const std::string folder = socket_folder(why);
    if (folder.empty()) return false;
    const std::string path = folder + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        if (why) *why = "the socket path " + path + " is too long";
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        if (why) *why = std::string("no socket: ") + std::strerror(errno);
        return false;
    }
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        if (why) *why = "cannot listen on " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    spare_fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return true;
}

int LocalListener::accept_peer(int timeout_ms) {
    if (fd_ < 0) return -1;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return -1;
    for (;;) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if ((errno == EMFILE || errno == ENFILE) && spare_fd_ >= 0) {
                // Out of descriptors: the spare one takes the connection off
                // the queue and refuses it, then is held back again.
                ::close(spare_fd_);
                const int refused = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (refused >= 0) ::close(refused);
                spare_fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (refused >= 0) continue;
            }
            return -1;
        }
        ucred cred{};
        socklen_t length = sizeof cred;
        if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && cred.uid == getuid() &&
            admit(peer, cred.pid))
            return peer;
        ::close(peer);  // another user's program, or past a bound: refused
    }
}

namespace {

// True when the other end of a held connection has closed it: its place
// is as good as free, though the owner has not released it yet (it learns
// of the hang-up on its next turn of the event loop).
bool peer_hung_up(int fd) {
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

}  // namespace

bool LocalListener::admit(int peer, pid_t pid) {
    if (per_peer_ <= 0 && total_ <= 0) return true;
    // A peer that closes a conversation and opens the next at once must not
    // find its old places still counted; the hang-ups are asked only when a
    // bound would refuse, so the usual admission costs no system call.
    const auto past_a_bound = [&](bool count_hung_up) {
        int held = 0, from_peer = 0;
        for (const auto &entry : peers_) {
            if (!count_hung_up && peer_hung_up(entry.first)) continue;
            ++held;
            from_peer += entry.second == pid;
        }
        return (total_ > 0 && held >= total_) || (per_peer_ > 0 && from_peer >= per_peer_);
    };
    if (past_a_bound(true) && past_a_bound(false)) return false;
    peers_[peer] = pid;
    return true;
}

void LocalListener::set_peer_bounds(int per_peer, int total) {
    per_peer_ = per_peer;
    total_ = total;
}

void LocalListener::release_peer(int fd) {
    if (fd < 0) return;
    peers_.erase(fd);
    ::close(fd);
}

void LocalListener::close() {
    if (spare_fd_ >= 0) ::close(spare_fd_);
    spare_fd_ = -1;
    for (const auto &entry : peers_) ::close(entry.first);
    peers_.clear();
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
    fd_ = -1;
    path_.clear();
}

int connect_local_peer(const std::string &path, std::string *why) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        if (why) *why = "the socket path " + path + " is too long";
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (why) *why = std::string("no socket: ") + std::strerror(errno);
        return -1;
    }
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (why) *why = "cannot connect to " + path + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    ucred cred{};
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || cred.uid != getuid()) {
        if (why) *why = path + " belongs to another user";
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace velko
