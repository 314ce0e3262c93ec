// Start-up command and window-event actions.
#include "shell/core/text/startup_text.h"
#include "shell/core/window_facade.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"

namespace {

// Whether name holds part, without regard to case.
bool holds(const std::string &name, const std::string &part) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(name.begin(), name.end(), part.begin(), part.end(), same) != name.end();
}

std::string setting(const char *name) {
    char *v = vel_getenv(name);
    std::string s = v ? v : "";
    std::free(v);
    return s;
}

// Posts the root window's event and runs the action of the setting; false
// when the setting names nothing.
bool run_window_action(const char *name) {
    const std::string value = setting(name);
    if (value.empty()) return false;
    shell_post_event_type(kWtRootAction);
    shell_run_action(shell_action(value, shell_kernel_port().python_state()), shell_execute_text);
    return true;
}

}  // namespace

ShellAction shell_action(const std::string &name, int python_state) {
    ShellAction a;
    if (python_state == 1 && holds(name, ".py")) a.python_file = name;
    else if (holds(name, ".cmd")) a.command = "do " + name;
    return a;
}

ShellAction shell_startup_action(bool cmd_given, const std::string &cmd_file, const std::string &login,
                                 int python_state) {
    return shell_action(cmd_given ? cmd_file : login, python_state);
}

ShellAction shell_startup_action_now(const std::string &cmd_file) {
    return shell_startup_action(!cmd_file.empty(), cmd_file, setting("LOGIN"), shell_kernel_port().python_state());
}

void shell_run_action(const ShellAction &action, int (*run_command)(const char *line)) {
    if (!action.python_file.empty() && shell_kernel_port().run_python_file(action.python_file.c_str(), nullptr, 0))
        return;
    run_command(action.command.c_str());
}

bool shell_close_main_window(void) {
    if (run_window_action("ROOT_CLOSE_ACTION")) return false;
    // A close asked for again while the program ends runs nothing more.
    shell_exit_once();
    return true;
}

void shell_main_window_sized(void) { run_window_action("ROOT_SIZE_ACTION"); }
