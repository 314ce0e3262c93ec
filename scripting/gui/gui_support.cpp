// What the GUI modules' methods share.
#include "scripting/gui/gui_methods.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/output.h"
#include "scripting/host.h"

namespace script {

bool gui_text_ok(const Text &text, size_t limit, const char *method) {
    if (text.bytes.find('\0') != std::string::npos) {
        vel_printf("(E) %s: the text holds a NUL character\n", method);
        return false;
    }
    if (text.bytes.size() > limit) {
        vel_printf("(E) %s: the text is longer than %zu characters\n", method, limit);
        return false;
    }
    return true;
}

// The windowed start declares no exchange variables: one missing is made at
// the outermost level, as the text-only start makes it.
void clear_exchange_text(const char *name) {
    if (prs_set_str_var(name, 0, "")) return;
    std::string upper(name);
    for (char &c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    int status = 0;
    var_set_str_at_level(upper.c_str(), int(upper.size()), 0, "", 0, &status);
}

PyObject *exchange_text(const char *name) {
    // A string variable holds at most 131 characters and the terminator.
    char text[132] = {};
    const int length = int(std::strlen(name));
    int text_length = 0, level = 0, status = 0;
    kepstr(name, &length, text, &text_length, &level, &status);
    if (status != 0) return none();
    if (text_length < 0) text_length = 0;
    if (size_t(text_length) > sizeof text - 1) text_length = int(sizeof text - 1);
    return text_result(text, size_t(text_length));
}

ScriptTimerPause::ScriptTimerPause() { python_stop_timer(); }

// The timer runs only while typed lines are Python (state 1); a paused or
// stopped interpreter keeps it off.
ScriptTimerPause::~ScriptTimerPause() {
    if (get_python_state() == 1) python_start_timer();
}

}  // namespace script
