// Conditions: comparison of numbers, points and texts with the kept left
// operand for chains, the connectives, and the two operand readers that
// work on the raw command input.
#include "cmdlang/grammar/conditions.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/text/string_services.h"

namespace {

struct ConditionState {
    int op = kCondEqual;
    int exact_case = 0;
    double number = 0;
    double point[3] = {0, 0, 0};
    char text[256] = {};
};

ConditionState &cst() {
    static ConditionState s;
    return s;
}

// The tolerance is the single-precision 1e-6 (a little below it), so that
// 1 and 1.000001, whose difference in double precision is also a little
// below 1e-6, still count as unequal.
constexpr double kEqualWithin = double(1e-6f);

std::string upper_az(const char *t) {
    std::string s(t ? t : "");
    for (char &c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

int compare_numbers(double left, double right) {
    const bool equal = std::fabs(left - right) < kEqualWithin;
    switch (cst().op) {
        case kCondEqual: return equal;
        case kCondUnequal: return !equal;
        case kCondLess: return left < right;
        case kCondGreater: return !(left <= right);
        case kCondLessEqual: return left <= right;
        case kCondGreaterEqual: return !(left < right);
        default: return 0;
    }
}

int compare_points(const double l[3], const double r[3]) {
    const double dx = l[0] - r[0], dy = l[1] - r[1], dz = l[2] - r[2];
    const bool equal = std::sqrt(dx * dx + dy * dy + dz * dz) < kEqualWithin;
    const bool less = l[0] < r[0] && l[1] < r[1] && l[2] < r[2];
    const bool less_equal = l[0] <= r[0] && l[1] <= r[1] && l[2] <= r[2];
    switch (cst().op) {
        case kCondEqual: return equal;
        case kCondUnequal: return !equal;
        case kCondLess: return less;
        case kCondGreater: return !less_equal;
        case kCondLessEqual: return less_equal;
        case kCondGreaterEqual: return !less;
        default: return 0;
    }
}

int compare_texts(const char *left, const char *right) {
    const int op = cst().op;
    if (op == kCondEqual || op == kCondUnequal) {
        const bool equal = cst().exact_case ? std::strcmp(left, right) == 0 : upper_az(left) == upper_az(right);
        return op == kCondEqual ? equal : !equal;
    }
    const std::string l = upper_az(left), r = upper_az(right);
    int order = 0;
    for (size_t i = 0;; ++i) {
        const unsigned char a = i < l.size() ? static_cast<unsigned char>(l[i]) : 0;
        const unsigned char b = i < r.size() ? static_cast<unsigned char>(r[i]) : 0;
        if (a != b) {
            order = a < b ? -1 : 1;
            break;
        }
        if (a == 0) break;
    }
    switch (op) {
        case kCondLess: return order < 0;
        case kCondGreater: return order > 0;
        case kCondLessEqual: return order <= 0;
        case kCondGreaterEqual: return order >= 0;
        default: return 0;
    }
}

void keep_text(const char *text) {
    std::strncpy(cst().text, text ? text : "", sizeof cst().text - 1);
    cst().text[sizeof cst().text - 1] = 0;
}

// Where ")" goes in a text that ends before a comparison sign: in front of
// the last connective, or of an earlier one that stands at the outer
// parenthesis level; npos when the text holds no connective.
size_t close_before_connective(const std::string &t) {
    size_t last = std::string::npos;
    int depth = 0;
    for (size_t i = t.size(); i-- > 0;) {
        const char c = t[i];
        if (c == ')') --depth;
        else if (c == '(') ++depth;
        else if (c == '|' || c == '&') {
            if (last == std::string::npos) last = i;
            else if (depth == 1) return i;
        }
    }
    return last;
}

}  // namespace

extern "C" {

void cond_op_eq(void) { cst().op = kCondEqual; }
void cond_op_ne(void) { cst().op = kCondUnequal; }
void cond_op_lt(void) { cst().op = kCondLess; }
void cond_op_gt(void) { cst().op = kCondGreater; }
void cond_op_le(void) { cst().op = kCondLessEqual; }
void cond_op_ge(void) { cst().op = kCondGreaterEqual; }

int cond_set_state(int mode) {
    cst().exact_case = mode;
    return mode;
}

int cond_compare_num(double left, double right) {
    cst().number = left;
    return compare_numbers(left, right);
}

int cond_compare_num_again(double right) { return compare_numbers(cst().number, right); }

int cond_compare_pnt(const double left[3], const double right[3]) {
    std::memmove(cst().point, left, sizeof cst().point);
    return compare_points(cst().point, right);
}

int cond_compare_pnt_again(const double right[3]) { return compare_points(cst().point, right); }

int cond_compare_str(const char *left, const char *right) {
    keep_text(left);
    return compare_texts(cst().text, right);
}

int cond_compare_str_again(const char *right) { return compare_texts(cst().text, right); }

int cond_combine(int left, int connective, int right) {
    if (connective == 1) return left && right ? 1 : 0;
    if (connective == 2) return left || right ? 1 : 0;
    return 0;
}

void cond_read_operand(void) {
    char raw[133];
    cmd_read_word(raw, "=<>:\n");
    const std::string t = raw;
    const int delimiter = cmd_raw_char();
    std::string back;
    if (delimiter == ':') {
        back = t + ")";
    } else if (delimiter == '=' || delimiter == '<' || delimiter == '>') {
        const size_t at = close_before_connective(t);
        // Without a connective the operand cannot be closed here; the text
        // goes back unchanged so that nothing of the statement is lost.
        back = at == std::string::npos ? t : t.substr(0, at) + ")" + t.substr(at);
    } else {
        const size_t at = t.find_last_of(") \t");
        // With no closing parenthesis, blank or tab the operand runs to the
        // end of the line, so the ")" goes there.
        back = at == std::string::npos ? t + ")" : t.substr(0, at) + ")" + t.substr(at);
    }
    if (delimiter != 0) back += char(delimiter);
    cmd_push_back_string(back.c_str());
}

void cond_read_text_operand(char *text, const char *first) {
    std::string out(first ? first : "");
    char raw[133];
    cmd_read_word(raw, ":|&)\n");
    // Pieces split at blanks and tabs outside quotes.
    std::string pieces[133];
    int count = 0;
    for (char *piece = text_token(raw, " \t"); piece; piece = text_token(nullptr, " \t"))
        if (*piece && count < 133) pieces[count++] = piece;
    for (int i = 0; i + 1 < count; ++i) out += pieces[i];
    if (count > 0) {
        if (primer_find(pieces[count - 1].c_str())) cmd_push_back_string(pieces[count - 1].c_str());
        else out += pieces[count - 1];
    }
    std::strncpy(text, out.c_str(), 255);
    text[255] = 0;
}

}  // extern "C"
