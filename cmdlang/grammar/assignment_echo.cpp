// Assignments with their keyboard echo, the warning reads of variables in
// expressions, the string list of an assignment statement and the value
// lists stored into consecutive variables.
#include "cmdlang/grammar/assignment_echo.h"

#include <cstring>
#include <string>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/messages.h"

namespace {

// Stores numbers, points and strings into variables, warns when a read or store fails, and echoes
// stored values for keyboard input. Single assignments store first and echo only after success;
// list stores do the same slot by slot, moving on through Slot. Strings of an assignment statement
// take a longer path: open clears the pending variable, each assignment records its target,
// message texts may be appended to it, and close echoes the final content once. The pending target
// and the echo switch live in one shared static state, so only one string list can be in progress
// at a time.
constexpr int kTextMax = 132;

struct EchoState {
    int echo_on = 1;
    // The pending string of the assignment statement being parsed.
    char pending_name[32] = {};
    // Means something only while pending_name is not empty; an empty name is the sole mark for no
    // pending string.
    int pending_index = 0;
};

EchoState &es() {
    static EchoState s;
    return s;
}

// The level is asked for at each echo, so the same assignment stays silent when it runs from a
// level other than the keyboard.
bool echo_wanted() { return es().echo_on && cmd_get_exec_mode() == kLevelKeyboard; }

void echo_line(const char *prefix, const char *value) { cmd_print_text((std::string(prefix) + value).c_str()); }

// One slot of a list store: the element (index not 0) or the plain
// variable, then the step to the next slot; false when there is none.
struct Slot {
    // Room for the 31 characters of a variable name and the zero byte. It is a copy because step
    // rewrites the name in place, which the caller's const text does not allow.
    char name[32];
    int index;
    Slot(const char *n, int i) : index(i) { text_copy_cut(name, n, sizeof name); }
    // An element moves by its index, so index 4 becomes 5 under the same name. With index 0 the
    // name itself has to change, as from V4 to V5, and a name that cannot be stepped ends the
    // list.
    bool step() {
        if (index != 0) {
            ++index;
            return true;
        }
        int unused = 0;
        return var_step_numbered_name(name, &unused) == 0;
    }
};

}  // namespace

extern "C" {

void warn_variable_access(void) {
    char text[200];
    // The built-in text stands in when the message lookup yields nothing, so the warning never
    // goes out with an unset buffer.
    if (get_message_text_by_value(2, 59, text) == 0) std::strcpy(text, "(W) variable not readable");
    cmd_report_line(text, kSeverityWarning, 1, 1, 1, 0);
}

void set_assignment_echo(int on) { es().echo_on = on ? 1 : 0; }

void echo_number(double value) {
    if (!echo_wanted()) return;
    char text[64];
    format_number(text, value);
    echo_line("Value is ", text);
}

void echo_point(const double point[3]) {
    if (!echo_wanted()) return;
    char text[200];
    format_point(text, point);
    echo_line("Point is ", text);
}

void echo_string(const char *text) {
    if (echo_wanted()) echo_line("String is ", text ? text : "");
}

int prs_check_num_var(const char *name, int index, double *value) {
    if (hst_get_num(name, index, value) == 0) return 1;
    warn_variable_access();
    return 0;
}

int prs_check_pnt_var(const char *name, int index, double point[3]) {
    if (hst_get_pnt(name, index, point) == 0) return 1;
    warn_variable_access();
    // The mark outlasts this call: stmt_assign_pnt tests it and then leaves its target unchanged,
    // so a point built from an unreadable variable is not stored.
    cmd_set_statement_mark(3);
    return 0;
}

int prs_check_str_var(const char *name, int index, char *text) {
    // Read into a local buffer first, so a failed read leaves the caller's text as it was.
    char read[kTextMax + 1];
    if (hst_get_str(name, index, read) == 0) {
        std::strcpy(text, read);
        return 1;
    }
    warn_variable_access();
    return 0;
}

// The hst_ calls report success as 0; the comparison turns that into the 1 for success that these
// setters return.
int prs_set_num_var(const char *name, int index, double value) { return hst_set_num(name, index, value) == 0; }
int prs_set_pnt_var(const char *name, int index, const double point[3]) {
    return hst_set_pnt(name, index, point) == 0;
}
int prs_set_str_var(const char *name, int index, const char *text) { return hst_set_str(name, index, text) == 0; }

int prs_undefine_pnt_var(const char *name, int index) {
    // Starts as a failure, so success is reported only if the call really writes 0.
    int status = 1;
    var_undefine_pnt_or_element(name, index, &status);
    return status == 0;
}

void stmt_assign_num(const char *name, int index, double value) {
    if (hst_set_num(name, index, value) != 0) return warn_variable_access();
    echo_number(value);
}

void stmt_assign_pnt(const char *name, int index, const double point[3]) {
    if (cmd_get_statement_mark()) return;
    if (hst_set_pnt(name, index, point) != 0) return warn_variable_access();
    echo_point(point);
}

void stmt_assign_str(const char *name, int index, const char *text) {
    char cut[kTextMax + 1];
    text_copy_cut(cut, text, sizeof cut);
    if (hst_set_str(name, index, cut) != 0) return warn_variable_access();
    // Read back so that the echo shows what the variable now holds, not what was passed in.
    char stored[kTextMax + 1];
    hst_get_str(name, index, stored);
    echo_string(stored);
}

void stmt_string_list_open(void) {
    es().pending_name[0] = 0;
    es().pending_index = 0;
}

void stmt_string_list_close(void) {
    EchoState &s = es();
    if (!s.pending_name[0]) return;
    char text[kTextMax + 1];
    if (hst_get_str(s.pending_name, s.pending_index, text) == 0) echo_string(text);
    // Clearing the name makes a second close do nothing, so the string is echoed only once.
    s.pending_name[0] = 0;
}

void stmt_string_assign(const char *name, int index, const char *text) {
    char cut[kTextMax + 1];
    text_copy_cut(cut, text, sizeof cut);
    if (hst_set_str(name, index, cut) != 0) {
        // Without this a following stmt_string_list would append its message to the string
        // assigned before the failed one.
        es().pending_name[0] = 0;
        return warn_variable_access();
    }
    text_copy_cut(es().pending_name, name, sizeof es().pending_name);
    es().pending_index = index;
}

// The target is the pending variable; the name and index arguments are ignored.
void stmt_string_list(const char *, int, int g, int n) {
    EchoState &s = es();
    if (!s.pending_name[0]) {
        char text[200];
        get_message_text_by_value(1, 1, text);
        cmd_error(text);
        return;
    }
    char current[kTextMax + 1];
    hst_get_str(s.pending_name, s.pending_index, current);
    char message[200];
    get_message_text_by_value(g, n, message);
    std::string joined = std::string(current) + " " + message;
    // Keeps the joined text within the 132 characters of a string variable. With 130 characters
    // already stored, the blank and one character of the message still fit.
    if (joined.size() > size_t(kTextMax)) joined.resize(kTextMax);
    if (hst_set_str(s.pending_name, s.pending_index, joined.c_str()) != 0) warn_variable_access();
}

const char *stmt_pending_string_name(void) { return es().pending_name; }
int stmt_pending_string_index(void) { return es().pending_index; }

void prs_store_num_values(const char *name, int index, int count, const double *values) {
    Slot slot(name, index);
    for (int i = 0; i < count; ++i) {
        // The step comes before every value but the first, so three values from index 3 fill
        // elements 3, 4 and 5. When no next slot exists the remaining values are dropped and those
        // already stored stay. A failed store only warns, and the loop goes on.
        if (i > 0 && !slot.step()) return;
        if (hst_set_num(slot.name, slot.index, values[i]) != 0) warn_variable_access();
        else echo_number(values[i]);
    }
}

void prs_store_pnt_values(const char *name, int index, int count, const double (*points)[3]) {
    Slot slot(name, index);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !slot.step()) return;
        if (hst_set_pnt(slot.name, slot.index, points[i]) != 0) warn_variable_access();
        else echo_point(points[i]);
    }
}

void prs_store_str_values(const char *name, int index, int count, const char *texts) {
    Slot slot(name, index);
    const char *text = texts;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !slot.step()) return;
        char cut[kTextMax + 1];
        text_copy_cut(cut, text, sizeof cut);
        if (hst_set_str(slot.name, slot.index, cut) != 0) warn_variable_access();
        else echo_string(cut);
        // Measured on the full text, not the cut copy, so an overlong text still leads to the
        // start of the next one. "AB" takes four bytes, and its length 2 plus 2 gives that step.
        text += std::strlen(text) + 2;  // the text, its zero byte and the spare byte
    }
}

}  // extern "C"
