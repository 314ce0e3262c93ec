// A small child program for the tests of the process channels:
//   lines   writes abc LF, abc CR LF, abc NUL de LF and the byte 233 LF,
//           then waits until its standard input ends
//   quit    writes bye LF and ends at once
//   hold    waits until its standard input ends
//   echo    answers every line of its standard input with "got " and it
//   client  connects to the socket named by VELKOPIPE and answers each
//           line read there with "got " and the line
//   stray   connects to VELKOPIPE and ends without a word
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void put(int fd, const char *bytes, size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, bytes, n);
        if (k <= 0) std::exit(3);
        bytes += k;
        n -= size_t(k);
    }
}

void wait_for_end(int fd) {
    char c;
    while (::read(fd, &c, 1) > 0) {
    }
}

// Answers each line read from in on out with "got " and the line.
void answer_lines(int in, int out) {
    std::string line;
    char c;
    while (::read(in, &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        const std::string reply = "got " + line + "\n";
        put(out, reply.data(), reply.size());
        line.clear();
    }
}

int connect_to_pipe() {
    const char *path = std::getenv("VELKOPIPE");
    if (!path) std::exit(4);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) std::exit(5);
    return fd;
}

}  // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "lines") {
        static const char bytes[] = "abc\nabc\r\nabc\0de\n\xe9\n";
        put(1, bytes, sizeof bytes - 1);
        wait_for_end(0);
    } else if (mode == "quit") {
        put(1, "bye\n", 4);
    } else if (mode == "hold") {
        wait_for_end(0);
    } else if (mode == "echo") {
        answer_lines(0, 1);
    } else if (mode == "client") {
        const int fd = connect_to_pipe();
        answer_lines(fd, fd);
    } else if (mode == "stray") {
        ::close(connect_to_pipe());
    } else {
        return 2;
    }
    return 0;
}
