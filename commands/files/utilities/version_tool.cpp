// The version tool of the CVS statement, started from an argument vector.
#include "commands/files/utilities/version_tool.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel/state/settings.h"
#include "links/external_tools.h"
#include "links/tool_settings.h"

extern char **environ;

namespace velko {

namespace {

std::string &repository() {
    static std::string text;
    return text;
}

std::vector<std::string> words_of(const std::string &text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Runs argv with standard input from an empty file and standard output and
// errors into files of the working folder (replaced); waits for it. The
// exit status, or -1 when it could not be started.
int run_redirected(const std::vector<std::string> &argv) {
    // A link planted under one of these names does not lead the tool's
    // output into another file.
    const int in = ::open("stdinp.txt", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    const int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    int result = -1;
    if (in >= 0 && out >= 0 && err >= 0) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in, 0);
        posix_spawn_file_actions_adddup2(&actions, out, 1);
        posix_spawn_file_actions_adddup2(&actions, err, 2);
        std::vector<char *> args;
        for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    for (const int fd : {in, out, err})
        if (fd >= 0) ::close(fd);
    return result;
}

}  // namespace

std::vector<std::string> version_tool_argv(const std::string &program, const std::string &repo,
                                           const std::string &text) {
    std::vector<std::string> argv = {program, "-d", repo};
    for (const std::string &w : words_of(text)) argv.push_back(w);
    return argv;
}

}  // namespace velko

extern "C" int cvs_command(const char *text) {
    const std::string t = text ? text : "";
    const std::vector<std::string> words = velko::words_of(t);
    const std::string first = words.empty() ? std::string() : words[0];
    if (first.compare(0, 3, "cre") == 0) {
        // The argument: the text after the word and the one blank after it.
        const size_t at = t.find(first) + first.size();
        velko::repository() = at < t.size() ? t.substr(at + 1) : std::string();
        return 0;
    }
    if (first.compare(0, 3, "loc") == 0) return -2;
    if (first.compare(0, 3, "vie") == 0) {
        // The viewer and its address, started without waiting.
        const std::string line = tool_settings().viewer + "&";
        return run_command(line.c_str()) < 0 ? -1 : 0;
    }
    const std::string program = tool_settings().version_tool;
    if (program.empty()) return -1;
    return velko::run_redirected(velko::version_tool_argv(program, velko::repository(), t));
}
