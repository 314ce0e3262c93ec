// Caret references and tilde escapes: the expansion of "^name" references
// in texts of the command language (quoted literals, raw statement texts,
// source lines shown in messages, the scanner's input) and the decoding of
// "~" escapes in literals.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/text/caret_switch.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

// PATCH1740, read on the first expansion that asks for it: -1 not read yet.
int &caret_patch_switch() {
    static int patch1740 = -1;
    return patch1740;
}

namespace {

bool patch1740_on() {
    int &patch1740 = caret_patch_switch();
    if (patch1740 < 0) {
        char *value = vel_getenv("PATCH1740");
        patch1740 = value && strcasecmp(value, "YES") == 0 ? 1 : 0;
        std::free(value);
    }
    return patch1740 == 1;
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string s_name(double value) { return "S" + std::to_string(int(value)); }

// Reads the string variable named, or element index of the string array.
bool read_string(const std::string &name, int index, std::string &out) {
    char text[kVarTextMax + 1];
    int length = int(name.size()), text_length = 0, level = 0, count = 0, status = 1;
    if (index != 0) kepsar(name.c_str(), &length, &index, text, &text_length, &level, &count, &status);
    else kepstr(name.c_str(), &length, text, &text_length, &level, &status);
    if (status != 0) return false;
    out.assign(text, size_t(text_length));
    return true;
}

// Resolves the caret reference at p (which points at the "^"). On success
// text holds the variable's text and resume where the walk goes on.
bool resolve(const char *p, std::string &text, const char *&resume) {
    const char *q = p + 1;
    while (*q == ' ' || *q == '\t') ++q;
    std::string name;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
        name = "S";
        while (std::isdigit(static_cast<unsigned char>(*q))) name += *q++;
    } else {
        while (is_name_char(*q)) name += *q++;
        name = upper_copy(name.c_str());
    }
    const char *bracket = nullptr, *after_bracket = q;
    std::string index_text;
    if (*q == '[') {
        bracket = q;
        const char *r = q + 1;
        while (*r && *r != ']') index_text += *r++;
        after_bracket = *r ? r + 1 : r;
    }
    int index = std::atoi(index_text.c_str());
    if (index == 0 && !index_text.empty()) {
        double value = 0;
        if (hst_get_num(upper_copy(index_text.c_str()).c_str(), 0, &value) == 0) index = int(value);
    }

    // The index serves the name itself (S[4] is S4), selects the element
    // of a numeric array that gives the number, or is read as an element.
    bool index_taken = false, index_spent = false;
    if (!name.empty() && var_type_of(name.c_str()) == kVarNone && name[0] == 'S') {
        if (bracket) {
            name = "S" + std::to_string(index);
            index_taken = true;
        } else {
            name.erase(0, 1);
        }
    }
    double value = 0;
    if (!name.empty() && var_is_num(name.c_str())) {
        hst_get_num(name.c_str(), 0, &value);
        name = s_name(value);
    } else if (!name.empty() && var_is_num_array(name.c_str())) {
        hst_get_num(name.c_str(), index, &value);
        name = s_name(value);
        index_spent = true;
    }
    if (name.empty()) return false;

    bool found = false;
    if (bracket && !index_taken && !index_spent && read_string(name, index, text)) {
        found = index_taken = true;
    }
    if (!found) found = read_string(name, 0, text);
    if (!found) return false;
    resume = bracket && !index_taken ? bracket : after_bracket;
    return true;
}

// The walk of both caret expansions.
int expand(char *dst, const char *src, bool drop_unresolved) {
    std::string out;
    bool cut = false;
    for (const char *p = src ? src : ""; *p && !cut;) {
        if (*p != '^') {
            out += *p++;
        } else {
            std::string text;
            const char *resume = nullptr;
            if (resolve(p, text, resume)) {
                out += text;
                p = resume;
            } else {
                if (!drop_unresolved) out += '^';
                ++p;
            }
        }
        cut = out.size() > size_t(kVarTextMax);
    }
    if (cut) out.resize(size_t(kVarTextMax));
    std::memcpy(dst, out.c_str(), out.size() + 1);
    return cut ? 1 : 0;
}

}  // namespace

extern "C" {

int text_expand_carets(char *dst, const char *src) { return expand(dst, src, false); }

int lex_expand_carets(char *dst, const char *src) { return expand(dst, src, true); }

void text_expand_or_report(char *dst, const char *src) {
    if (!text_expand_carets(dst, src)) return;
    char text[133];
    get_message_text_by_value(2, 28, text);
    cmd_report_line(text, kSeverityError, 1, 1, 1, cmd_get_exec_mode() == kLevelKeyboard);
}

void text_expand(char *dst, const char *src, int flag) {
    // A text of no more than 131 characters holding none of the characters
    // the steps below change ("^", '"', "~") comes out as it is: the quoted
    // texts of a loop's body are expanded on every turn.
    const char *text = src ? src : "";
    size_t n = 0;
    while (text[n] && text[n] != '^' && text[n] != '~' && text[n] != '"') ++n;
    if (text[n] == 0 && n <= size_t(kVarTextMax)) {
        if (flag) patch1740_on();  // read when the general way reads it
        std::memmove(dst, text, n + 1);
        return;
    }
    char expanded[kVarTextMax + 1];
    text_expand_or_report(expanded, src);
    if (!flag || patch1740_on()) text_dq_to_sq(expanded, expanded);
    text_decode_tilde(dst, expanded);
}

void text_decode_tilde(char *dst, const char *src) {
    std::string out;
    for (const char *p = src; *p;) {
        if (*p != '~' || p[1] == 0) {
            out += *p++;
            continue;
        }
        const char c = p[1];
        p += 2;
        if (c == '~' || c == '^') {
            out += c;
            continue;
        }
        const char code = char(static_cast<unsigned char>(c) % 32);
        if (code == 0) break;  // a zero byte ends the text
        out += code;
    }
    std::memcpy(dst, out.c_str(), out.size() + 1);
}

}  // extern "C"
