// The local-socket client: connect with retries, check the server's user,
// answer every read.
#include "pipeclient/pipe_client.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace velko {

namespace {

// Connects to a Unix-domain stream socket, confirms that the peer has this process's user id, then
// sends one fixed answer for each chunk received. The connection step retries for as long as
// connecting fails, with a pause between tries. The user check must come before the first read. A
// close by the server ends the run with 0, a missing path gives 2 and other failures give 1.
void pause_for(int ms) {
    timespec t{ms / 1000, long(ms % 1000) * 1000000L};
    // An interrupted sleep writes the remaining time back into t, so the loop resumes it instead
    // of starting again.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// A connected socket, or -1 when the path cannot name a socket.
int connect_when_ready(const char *path, int pause_ms) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, so a path as long as sun_path is refused; this keeps the
    // strcpy within bounds.
    if (std::strlen(path) >= sizeof address.sun_path) return -1;
    std::strcpy(address.sun_path, path);
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) return fd;
        // Each try uses a fresh socket, so the failed one is closed first to avoid leaking
        // descriptors.
        close(fd);
        pause_for(pause_ms);
    }
}

bool server_is_ours(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

bool send_all(int fd, const char *data, size_t n) {
    while (n > 0) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // process instead of returning an error.
        const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        // A send may take only part of the data: 3 of 10 bytes leaves 7 for the next turn.
        data += sent;
        n -= size_t(sent);
    }
    return true;
}

}  // namespace

int pipe_client_run(const char *path, int pause_ms) {
    if (!path || !*path) {
        std::fprintf(stderr, "velkomsg: VELKOPIPE does not name the program's socket\n");
        return 2;
    }
    const int fd = connect_when_ready(path, pause_ms);
    if (fd < 0) {
        std::fprintf(stderr, "velkomsg: %s cannot name a socket\n", path);
        return 1;
    }
    if (!server_is_ours(fd)) {
        std::fprintf(stderr, "velkomsg: the server of %s runs as another user\n", path);
        close(fd);
        return 1;
    }
    char buffer[kPipeClientBuffer];
    for (;;) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) break;  // the server closed the connection
        if (got < 0 || !send_all(fd, kPipeClientAnswer, kPipeClientAnswerBytes)) {
            std::fprintf(stderr, "velkomsg: the connection failed: %s\n", std::strerror(errno));
            close(fd);
            return 1;
        }
    }
    close(fd);
    return 0;
}

}  // namespace velko
