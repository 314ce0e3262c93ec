// Statement lines from scripts: the operand checks, the nested run and the
// counts read from a variable level of their own.
#include "scripting/statement_lines.h"

#include <cctype>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/output.h"

namespace script {

namespace {

// The parameter is unsigned because isalnum is undefined for negative values, which a plain char
// above 0x7f can be.
bool is_name_character(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Closes the variable level it opened, whatever road the method leaves by.
class OwnVariableLevel {
public:
    OwnVariableLevel() : level_(var_push_level()) {}
    ~OwnVariableLevel() {
        // Levels a statement left open above it go first, then its own.
        while (var_get_creation_level() >= level_) {
            const int before = var_get_creation_level();
            // Ends the loop when a pop does not lower the level.
            if (var_pop_level() >= before) break;
        }
    }
    OwnVariableLevel(const OwnVariableLevel &) = delete;
    OwnVariableLevel &operator=(const OwnVariableLevel &) = delete;

private:
    int level_;
};

}  // namespace

std::string upper_case(const std::string &text) {
    std::string out = text;
    // Compared by hand rather than with toupper, so the locale has no say and the bytes of a UTF-8
    // letter pass unchanged.
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

bool index_name_ok(const Text &name, size_t limit, const char *method) {
    if (!text_fits(name, limit, method)) return false;
    const std::string &b = name.bytes;
    // The empty test stands first so that b[0] is read only when there is a character. "A_1"
    // passes; "1A", "_A" and "" are refused.
    bool ok = !b.empty() && std::isalpha(static_cast<unsigned char>(b[0]));
    // The bound of 0x80 keeps out bytes that isalnum may take for letters in some locales.
    for (unsigned char c : b) ok = ok && c < 0x80 && is_name_character(c);
    if (!ok) vel_printf("(E) %s: an index name is a letter followed by letters, digits or underscores\n", method);
    return ok;
}

bool selection_text_ok(const Text &text, size_t limit, const char *method) {
    return text_fits(text, limit, method) && operand_is_single(text, method);
}

bool file_name_ok(const Text &name, const char *method) {
    constexpr size_t kNameMax = 255;
    if (!text_fits(name, kNameMax, method)) return false;
    // A std::string can carry a NUL, but a terminated text ends there: "a\0b" would reach the file
    // action as "a".
    if (name.bytes.find('\0') != std::string::npos) {
        vel_printf("(E) %s: the text must not hold a NUL character\n", method);
        return false;
    }
    return true;
}

// An empty list gives an empty text and true. On a false return joined may already hold the
// strings ahead of the bad one, so it must not be used then.
bool join_strings(PyObject *list, const char *method, Text *joined) {
    if (!PyList_Check(list)) {
        PyErr_Format(PyExc_TypeError, "%s: c must be a list of strings", method);
        return false;
    }
    joined->bytes.clear();
    for (Py_ssize_t k = 0; k < PyList_GET_SIZE(list); ++k) {
        Text one;
        if (!text_arg(PyList_GET_ITEM(list, k), &one)) return false;
        joined->bytes += one.bytes;
    }
    return true;
}

// A line of 131 characters still runs, one of 132 does not. True says only that the line was
// handed over, not that its statement succeeded.
bool run_statement(const std::string &line, const char *method) {
    if (line.size() > kStatementLineMax) {
        vel_printf("(E) %s: the statement is longer than %d characters\n", method, int(kStatementLineMax));
        return false;
    }
    prs_eparser_batline(line.c_str());
    return true;
}

PyObject *count_in_own_level(const std::string &line, const char *method) {
    double value = 0;
    int status = 1;
    {
        OwnVariableLevel level;
        // V1 is declared before the line runs, so the count lands in this level. If either line is
        // refused, the return still closes the level through the destructor.
        if (!run_statement("NUMERIC V1", method) || !run_statement(line, method)) return none();
        // Read inside the braces, because V1 goes with the level at the closing one.
        status = hst_get_num("V1", 0, &value);
    }
    if (status != 0) return none();
    // The cast drops a fraction: 2.9 answers 2.
    return PyLong_FromLong(long(value));
}

}  // namespace script
