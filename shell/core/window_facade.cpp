// The prompt sink, named arguments and the close procedure run once.
#include "shell/core/window_facade.h"

#include <cstring>

#include "shell/command_line.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/window_facade_internal.h"

namespace shell_internal {
bool g_closed = false;
}
using shell_internal::g_closed;

namespace {
ShellPromptSink g_prompt = nullptr;
// The kernel's buffers for texts of the command language.
constexpr size_t kParameterTextSize = 132;
}  // namespace

void shell_set_prompt_sink(ShellPromptSink sink) { g_prompt = sink; }

void shell_set_status_text(const char *text) {
    if (g_prompt) g_prompt(text ? text : "");
}

int shell_get_named_argument(const char *name, char *out, size_t size) {
    const char *value = command_line_value(name);
    if (!value || !out || size == 0) return -1;
    const size_t length = std::strlen(value);
    const size_t kept = length < size - 1 ? length : size - 1;
    std::memcpy(out, value, kept);
    out[kept] = 0;
    // The full length of the value is returned even when out holds less: "abcdef" with size 4
    // stores "abc" and returns 6, so a result of size or more means the text was cut.
    return int(length);
}

int shell_parameter_text(const char *name, char *text) {
    // An argument with an empty value gives length 0 and still counts as found.
    if (shell_get_named_argument(name, text, kParameterTextSize) >= 0) return 1;
    text[0] = 0;
    return 0;
}

int shell_exit_once(void) {
    if (g_closed) return 0;
    // Set before the call, so a close asked for while shell_close_program runs returns at once.
    g_closed = true;
    shell_close_program();
    return 0;
}
