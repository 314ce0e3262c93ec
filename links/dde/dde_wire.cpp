// Frames of the DDE conversation protocol: length-prefixed, read with a
// time limit so that a silent peer never holds the program.
#include "links/dde/dde_wire.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace velko {
namespace {

using Clock = std::chrono::steady_clock;

// Reads exactly n bytes before the deadline. 1 done, 0 time-out, -1 closed.
int read_exact(int fd, char *out, size_t n, Clock::time_point deadline, bool limited) {
    // Bytes collect here over as many rounds as it takes, since recv on a stream may return fewer
    // than asked for.
    size_t got = 0;
    while (got < n) {
        int wait = -1;
        if (limited) {
            // The time left is worked out anew in every round, so a peer that trickles single
            // bytes cannot stretch the limit: of 1000 ms, 300 already spent leave 700 for the next
            // poll.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return 0;
            wait = int(left);
        }
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) return 0;
        const ssize_t k = ::recv(fd, out + got, n - got, 0);
        // Readiness from poll can prove empty by the time of the recv; waiting again is right
        // then, whereas 0 bytes means the peer has closed its end.
        if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (k <= 0) return -1;
        got += size_t(k);
    }
    return 1;
}

}  // namespace

bool dde_write_frame(int fd, char kind, const std::string &payload) {
    // The length counts the kind byte but not its own four: payload "abc" gives 4, sent as 00 00
    // 00 04, and 8 bytes travel in all.
    const size_t length = payload.size() + 1;
    std::string bytes;
    bytes.reserve(length + 4);
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char((length >> shift) & 0xff));
    bytes.push_back(kind);
    bytes += payload;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE, whose default action
        // ends the program.
        const ssize_t k = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && errno == EAGAIN) {
            // The 5 seconds apply to each stall, not to the whole frame.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 5000) <= 0) return false;
            continue;
        }
        if (k <= 0) return false;
        sent += size_t(k);
    }
    return true;
}

DdeReadResult dde_read_frame(int fd, int timeout_ms, DdeFrame *frame) {
    const bool limited = timeout_ms >= 0;
    // One deadline covers head and body together.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? timeout_ms : 0);
    unsigned char head[4];
    int r = read_exact(fd, reinterpret_cast<char *>(head), 4, deadline, limited);
    if (r == 0) return DdeReadResult::kTimeout;
    if (r < 0) return DdeReadResult::kClosed;
    const size_t length = (size_t(head[0]) << 24) | (size_t(head[1]) << 16) | (size_t(head[2]) << 8) | head[3];
    // Checked before the body is allocated; a length of 0 would leave no kind byte to take from
    // it.
    if (length == 0 || length > kDdeFrameMax) return DdeReadResult::kClosed;
    std::string body(length, '\0');
    r = read_exact(fd, &body[0], length, deadline, limited);
    if (r == 0) return DdeReadResult::kTimeout;
    if (r < 0) return DdeReadResult::kClosed;
    // Reached only with a complete body, so the caller's frame stays untouched on every other
    // result.
    frame->kind = body[0];
    frame->payload = body.substr(1);
    return DdeReadResult::kOk;
}

}  // namespace velko
