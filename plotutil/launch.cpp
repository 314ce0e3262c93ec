// The launch rule of the utility over the platform's child processes.
#include "plotutil/launch.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/child_process.h"

bool launch_strip_nowait(char *text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
    if (n == 0 || text[n - 1] != '&') return false;
    text[n - 1] = 0;
    return true;
}

namespace {

std::vector<std::string> split_words(const std::string &line) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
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

int start(const std::vector<std::string> &argv, bool nowait) {
    if (argv.empty()) return -1;
    if (nowait) return velko::start_child(argv) > 0 ? 0 : -1;
    return velko::run_child(argv);
}

}  // namespace

int sys_launch(const char *command) {
    std::string text = command ? command : "";
    const bool nowait = launch_strip_nowait(&text[0]);
    text.resize(std::strlen(text.c_str()));
    if (text.find_first_not_of(" \t") == std::string::npos) return -1;
    return start({"/bin/sh", "-c", text}, nowait);
}

int env_script_start(const char *command) {
    std::string text = command ? command : "";
    const bool nowait = launch_strip_nowait(&text[0]);
    text.resize(std::strlen(text.c_str()));
    return start(split_words(text), nowait);
}
