// The kernel port of the close-action tests: every event and every file run
// with its number is written to one log, as the user would see them
// follow each other; nothing else the close path calls does anything.
#pragma once

#include <string>
#include <vector>

#include "shell/core/kernel_port.h"
#include "shell/testing/shell_probes.h"

inline std::vector<std::string> &close_action_log() {
    static std::vector<std::string> log;
    return log;
}

inline void record_close_actions() {
    ShellKernelPort &k = shell_kernel_port();
    k.erase_rubber_band = [] {};
    k.store_event = [](const GuiEvent &e) {
        close_action_log().push_back("event " + std::to_string(e.mn) + " " + std::to_string(e.bn) + " " +
                                     std::to_string(e.wt));
    };
    k.run_file_with_number = [](const char *name, double n) {
        close_action_log().push_back(std::string("file ") + name + " " + std::to_string(int(n)));
        return 1;
    };
    k.clear_prompt_shown = [] {};
    k.reset_input_state = [] {};
    k.python_run_line = [](const char *) { return 0; };
    k.enter_line = [](const char *line) { close_action_log().push_back(std::string("line '") + line + "'"); };
}

// The port and the log as they were before the test.
inline void forget_close_actions() {
    shell_kernel_port_reset();
    close_action_log().clear();
}
