// The token arrays with their read positions, their readers, numbered
// variable names and variable access by pointer and length.
#include "cmdlang/families/token_array.h"
#include "cmdlang/families/token_array_state.h"
#include "cmdlang/families/value_reader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/input/vb_journal.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/text/number_tokens.h"
#include "kernel/geometry/units.h"

LastValue &token_last_value() {
    static LastValue v{};
    return v;
}

namespace {

constexpr int kTokenMax = 1024;
constexpr int kNameMax = 16;

struct TokenArray {
    std::vector<int> codes{0};  // codes[0] the count
    int position = 1;
};

TokenArray &first() {
    static TokenArray t;
    return t;
}
TokenArray &second() {
    static TokenArray t;
    return t;
}
LastValue &last() { return token_last_value(); }

void fill(TokenArray &t, const char *text) {
    const size_t n = text ? strnlen(text, kTokenMax) : 0;
    t.codes.assign(n + 1, 0);
    t.codes[0] = int(n);
    for (size_t i = 0; i < n; ++i) t.codes[i + 1] = (unsigned char)text[i];
    t.position = 1;
}

int at(const TokenArray &t, int i) { return i >= 1 && i <= t.codes[0] ? t.codes[size_t(i)] : 0; }
int here() { return at(first(), first().position); }
int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

int accept(TokenArray &t, int code) {
    if (t.position <= t.codes[0] && at(t, t.position) == code) {
        ++t.position;
        return 1;
    }
    return 0;
}

int read_number(TokenArray &t, double *value) {
    int error = 0;
    parse_number_tokens(t.codes.data(), &t.position, value, &error);
    return !error;
}

// The upper-cased name at the position (letters, digits, "_"; at most 16
// kept), advancing over it; empty when no letter stands there.
std::string take_name() {
    TokenArray &t = first();
    if (!is_letter(here())) return "";
    std::string name;
    while (!is_name_delimiter(here())) {
        if (int(name.size()) < kNameMax) name += char(upper(here()));
        ++t.position;
    }
    return name;
}

// "(" integer ")" at the position; false with the position kept.
bool read_bracket_index(int *index) {
    TokenArray &t = first();
    const int start = t.position;
    double value = 0;
    if (accept(t, '(') && read_number(t, &value) && accept(t, ')')) {
        *index = int(std::lround(value));
        return true;
    }
    t.position = start;
    return false;
}

int classify(const std::string &name, int index) {
    LastValue &v = last();
    text_copy_cut(v.name, name.c_str(), sizeof v.name);
    v.name_length = int(std::strlen(v.name));
    v.index = index;
    const int kind = var_kind(v.name);
    if (index == 0) {
        switch (kind) {
        case kVarNum: hst_get_num(v.name, 0, &v.number); return 2;
        case kVarStr:
            hst_get_str(v.name, 0, v.text);
            v.text_length = int(std::strlen(v.text));
            return -1;
        case kVarPnt: hst_get_pnt(v.name, 0, v.point); return 1;
        default: return 0;
        }
    }
    switch (kind) {
    case kVarNumArray: return hst_get_num(v.name, index, &v.number) == 0 ? 3 : 0;
    case kVarStrArray:
        if (hst_get_str(v.name, index, v.text) != 0) return 0;
        v.text_length = int(std::strlen(v.text));
        return 4;
    case kVarPntArray: return hst_get_pnt(v.name, index, v.point) == 0 ? 5 : 0;
    default: return 0;
    }
}

// The numbered forms of V, S and P: V(n), Vn, V<numeric variable>, S(n),
// Sn, P(n), Pn, with the position just after the letter.
int classify_numbered(char letter) {
    TokenArray &t = first();
    const int start = t.position;
    int number = 0;
    if (!read_bracket_index(&number)) {
        if (is_digit(here())) {
            double value = 0;
            if (!read_number(t, &value)) return 0;
            number = int(value);
        } else if (letter == 'V') {
            const std::string name = take_name();
            double value = 0;
            if (name.empty() || var_kind(name.c_str()) != kVarNum || hst_get_num(name.c_str(), 0, &value) != 0) {
                t.position = start;
                return 0;
            }
            number = int(std::lround(value));
        } else {
            return 0;
        }
    }
    char name[kNameMax];
    const int kind = letter == 'V' ? 2 : letter == 'P' ? 1 : -1;
    if (!make_numbered_var_name(letter == 'V' ? number + 3 : number, kind, name)) {
        t.position = start;
        return 0;
    }
    const int found = classify(name, 0);
    if (!found) t.position = start;
    return found;
}

}  // namespace

TokenValueHooks &token_value_hooks() {
    static TokenValueHooks h;
    return h;
}

extern "C" {

void tok_set_text(const char *text) { fill(first(), text); }
int tok_position(void) { return first().position; }
void tok_set_position(int position) { first().position = position; }

int tok_at_end(void) { return first().position > first().codes[0]; }
int tok_peek(void) { return tok_at_end() ? -1 : here(); }
int tok_char_at(int position) { return at(first(), position); }
int tok_count(void) { return first().codes[0]; }
int tok_accept(int code) { return accept(first(), code); }
int tok_accept_letter(int code) {
    if (!tok_at_end() && upper(here()) == upper(code)) {
        ++first().position;
        return 1;
    }
    return 0;
}
int tok_read_number(double *value) { return read_number(first(), value); }
int tok2_read_number(double *value) { return read_number(second(), value); }
int tok2_accept(int code) { return accept(second(), code); }
int is_name_delimiter(int code) { return !(is_letter(code) || is_digit(code) || code == '_'); }

int tok_read_reserved_number(double *value) {
    static const struct {
        const char *word;
        int which;
    } kWords[] = {{"LN", kPollLN}, {"RN", kPollRN}, {"MN", kPollMN}, {"BN", kPollBN}, {"WT", kPollWT}};
    TokenArray &t = first();
    const int p = t.position;
    for (const auto &w : kWords) {
        if (upper(at(t, p)) == w.word[0] && upper(at(t, p + 1)) == w.word[1] && is_name_delimiter(at(t, p + 2))) {
            if (!vh_polling_value(w.which, value)) return 0;
            t.position = p + 2;
            return 1;
        }
    }
    return 0;
}

int tok_read_operand(double *value) {
    TokenArray &t = first();
    const int start = t.position;
    bool found = tok_read_reserved_number(value);
    if (!found) {
        const int kind = tok_read_name_value();
        if (kind == 2 || kind == 3) {
            *value = last().number;
            found = true;
        } else if ((kind == 1 || kind == 5) && accept(t, '[')) {
            const int component = tok_read_component_index();
            if (component && accept(t, ']')) {
                *value = last().point[component - 1];
                found = true;
            }
        }
        if (!found) t.position = start;
    }
    if (!found) found = read_number(t, value);
    if (!found && upper(here()) == 'V') {
        // V alone is the view value the main grammar's V has; VB the
        // polling value VB, through the input journal.
        const int next = at(t, t.position + 1);
        if (upper(next) == 'B' && is_name_delimiter(at(t, t.position + 2))) {
            *value = vb_value_journaled();
            t.position += 2;
            found = true;
        } else if (is_name_delimiter(next) && next != '[' && next != ']' && next != '(' && next != ')') {
            *value = rw_number(TK_RW_V);
            t.position += 1;
            found = true;
        }
    }
    if (!found) return 0;
    if (tok_accept_letter('I')) *value *= ratio_of_units("IN", "MM");
    else if (tok_accept_letter('F')) *value *= ratio_of_units("FT", "MM");
    return 1;
}

int tok_read_number_expr(double *value) {
    TokenArray &t = first();
    const int start = t.position;
    double sum = 0.0;
    double sign = accept(t, '-') ? -1.0 : 1.0;
    for (;;) {
        double term = 0.0;
        if (!tok_read_operand(&term)) {
            t.position = start;
            return 0;
        }
        term *= sign;
        for (;;) {
            const int c = here();
            const int before = t.position;
            const bool divide = c == '/';
            if (c == '*' || c == '/') {
                ++t.position;
                if (accept(t, '-')) term = -term;
            } else if (c == '+' || c == '-') {
                break;  // the next term
            }
            double operand = 0.0;
            if (!tok_read_operand(&operand)) {
                t.position = before;
                break;
            }
            if (!divide) {
                term *= operand;
            } else if (operand == 0.0) {
                print_message_by_value(4, 45);
                set_iferr(3);
            } else {
                term /= operand;
            }
        }
        sum += term;
        if (accept(t, '+')) sign = 1.0;
        else if (accept(t, '-')) sign = -1.0;
        else break;
    }
    *value = sum;
    return 1;
}

int tok_read_name_value(void) {
    TokenArray &t = first();
    const int start = t.position;
    const std::string name = take_name();
    if (name.empty()) return 0;
    int kind = classify(name, 0);
    if (kind) return kind;
    const int after_name = t.position;
    int index = 0;
    if (read_bracket_index(&index)) {
        kind = classify(name, index);
        if (kind == 3 || kind == 4 || kind == 5) return kind;
    }
    t.position = after_name;
    // The numbered forms: the letter alone, or followed by its number.
    if (name[0] == 'V' || name[0] == 'S' || name[0] == 'P') {
        t.position = start + 1;
        kind = classify_numbered(name[0]);
        if (kind) return kind;
    }
    t.position = start;
    return 0;
}

int tok_read_value(double *value) {
    TokenArray &t = first();
    const int start = t.position;
    if (token_value_hooks().value_expression_read) {
        double v = 0.0;
        int position = t.position;
        if (token_value_hooks().value_expression_read(t.codes.data(), &position, &v) && position >= start &&
            position <= t.codes[0] + 1) {
            t.position = position;
            *value = v;
            return 1;
        }
        t.position = start;
    }
    const int kind = tok_read_name_value();
    if (kind == 2 || kind == 3) {
        *value = last().number;
        return 1;
    }
    t.position = start;
    double v = 0.0;
    if (tok_read_number_expr(&v)) {
        *value = v;
        return 1;
    }
    t.position = start;
    v = 0.0;
    if (named_value_read(&v) && t.position >= start && t.position <= t.codes[0] + 1) {
        *value = v;
        return 1;
    }
    t.position = start;
    return 0;
}

int tok_read_int(int *value) {
    const int start = tok_position();
    double v = 0.0;
    if (!tok_read_value(&v)) return 0;
    const double largest = 2147483647.0;
    if (v > largest) {
        tok_set_position(start);
        return 0;
    }
    *value = v < -largest ? -2147483647 : int(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5));
    return 1;
}

int tok_read_axis_letter(double vector[3]) {
    static const char kLetters[] = "ENUWSD";
    const char *hit = tok_at_end() ? nullptr : std::strchr(kLetters, upper(here()));
    if (!hit || !*hit) return 0;
    const int n = int(hit - kLetters);
    vector[0] = vector[1] = vector[2] = 0.0;
    vector[n % 3] = n < 3 ? 1.0 : -1.0;
    ++first().position;
    return n % 3 + 1;
}

int tok_read_component_index(void) {
    const int c = upper(here());
    if (tok_at_end() || c < 'X' || c > 'Z') return 0;
    ++first().position;
    return c - 'X' + 1;
}

int tok_skip_expression_text(void) {
    int n = 0;
    while (!tok_at_end()) {
        const int c = here();
        if (!(is_letter(c) || is_digit(c) || c == '_' || c == '.' || std::strchr("()+-*/", c))) break;
        ++first().position;
        ++n;
    }
    return n;
}

int tok_skip_name(void) {
    int n = 0;
    while (!tok_at_end() && n < 14) {
        const int c = here();
        if (!(is_letter(c) || is_digit(c) || c == '_' || c == ' ')) break;
        ++first().position;
        ++n;
    }
    return n;
}

int not_supported_yet(void) {
    show_message_box("This command is not supported yet !");
    return 0;
}

int read_quoted_text(char *text, int *length, int *last_char, int double_quote) {
    TokenArray &t = first();
    *length = 0;
    for (;;) {
        if (tok_at_end()) {
            text[*length] = 0;
            return 0;
        }
        int c = here();
        ++t.position;
        *last_char = c;
        if (c == '\'') {
            text[*length] = 0;
            return 1;
        }
        if (c == '"' && double_quote) {
            c = '\'';
        } else if (c == '~' && !tok_at_end() && here() != '\'') {
            const int next = here();
            ++t.position;
            *last_char = next;
            c = (next == '"' || next == '^' || next == '~') ? next : next % 32;
        }
        text[(*length)++] = char(c);
    }
}

int read_token_number(double *value) {
    TokenArray &t = first();
    const int start = t.position;
    double sign = 1.0;
    if (here() == '+' || here() == '-') {
        sign = here() == '-' ? -1.0 : 1.0;
        ++t.position;
    }
    double result = 0.0, divisor = 1.0;
    bool any_digit = false;
    for (bool part = true; part;) {
        double part_value = 0.0, scale = 1.0;
        bool point = false, digits = false;
        for (;;) {
            const int c = here();
            if (is_digit(c)) {
                digits = true;
                if (point) {
                    scale /= 10.0;
                    part_value += (c - '0') * scale;
                } else {
                    part_value = part_value * 10.0 + (c - '0');
                }
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
            ++t.position;
        }
        if (!digits) {
            t.position = start;
            return 0;
        }
        any_digit = true;
        result += part_value / divisor;
        if (upper(here()) == 'E') {
            ++t.position;
            int exp_sign = 1;
            if (here() == '+' || here() == '-') {
                exp_sign = here() == '-' ? -1 : 1;
                ++t.position;
            }
            if (!is_digit(here())) {
                t.position = start;
                return 0;
            }
            int exponent = 0;
            while (is_digit(here())) {
                exponent = exponent * 10 + (here() - '0');
                if (exponent > 400) exponent = 400;
                ++t.position;
            }
            for (int i = 0; i < exponent; ++i) result *= exp_sign > 0 ? 10.0 : 0.1;
        }
        // Each colon starts a further sexagesimal part.
        part = accept(t, ':');
        if (part) divisor *= 60.0;
    }
    if (!any_digit) {
        t.position = start;
        return 0;
    }
    result *= sign;
    if (result > 1e30) result = 1e30;
    else if (result < -1e29) result = -1e30;
    *value = result;
    return 1;
}

int make_numbered_var_name(int number, int kind, char *name) {
    name[0] = 0;
    if (number < 1) return 0;
    if (kind == 2) {
        if (number <= 3) std::snprintf(name, kNameMax, "%c", "XYZ"[number - 1]);
        else std::snprintf(name, kNameMax, "V%d", number - 3);
    } else if (kind == 1) {
        std::snprintf(name, kNameMax, "P%d", number);
    } else if (kind == -1) {
        std::snprintf(name, kNameMax, "S%d", number);
    } else {
        return 0;
    }
    return int(std::strlen(name));
}

int set_numbered_num_var(int number, double value) { return set_num_var_by_kind(number + 3, 2, value); }

int set_numbered_str_var(int number, const char *text) {
    char name[kNameMax];
    if (!make_numbered_var_name(number, -1, name)) return 1;
    return hst_set_str(name, 0, text);
}

int set_num_var_by_kind(int number, int kind, double value) {
    char name[kNameMax];
    if (!make_numbered_var_name(number, kind, name)) return 1;
    if (kind == 1) {
        const double point[3] = {value, value, value};
        return hst_set_pnt(name, 0, point);
    }
    if (kind == -1) {
        char text[40];
        std::snprintf(text, sizeof text, "%g", value);
        return hst_set_str(name, 0, text);
    }
    return hst_set_num(name, 0, value);
}

}  // extern "C"

namespace {

std::string cut_name(const char *name, int length) {
    const size_t n = name && length > 0 ? strnlen(name, size_t(length)) : 0;
    return std::string(name ? name : "", n).substr(0, kNameMax);
}

}  // namespace

extern "C" {

int fvar_get_num(const char *name, int length, double *value) {
    return hst_get_num(cut_name(name, length).c_str(), 0, value);
}
int fvar_get_num_element(const char *name, int length, int index, double *value) {
    return index < 1 ? 1 : hst_get_num(cut_name(name, length).c_str(), index, value);
}
int fvar_get_pnt(const char *name, int length, double point[3]) {
    return hst_get_pnt(cut_name(name, length).c_str(), 0, point);
}
int fvar_get_pnt_element(const char *name, int length, int index, double point[3]) {
    return index < 1 ? 1 : hst_get_pnt(cut_name(name, length).c_str(), index, point);
}
int fvar_set_pnt_element(const char *name, int length, int index, const double point[3]) {
    return index < 1 ? 1 : hst_set_pnt(cut_name(name, length).c_str(), index, point);
}
int fvar_get_str(const char *name, int length, char *text) {
    return hst_get_str(cut_name(name, length).c_str(), 0, text);
}
int fvar_get_str_element(const char *name, int length, int index, char *text) {
    return index < 1 ? 1 : hst_get_str(cut_name(name, length).c_str(), index, text);
}

}  // extern "C"
