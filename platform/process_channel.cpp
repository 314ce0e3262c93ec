// Child programs on pipes: start from an argument vector, line reads with a
// buffer, writes that survive a program that stopped reading, the peek and
// the close that waits for the program.
#include "platform/process_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

extern char **environ;

namespace velko {

std::vector<std::string> split_command_words(const std::string &text) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

namespace {

void close_fd(int &fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

int decode_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

ProcessChannel::~ProcessChannel() { close(); }

int ProcessChannel::start(const std::vector<std::string> &argv, int mode) {
    close();
    if (argv.empty() || argv[0].empty() || (mode & (kRead | kWrite)) == 0) return EINVAL;
    int from_child[2] = {-1, -1}, to_child[2] = {-1, -1};
    if ((mode & kRead) && pipe2(from_child, O_CLOEXEC) != 0) return errno;
    if ((mode & kWrite) && pipe2(to_child, O_CLOEXEC) != 0) {
        const int error = errno;
        close_fd(from_child[0]);
        close_fd(from_child[1]);
        return error;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (mode & kWrite) posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (mode & kRead) posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // Whatever this program printed comes before the child's own output.
    std::fflush(stdout);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close_fd(from_child[1]);
    close_fd(to_child[0]);
    if (error != 0) {
        close_fd(from_child[0]);
        close_fd(to_child[1]);
        return error == ENOENT ? -2 : error;
    }
    pid_ = pid;
    in_fd_ = from_child[0];
    out_fd_ = to_child[1];
    if (in_fd_ >= 0) fcntl(in_fd_, F_SETFL, fcntl(in_fd_, F_GETFL) | O_NONBLOCK);
    eof_ = in_fd_ < 0;
    reaped_ = false;
    status_ = -1;
    buffer_.clear();
    return 0;
}

int ProcessChannel::start_plain(const std::vector<std::string> &argv, const std::vector<std::string> &extra_env) {
    close();
    if (argv.empty() || argv[0].empty()) return EINVAL;
    std::vector<std::string> env_text;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string &x : extra_env)
            if (entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) replaced = true;
        if (!replaced) env_text.push_back(entry);
    }
    for (const std::string &x : extra_env) env_text.push_back(x);
    std::vector<char *> env;
    for (const std::string &e : env_text) env.push_back(const_cast<char *>(e.c_str()));
    env.push_back(nullptr);
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // The program's own input (the typed lines) is not the child's to take.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::fflush(stdout);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return error == ENOENT ? -2 : error;
    pid_ = pid;
    eof_ = true;
    reaped_ = false;
    status_ = -1;
    buffer_.clear();
    return 0;
}

void ProcessChannel::attach_stream(int fd) {
    if (stream_) close_fd(in_fd_);
    else {
        close_fd(in_fd_);
        close_fd(out_fd_);
    }
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    in_fd_ = out_fd_ = fd;
    stream_ = true;
    eof_ = false;
}

void ProcessChannel::fill(bool wait) {
    if (in_fd_ < 0 || eof_) return;
    for (;;) {
        char chunk[4096];
        const ssize_t n = ::read(in_fd_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, size_t(n));
            return;
        }
        if (n == 0) {
            eof_ = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            eof_ = true;
            return;
        }
        if (!wait) return;
        pollfd p{in_fd_, POLLIN, 0};
        if (::poll(&p, 1, -1) < 0 && errno != EINTR) {
            eof_ = true;
            return;
        }
    }
}

int ProcessChannel::read_raw_line(std::string &line, int max, bool wait) {
    line.clear();
    if (pid_ <= 0 || in_fd_ < 0) return -1;
    if (max < 0) max = 0;
    if (stream_) wait = false;
    for (;;) {
        const size_t end = buffer_.find('\n');
        if (end != std::string::npos && end <= size_t(max)) {
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            return int(line.size());
        }
        if (buffer_.size() >= size_t(max)) {
            // Longer than a line may be: the first max bytes are one line.
            line.assign(buffer_, 0, size_t(max));
            buffer_.erase(0, size_t(max));
            return max;
        }
        if (eof_) {
            if (buffer_.empty()) return -1;
            line.swap(buffer_);
            buffer_.clear();
            return int(line.size());
        }
        const size_t before = buffer_.size();
        fill(wait);
        if (!wait && buffer_.size() == before && !eof_) return -3;
    }
}

bool ProcessChannel::write_line(const std::string &text) {
    if (pid_ <= 0 || out_fd_ < 0) return false;
    // A program whose output goes where ours does prints after what this
    // program printed before.
    if (in_fd_ < 0) std::fflush(stdout);
    const std::string data = text + "\n";
    // A program that stopped reading must not end this one through SIGPIPE:
    // the signal is held back for this thread and taken away afterwards.
    sigset_t pipe_signal, before;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        const ssize_t n = ::write(out_fd_, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A full stream: the rest goes once the peer has read; a
                // peer that reads nothing for five seconds fails the write.
                pollfd p{out_fd_, POLLOUT, 0};
                if (::poll(&p, 1, 5000) > 0 && !(p.revents & (POLLERR | POLLHUP))) continue;
                errno = EPIPE;
            }
            ok = false;
            break;
        }
        done += size_t(n);
    }
    if (!ok && errno == EPIPE) {
        const timespec none{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &none) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ok;
}

bool ProcessChannel::ended() {
    if (pid_ <= 0) return true;
    if (reaped_) return true;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        status_ = decode_status(status);
        return true;
    }
    return r < 0 && errno == ECHILD;
}

int ProcessChannel::peek() {
    if (pid_ <= 0) return -1;
    fill(false);
    if (!buffer_.empty()) return 1;
    if (in_fd_ >= 0 && !eof_) {
        // Nothing yet: the program may still write.
        if (!ended()) return 0;
        fill(false);
        return buffer_.empty() && eof_ ? 255 : (buffer_.empty() ? 0 : 1);
    }
    return ended() ? 255 : 0;
}

void ProcessChannel::terminate() {
    if (pid_ <= 0 || reaped_) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!reaped_) {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = decode_status(status);
        reaped_ = true;
    }
}

int ProcessChannel::close() {
    if (pid_ <= 0) return -1;
    if (in_fd_ < 0) std::fflush(stdout);
    if (stream_) {
        close_fd(in_fd_);
        out_fd_ = -1;
    } else {
        close_fd(out_fd_);
        close_fd(in_fd_);
    }
    stream_ = false;
    // A program that does not end when its pipes close is asked to after a
    // short wait, so closing a channel never hangs the interpreter.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    terminate();
    const int status = status_;
    pid_ = -1;
    eof_ = false;
    reaped_ = false;
    status_ = -1;
    buffer_.clear();
    return status;
}

}  // namespace velko
