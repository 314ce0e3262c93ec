// Start-up command and window-event actions.
#include "shell/core/startup_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/line_roads.h"

namespace {

// Whether name holds part, without regard to case.
bool holds(const std::string &name, const std::string &part) {
    auto same = [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 127 can have, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // The part may stand anywhere in the name, so "Setup.CMD" and "a.cmd.old" both hold ".cmd".
    return std::search(name.begin(), name.end(), part.begin(), part.end(), same) != name.end();
}

std::string setting(const char *name) {
    char *v = vel_getenv(name);
    // A null result becomes the empty text, so callers cannot tell an unset setting from an empty
    // one. The returned text belongs to this function and is copied before it is freed.
    std::string s = v ? v : "";
    std::free(v);
    return s;
}

// Posts the root window's event and runs the action of the setting; false
// when the setting names nothing.
bool run_window_action(const char *name) {
    const std::string value = setting(name);
    if (value.empty()) return false;
    // The event goes first so that the action's commands already find it as the last polling
    // event.
    shell_post_event_type(kWtRootAction);
    shell_execute_text(shell_action_text(value, shell_kernel_port().python_state()).c_str());
    return true;
}

}  // namespace

std::string shell_action_text(const std::string &name, int python_state) {
    // Python is tried first: "a.cmd.py" gives execfile('a.cmd.py') in state 1, but "do a.cmd.py"
    // in states 0 and 2.
    if (python_state == 1 && holds(name, ".py")) return "execfile('" + name + "')";
    if (holds(name, ".cmd")) return "do " + name;
    return std::string();
}

std::string shell_startup_text(bool cmd_given, const std::string &cmd_file, const std::string &login,
                               int python_state) {
    return shell_action_text(cmd_given ? cmd_file : login, python_state);
}

std::string shell_startup_text_now(const std::string &cmd_file) {
    // An empty cmd_file counts as no -cmd option, which lets LOGIN take its place.
    return shell_startup_text(!cmd_file.empty(), cmd_file, setting("LOGIN"), shell_kernel_port().python_state());
}

bool shell_close_main_window(void) {
    if (run_window_action("ROOT_CLOSE_ACTION")) return false;
    shell_close_program();
    return true;
}

void shell_main_window_sized(void) { run_window_action("ROOT_SIZE_ACTION"); }
