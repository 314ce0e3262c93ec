// The launch rule of the utility over the platform's child processes.
#include "plotutil/launch.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/process_channel.h"

// Turns a command text into a child process, waited for or not. Both launch functions copy the
// text, cut a trailing "&" from the copy in place and hand an argument vector to start. One of
// them splits the words itself and swaps notepad for the user's editor; the other leaves the
// parsing to /bin/sh.
bool launch_strip_nowait(char *text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
    if (n == 0 || text[n - 1] != '&') return false;
    text[n - 1] = 0;
    return true;
}

namespace {

int start(const std::vector<std::string> &argv, bool nowait) {
    if (argv.empty()) return -1;
    // A child left running has no exit code yet, so a positive result becomes 0.
    if (nowait) return velko::start_child(argv) > 0 ? 0 : -1;
    return velko::run_child(argv);
}

}  // namespace

std::vector<std::string> launch_argv(const std::string &command) {
    std::vector<std::string> argv = velko::split_command_words(command);
    if (argv.empty()) return argv;
    std::string program = argv[0];
    for (char &c : program) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (program != "notepad" && program != "notepad.exe") return argv;
    std::vector<std::string> editor;
    for (const char *name : {"VISUAL", "EDITOR"}) {
        const char *value = std::getenv(name);
        if (value && *value) {
            editor = velko::split_command_words(value);
            // A value that splits into no words does not end the search.
            if (!editor.empty()) break;
        }
    }
    if (editor.empty()) editor = {"xdg-open"};
    // With VISUAL unset and EDITOR "vi -R", "notepad a.txt" becomes vi -R a.txt.
    editor.insert(editor.end(), argv.begin() + 1, argv.end());
    return editor;
}

int sys_launch(const char *command) {
    std::string text = command ? command : "";
    const bool nowait = launch_strip_nowait(&text[0]);
    // The cut wrote a terminator inside the string; this brings its length into line.
    text.resize(std::strlen(text.c_str()));
    return start(launch_argv(text), nowait);
}

int run_command_line(const char *command) {
    std::string text = command ? command : "";
    const bool nowait = launch_strip_nowait(&text[0]);
    text.resize(std::strlen(text.c_str()));
    if (text.find_first_not_of(" \t") == std::string::npos) return -1;
    return start({"/bin/sh", "-c", text}, nowait);
}

int env_script_start(const char *command) { return sys_launch(command); }
