// Child programs started with an argument vector (posix_spawnp) and waited
// for; the one shell road for command lines; the choice of the editor.
#include "platform/child_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char **environ;

namespace velko {

namespace {

// Starts argv[0] (looked up on PATH) from the argument vector; its process
// id, or -1 with errno set.
pid_t spawn(const std::vector<std::string> &argv) {
    if (argv.empty() || argv[0].empty()) {
        errno = EINVAL;
        return -1;
    }
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}

// The exit status of a wait: 128 + n when signal n ended the child.
int exit_code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// The children started without waiting, reaped once they have ended.
std::vector<pid_t> &unwaited_children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reap_ended_children() {
    std::vector<pid_t> &pids = unwaited_children();
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        if (waitpid(pids[i], &status, WNOHANG) != 0)
            pids.erase(pids.begin() + long(i));
        else
            ++i;
    }
}

}  // namespace

int run_child(const std::vector<std::string> &argv) {
    const pid_t pid = spawn(argv);
    if (pid < 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return exit_code(status);
}

int start_child(const std::vector<std::string> &argv) {
    reap_ended_children();
    const pid_t pid = spawn(argv);
    if (pid < 0) return -1;
    unwaited_children().push_back(pid);
    return int(pid);
}

bool take_trailing_ampersand(std::string &line) {
    const size_t first = line.find_first_not_of(" \t");
    line = first == std::string::npos ? std::string() : line.substr(first);
    const size_t last = line.find_last_not_of(" \t");
    if (last == std::string::npos || last == 0 || line[last] != '&') return false;
    line.resize(last);
    return true;
}

int start_program(const std::vector<std::string> &argv, bool wait) {
    if (wait) return run_child(argv);
    const int pid = start_child(argv);
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        // Ended at once: reaped here, so it leaves the list of those to reap.
        std::vector<pid_t> &pids = unwaited_children();
        pids.erase(std::remove(pids.begin(), pids.end(), pid_t(pid)), pids.end());
        return exit_code(status);
    }
    return kStillActive;
}

int run_command_line(const std::string &text, bool through_shell) {
    std::string line = text;
    const bool no_wait = take_trailing_ampersand(line);
    if (line.find_first_not_of(" \t") == std::string::npos) return -1;
    std::vector<std::string> argv;
    if (through_shell) {
        argv = {"/bin/sh", "-c", line};
    } else {
        std::istringstream words(line);
        for (std::string w; words >> w;) argv.push_back(w);
    }
    return start_program(argv, !no_wait);
}

std::vector<std::string> editor_command(const std::string &file) {
    std::vector<std::string> argv;
    for (const char *name : {"VISUAL", "EDITOR"}) {
        const char *value = std::getenv(name);
        if (!value || !*value) continue;
        std::istringstream words(value);
        std::string word;
        while (words >> word) argv.push_back(word);
        if (!argv.empty()) break;
    }
    if (argv.empty()) argv.push_back("xdg-open");
    argv.push_back(file);
    return argv;
}

}  // namespace velko
