// The line roads of the bridge.
#include "shell/core/text/line_roads.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "kernel/messages/output.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"

namespace {

ShellPrintSink g_print_sink = nullptr;
ShellFocusHook g_focus_hook = nullptr;
// Lines running in the interpreter now, and the lines typed meanwhile (a
// running command may pump window events: a line typed then waits for it
// to end instead of breaking into its statement).
int g_running = 0;
// Counts rather than booleans: a command that starts another of its own kind keeps the flag up
// until the outermost one returns.
int g_busy[2] = {0, 0};

int execute_busy(int kind, const char *text) {
    ++g_busy[kind];
    const int result = shell_execute_text(text);
    --g_busy[kind];
    return result;
}
std::deque<std::string> g_waiting;

// Runs the lines that waited for the running one, in their order.
void run_waiting() {
    // Both conditions are tested again on each turn because the call below ends in run_waiting
    // itself, so a nested call may already have emptied the queue.
    while (!g_running && !g_waiting.empty()) {
        // Copied before pop_front, which destroys the element that front() refers to.
        const std::string line = g_waiting.front();
        g_waiting.pop_front();
        shell_run_command_line(line.c_str());
    }
}

std::string cut_line(const char *line) {
    std::string s = line ? line : "";
    if (s.size() > size_t(kGuiTextMax)) s.resize(size_t(kGuiTextMax));
    return s;
}

}  // namespace

void shell_set_print_sink(ShellPrintSink sink) { g_print_sink = sink; }
void shell_set_focus_hook(ShellFocusHook hook) { g_focus_hook = hook; }

void shell_focus_command_edit(void) {
    if (g_focus_hook) g_focus_hook();
}

int shell_run_command_line(const char *line) {
    // A queued line leaves the prompt flag and the input state alone; they are reset when the line
    // comes back through here from run_waiting, so the running command keeps its state.
    if (g_running) {
        g_waiting.push_back(cut_line(line));
        return 1;
    }
    ShellKernelPort &k = shell_kernel_port();
    k.clear_prompt_shown();
    k.reset_input_state();
    shell_enter_line(line);
    return 1;
}

void shell_enter_line(const char *line) {
    const std::string s = cut_line(line);
    ShellKernelPort &k = shell_kernel_port();
    // A count, since shell_run_line and shell_run_menu_item come here without testing it and may
    // do so while another line runs.
    ++g_running;
    // The test is case-sensitive and looks at the first six characters only, so "kolvar" with more
    // letters attached also bypasses Python.
    if (s.compare(0, 6, "kolvar") == 0 || !k.python_run_line(s.c_str())) k.enter_line(s.c_str());
    --g_running;
    // Must follow the decrement: with g_running still raised the loop in run_waiting would not
    // start. In a nested call the count is still above zero, so the queue waits for the outermost
    // line.
    run_waiting();
}

void shell_run_line_sync(const char *line) {
    const std::string s = cut_line(line);
    ShellKernelPort &k = shell_kernel_port();
    // No test of g_running comes first, so the line runs inside the current statement instead of
    // queueing. Raising the count makes lines typed meanwhile wait.
    ++g_running;
    const int python = k.python_run_line(s.c_str());
    if (!python) k.run_nested(s.c_str());
    --g_running;
    // A line the console took leaves the focus where it is.
    if (python) return;
    if (k.exec_mode() == 0 && !k.input_wait_flag()) shell_focus_command_edit();
}

int shell_run_line(const char *line) {
    shell_enter_line(line);
    return 1;
}

int shell_run_line_for_control(const char *line) {
    shell_run_line_sync(line);
    return 1;
}

std::string shell_menu_item_text(const char *name) {
    const std::string n = name ? name : "";
    const size_t dot = n.find('.');
    // Only the first dot counts. "views.men" gives "MEN " and so popup; "views.menu" gives "MENU"
    // in the first four characters and "a.b.men" gives "B.ME", so both become do, as does a name
    // without a dot.
    std::string word = dot == std::string::npos ? std::string() : n.substr(dot + 1);
    word += ' ';
    for (char &c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
    const bool menu_file = word.compare(0, 4, "MEN ") == 0;
    return (menu_file ? "popup " : "do ") + n + " \n";
}

int shell_run_menu_item(const char *name) {
    ShellKernelPort &k = shell_kernel_port();
    const std::string text = shell_menu_item_text(name);
    k.set_menu_command_mark(1);
    k.clear_prompt_shown();
    k.reset_input_state();
    shell_enter_line(text.c_str());
    k.set_menu_command_mark(0);
    return 1;
}

int shell_execute_text(const char *text) { return shell_run_command_line(text); }

int shell_execute_control_command(const char *text) { return execute_busy(0, text); }
int shell_execute_menu_command(const char *text) { return execute_busy(1, text); }
// A kind other than 0 or 1 answers 0 instead of reading outside the array.
int shell_busy_flag(int kind) { return kind == 0 || kind == 1 ? g_busy[kind] : 0; }

int shell_execute_text_now(const char *text) { return shell_run_line_for_control(text); }

int shell_refuse_long_line(const std::string &line) {
    // A line of exactly kGuiTextMax bytes passes, the same limit at which cut_line starts to cut.
    if (line.size() <= size_t(kGuiTextMax)) return 0;
    vel_printf("(E) A typed line holds at most %d characters: this one of %zu is not run\n", kGuiTextMax,
               line.size());
    return 1;
}

int shell_echo_and_execute(const char *text) {
    shell_printf("%s", text ? text : "");
    return shell_execute_text(text);
}

int shell_printf(const char *format, ...) {
    if (!format || !*format) return 0;
    if (!g_print_sink) return -1;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and the original stays
    // fresh for the writing pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? size_t(n) : 0, '\0');
    // The size n + 1 lets vsnprintf put its terminator on the string's own closing NUL; with n
    // alone the last character would be lost.
    if (n > 0) std::vsnprintf(&text[0], size_t(n) + 1, format, args);
    va_end(args);
    if (!text.empty()) g_print_sink("\r\n" + text);
    // The length leaves out the "\r\n" put in front; a formatting error (negative n) prints
    // nothing and gives 0.
    return int(text.size());
}

void shell_close_program(void) { shell_kernel_port().close_program(); }

std::string shell_context_menu_file(const char *setting) {
    char *name = vel_getenv(setting);
    std::string file;
    if (name) {
        char buffer[kFullPathBuffer] = {0};
        const char *expanded = envchar_expand_path(name, buffer);
        // Copied into the string here because the buffer ends with this block.
        file = expanded ? expanded : "";
    }
    std::free(name);
    std::error_code error;
    // The error_code overload reports a failing lookup as "not a regular file" instead of
    // throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return std::string();
    return file;
}
